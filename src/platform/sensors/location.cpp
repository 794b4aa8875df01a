/*
 * Turns a text such as "52.5,13.4" into a position, or nothing.
 */
#include "platform/sensors/location.h"

#include <QGeoCoordinate>
#include <QStringList>

std::optional<DevicePosition> DevicePosition::parse(const QString& text)
{
    const QStringList numbers = text.split(',');
    bool hasLatitude = false;
    bool hasLongitude = false;
    // With no comma, value(1) yields an empty string, whose conversion fails, so no index runs
    // past the list.
    const DevicePosition position{numbers.value(0).toDouble(&hasLatitude), numbers.value(1).toDouble(&hasLongitude)};
    if (numbers.size() != 2 || !hasLatitude || !hasLongitude ||
        !QGeoCoordinate(position.latitude, position.longitude).isValid())
        return std::nullopt;
    return position;
}
