/*
 * Reads the demo's data from Qt's resources under :/demo and offers small helpers for picking
 * values out of the JSON.
 */
#include "demo/core/content.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace demo {

QByteArray dataFile(const QString& name)
{
    // Only the part after the last slash counts, so "a/b/menu.json" opens ":/demo/menu.json".
    QFile file(":/demo/" + name.section('/', -1));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject content(const QString& name)
{
    static const QHash<QString, QJsonObject> files = [] {
        QHash<QString, QJsonObject> read;
        for (const QString& file : QDir(":/demo").entryList({"*.json"}))
            read.insert(file.section('.', 0, 0), QJsonDocument::fromJson(dataFile(file)).object());
        return read;
    }();
    return files.value(name);
}

QString translate(const QJsonValue& text, const QString& language)
{
    const QStringList forms = text.toString().split('|');
    // With "a|b", "kz" gives b, while "en" finds no third form and falls back to a.
    return forms.value(language == "en" ? 2 : language == "kz" ? 1 : 0, forms.first());
}

QList<QJsonObject> objects(const QJsonValue& array)
{
    QList<QJsonObject> list;
    for (const QJsonValue element : array.toArray())
        list.append(element.toObject());
    return list;
}

QJsonObject withId(const QJsonValue& array, int id)
{
    for (const QJsonObject& object : objects(array)) {
        // An "id" stored as a string does not match.
        if (object["id"] == id)
            return object;
    }
    return {};
}

} // namespace demo
