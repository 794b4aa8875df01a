/*
 * Moves the camera in each frame by a share of the way still left, so it sets off fast and slows
 * towards the target, and works out the zoom from the distance left. SetLocation records the start
 * and raises both flags, a press or stop() lowers them, and the wheel takes only the zoom out of
 * the glide.
 */
#include "places/map/map_glide.h"

#include "engine/time/easing.h"
#include "places/map/coordinates.h"

void SmoothMoveExample::SetLocation(GeoPoint place, int zoom)
{
    // As the map can show it, or a place beyond the poles would never be reached.
    targetCenter = Mercator::toGeo(Mercator::normalised(Mercator::toWorld(place)));
    targetZoom = zoom - 1;
    // Needs the target set above, and is what later distances are compared with.
    startDistance = distanceLeft();
    startZoom = map->zoom();
    canMove = canZoom = true;
}

void SmoothMoveExample::onMade()
{
    connect(map, &TileMap::pressed, this, &SmoothMoveExample::stop);
    connect(map, &TileMap::wheelTurned, this, [this] { canZoom = false; });
}

void SmoothMoveExample::onFrame(double frameTime)
{
    if (!canMove)
        return;
    const GeoPoint from = map->center();
    // At speed 8 a frame of 0.016 s covers 0.128 of what is left.
    const double share = speedMove * frameTime;
    map->setCenter(
        {mix(from.latitude, targetCenter.latitude, share), mix(from.longitude, targetCenter.longitude, share)});

    constexpr double closeEnough = 0.00001;
    const bool hasArrived = distanceLeft() < closeEnough;
    // The share runs from 1 at the start to 0. Setting 0 on arrival lands exactly on the target
    // zoom, and avoids dividing by a startDistance of 0 when the camera was already there.
    if (canZoom)
        map->setZoom(zoomAt(hasArrived ? 0 : inverseMix(0, startDistance, distanceLeft())));
    if (hasArrived) {
        // Stopped before the signal, so that a glide started by a listener is not cancelled here.
        stop();
        emit arrived();
    }
}

double SmoothMoveExample::distanceLeft() const
{
    return CoordinatesDistanceExtensions::degreesBetween(map->center(), targetCenter);
}

double SmoothMoveExample::zoomAt(double shareLeft) const
{
    if (curve.isEmpty())
        return mix(targetZoom, startZoom, shareLeft);
    // With five samples and 0.6 of the way left, place is 2.4: four tenths of the way from sample
    // 2 to sample 3.
    const double place = shareLeft * double(curve.size() - 1);
    const auto before = qsizetype(place);
    return targetZoom - mix(curve.value(before), curve.value(before + 1), place - double(before)) * curveRatio;
}
