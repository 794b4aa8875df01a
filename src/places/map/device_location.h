#pragma once

#include "engine/time/routine.h"
#include "platform/map/projection.h"

#include <QString>

#include <optional>

/// The one reader of the device's position.
class DeviceLocation {
public:
    /// A first fix takes a while, so a screen asks this many times, this many seconds apart.
    static constexpr int readings = 3;
    static constexpr double readingInterval = 0.5;

    /// Asks for the permission when it is missing, without waiting, and tells whether location is switched on.
    static bool isAvailable();
    /// Starts the service at its best accuracy, if it is available.
    static bool start();
    static void stop();
    static bool isRunning();
    /// The last fix. A coordinate of exactly 0 is how some devices say that they have none.
    static std::optional<GeoPoint> position();
    static double heading();

    /// Looks for a rough position for at most six seconds, reports once and leaves the service off:
    /// `startRoutine(DeviceLocation::locateOnce(...))`.
    static Routine locateOnce(std::function<void(std::optional<GeoPoint>)> report);
};

/// Degrees as the server takes them: single precision, with a decimal point.
inline QString coordinateText(double degrees)
{
    return QString::number(float(degrees), 'g', 7);
}
