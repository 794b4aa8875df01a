#include "app/brands.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QStringList placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(R"(\{\w+\})");
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

} // namespace

TEST(Texts, EveryPhraseHasThreeLanguagesWithTheSamePlaceholders)
{
    QFile file(QDir(brandsFolder()).filePath("texts.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject phrases = QJsonDocument::fromJson(file.readAll())["phrases"].toObject();
    ASSERT_FALSE(phrases.isEmpty());

    for (const QString& key : phrases.keys()) {
        for (const char* language : {"Russian", "Kazakh", "English"}) {
            SCOPED_TRACE(key.toStdString() + " in " + language);
            const QString text = phrases[key][language].toString();
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(phrases[key]["Russian"].toString()));
        }
    }
}
