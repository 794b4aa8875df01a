/*
 * Reads the platform's location service, either in separate steps, for a caller that takes several
 * readings, or as one complete search in locateOnce. Both ways ask for a missing permission before
 * they start the device, and both read the fix through position(), so they agree on what counts as
 * no position.
 */
#include "places/map/device_location.h"

#include "engine/scene/scene.h"
#include "platform/sensors/location.h"

#include <QScopeGuard>

namespace {

constexpr double bestAccuracyMetres = 1;
constexpr double roughAccuracyMetres = 500;

Location& location()
{
    return service<Location>();
}

void askForPermission()
{
    if (!location().hasPermission())
        location().requestPermission();
}

} // namespace

bool DeviceLocation::isAvailable()
{
    askForPermission();
    return location().isEnabled();
}

bool DeviceLocation::start()
{
    if (!isAvailable())
        return false;
    location().start(bestAccuracyMetres);
    return true;
}

void DeviceLocation::stop()
{
    location().stop();
}

bool DeviceLocation::isRunning()
{
    return location().status() == Location::Status::Running;
}

std::optional<GeoPoint> DeviceLocation::position()
{
    const std::optional<DevicePosition> fix = location().lastFix();
    if (!fix || fix->latitude == 0 || fix->longitude == 0)
        return std::nullopt;
    return GeoPoint{fix->latitude, fix->longitude};
}

double DeviceLocation::heading()
{
    return location().heading();
}

Routine DeviceLocation::locateOnce(std::function<void(std::optional<GeoPoint>)> report)
{
    // Only a customer who is being asked for the permission is given time to answer.
    if (!location().hasPermission()) {
        location().requestPermission();
        co_await waitSeconds(1);
    }

    std::optional<GeoPoint> found;
    // Asks the service directly, since isAvailable() would request the permission a second time.
    if (Location& device = location(); device.isEnabled()) {
        device.start(roughAccuracyMetres);
        // Also when the routine is stopped half way.
        const auto switchOff = qScopeGuard([&device] { device.stop(); });
        // Five waits of a second, with the one for the permission, make up the six at most. A
        // count of 0 afterwards means that the time ran out.
        int waits = 5;
        for (; waits > 0 && device.status() == Location::Status::Initialising; --waits)
            co_await waitSeconds(1);
        if (waits > 0 && isRunning())
            found = position();
    }
    // The guard's block has ended, so the service is already off when the caller hears. This is
    // also reached, with no position, when location is switched off.
    report(found);
}
