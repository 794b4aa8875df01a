/*
 * Checks the brand's texts.json from two sides: its phrases must be filled in for three languages
 * with matching placeholders, and a phrase key quoted in the sources must exist there. Both tests
 * take the phrases from sharedPhrases(), which turns an unreadable or malformed file into an empty
 * object, so they fail by expectation.
 */
#include "app/brands.h"
#include "platform/storage/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Sorted, since a translation may put its placeholders in another order. Repeats are kept, so a
// placeholder used twice must be used twice in the other language too.
QStringList placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(R"(\{\w+\})");
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

QJsonObject sharedPhrases()
{
    return QJsonDocument::fromJson(Files(brandsFolder()).read("texts.json").value_or(""))["phrases"].toObject();
}

} // namespace

TEST(Texts, EveryPhraseHasThreeLanguagesWithTheSamePlaceholders)
{
    const QJsonObject phrases = sharedPhrases();
    // With no phrases the loop below would pass without checking a thing.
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

TEST(Texts, EveryKeyInTheSourcesHasAPhrase)
{
    // The pattern itself contains a bracket followed by a quote, which would end a raw string
    // without the "re" delimiter.
    static const QRegularExpression key(R"re("([A-Za-z]+/[A-Za-z0-9]+)")re");
    const QJsonObject phrases = sharedPhrases();
    int found = 0;
    for (QDirIterator sources(brandsFolder() + "/../src", {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                              QDirIterator::Subdirectories);
         sources.hasNext();) {
        QFile source(sources.next());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        for (const auto& match : key.globalMatch(QString::fromUtf8(source.readAll()))) {
            // Paths and media types look alike, but start with a small letter.
            if (!match.captured(1).front().isUpper())
                continue;
            ++found;
            EXPECT_TRUE(phrases.contains(match.captured(1)))
                << match.captured(1).toStdString() << " in " << source.fileName().toStdString();
        }
    }
    // Fails when the folder is wrong or holds no sources, which would otherwise look like success.
    EXPECT_GT(found, 0);
}
