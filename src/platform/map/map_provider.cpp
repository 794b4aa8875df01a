/*
 * Turns a type's name or a JSON text into the settings that the maps draw from. Both ways in end
 * at drawFrom, which swaps the current settings only for ones that make a usable source. source()
 * then builds its answer from them on each call, so a change of day or night needs no new
 * settings.
 */
#include "platform/map/map_provider.h"

#include <QJsonDocument>

MapProvider::MapProvider(QJsonObject types, QObject* parent) : QObject(parent), m_types(std::move(types)) {}

void MapProvider::setMapType(const QString& name)
{
    const bool isStyle = name == dayStyle || name == nightStyle;
    if (isStyle) {
        m_night = name == nightStyle;
        emit changed();
    } else {
        m_type = name;
    }
    // A style's own tiles only stand in until a type has been chosen.
    if (!isStyle || m_type.isEmpty())
        drawFrom(m_types.value(name).toObject());
}

bool MapProvider::loadSettings(const QString& json)
{
    const QJsonObject given = QJsonDocument::fromJson(json.toUtf8()).object();
    // One service's token and attribution must not carry over to another's template.
    QJsonObject settings = given.contains("template") ? QJsonObject() : m_types.value(m_type).toObject();
    for (auto field = given.begin(); field != given.end(); ++field)
        settings.insert(field.key(), field.value());

    if (given.isEmpty() || !drawFrom(settings))
        return false;
    // Kept under the active name, so that choosing this type again later finds the merged
    // settings.
    m_types.insert(m_type, settings);
    return true;
}

TileSource MapProvider::source() const
{
    return TileSource::fromSettings(m_settings, m_night ? "night" : "day").value_or(TileSource());
}

bool MapProvider::drawFrom(const QJsonObject& settings)
{
    if (!TileSource::fromSettings(settings, "day"))
        return false;
    m_settings = settings;
    emit changed();
    return true;
}
