#pragma once

#include "platform/map/projection.h"

/// A latitude and a longitude in degrees.
using Coordinates = GeoPoint;

/// A unit of distance, as its factor from statute miles.
struct UnitOfLength {
    double factor = 1;

    constexpr double ConvertFromMiles(double miles) const { return factor * miles; }

    static const UnitOfLength Kilometers;
    static const UnitOfLength NauticalMiles;
    static const UnitOfLength Miles;
};

/// Distances between places.
struct CoordinatesDistanceExtensions {
    /// Along the great circle.
    static double DistanceTo(Coordinates base, Coordinates target, UnitOfLength unit = UnitOfLength::Kilometers);
    /// With both points taken to lie on a plane.
    static double degreesBetween(Coordinates base, Coordinates target);
};
