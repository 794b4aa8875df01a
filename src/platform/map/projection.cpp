/*
 * Converts between degrees, world points and the units of a view.
 */
#include "platform/map/projection.h"

#include <QtMath>

#include <algorithm>

namespace {
/// Where the square world ends.
constexpr double lastLatitude = 85.0511287798;

QPointF middleOf(QSizeF size)
{
    return {size.width() / 2, size.height() / 2};
}
} // namespace

QPointF Mercator::toWorld(GeoPoint place)
{
    const double latitude = qDegreesToRadians(std::clamp(place.latitude, -lastLatitude, lastLatitude));
    // Longitudes -180, 0 and 180 give x 0, 0.5 and 1. The equator gives y 0.5 and lastLatitude
    // gives 0; nearer the pole y would leave the square, hence the clamp.
    return {place.longitude / 360 + 0.5, 0.5 - std::asinh(std::tan(latitude)) / (2 * M_PI)};
}

GeoPoint Mercator::toGeo(QPointF world)
{
    world = normalised(world);
    return {qRadiansToDegrees(std::atan(std::sinh((0.5 - world.y()) * 2 * M_PI))), (world.x() - 0.5) * 360};
}

QPointF Mercator::normalised(QPointF world)
{
    return {world.x() - std::floor(world.x()), std::clamp(world.y(), 0.0, 1.0)};
}

QPointF MapViewport::toWorld(QPointF viewPoint) const
{
    return center + (viewPoint - middleOf(size)) / worldWidth;
}

QPointF MapViewport::toView(QPointF world) const
{
    return (world - center) * worldWidth + middleOf(size);
}

QPointF MapViewport::pointOf(GeoPoint place) const
{
    const QPointF world = Mercator::toWorld(place);
    // With the centre at x 0.95, a place at 0.05 differs by -0.9, which rounds to -1, so its copy
    // at 1.05 is used.
    return toView({world.x() - std::round(world.x() - center.x()), world.y()});
}
