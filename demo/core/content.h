#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace demo {

/// A file of the data folder; empty if there is none.
QByteArray dataFile(const QString& name);

/// The data folder's `<name>.json`, read once.
QJsonObject content(const QString& name);

/// Picks one language out of a text written "russian|kazakh|english". A text without bars serves all three.
QString translate(const QJsonValue& text, const QString& language);

QList<QJsonObject> objects(const QJsonValue& array);

/// The array's object with this "id"; empty if there is none.
QJsonObject withId(const QJsonValue& array, int id);

template <typename Range, typename Convert>
QJsonArray mapped(const Range& range, Convert convert)
{
    QJsonArray array;
    for (const auto& element : range)
        array.append(convert(element));
    return array;
}

} // namespace demo
