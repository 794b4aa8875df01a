/*
 * Shows the device's position as a marker on the map and signals it in the frames of tracking.
 * Calling start arms the tracking, onFrame does the work, and onHidden disarms it. Losing focus
 * stops only the service and leaves the tracking armed, which is how onFocus knows to start the
 * service again.
 */
#include "places/map/user_tracker.h"

#include "places/map/device_location.h"
#include "places/map/map_facade.h"

bool UserTracker::start()
{
    if (!DeviceLocation::start())
        return false;
    isCanCheckLocation = true;
    updateTimer = 0;
    return true;
}

void UserTracker::ChangeUserMarker()
{
    GoogleMapsManager& maps = *GoogleMapsManager::instance();
    const std::optional<GeoPoint> position = DeviceLocation::position();
    if (position && maps.AddUserMarker(*position, DeviceLocation::heading()))
        maps.SetUserMarkerPositionAndRotation(*position, DeviceLocation::heading());
}

void UserTracker::onFrame(double frameTime)
{
    if (!isCanCheckLocation || isPaused || !DeviceLocation::isRunning())
        return;
    if (const std::optional<GeoPoint> position = DeviceLocation::position())
        emit located(*position);
    // The time is added after the test: with frames of 0.15 s and a limit of 0.4, the timer reads
    // 0, 0.15, 0.30 and 0.45, so the marker first moves in the fourth frame.
    if (updateTimer > updateTimerMax) {
        updateTimer = 0;
        ChangeUserMarker();
    }
    updateTimer += frameTime;
}

void UserTracker::onFocus(bool hasFocus)
{
    if (!hasFocus)
        DeviceLocation::stop();
    else if (isCanCheckLocation)
        DeviceLocation::start();
}

void UserTracker::onHidden()
{
    isCanCheckLocation = isPaused = false;
    DeviceLocation::stop();
}
