/*
 * Measures how far apart two coordinates are, either over the globe in a chosen unit or in plain
 * degrees, which is cheaper and enough for comparing.
 */
#include "places/map/coordinates.h"

#include <QtMath>

// Each factor is how many of the unit make one mile: 10 miles become 16.09344 kilometres.
const UnitOfLength UnitOfLength::Kilometers{1.609344};
const UnitOfLength UnitOfLength::NauticalMiles{0.8684};
const UnitOfLength UnitOfLength::Miles{1};

double CoordinatesDistanceExtensions::DistanceTo(Coordinates base, Coordinates target, UnitOfLength unit)
{
    // A degree of arc is 60 nautical miles of 1.1515 miles, so 69.09 miles or about 111.19 km.
    constexpr double milesPerDegree = 60 * 1.1515;
    const double from = qDegreesToRadians(base.latitude);
    const double to = qDegreesToRadians(target.latitude);
    const double cosine =
        std::sin(from) * std::sin(to) +
        std::cos(from) * std::cos(to) * std::cos(qDegreesToRadians(base.longitude - target.longitude));
    // Rounding can push the cosine of two equal points just above 1, where acos would give NaN.
    return unit.ConvertFromMiles(qRadiansToDegrees(std::acos(std::clamp(cosine, -1.0, 1.0))) * milesPerDegree);
}

double CoordinatesDistanceExtensions::degreesBetween(Coordinates base, Coordinates target)
{
    return std::hypot(base.latitude - target.latitude, base.longitude - target.longitude);
}
