#pragma once

#include <QPointF>
#include <QSizeF>

/// A place on the Earth, in degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

/// Web Mercator. World points run from (0, 0) in the north-west to (1, 1) in the south-east.
struct Mercator {
    static QPointF toWorld(GeoPoint place);
    static GeoPoint toGeo(QPointF world);
    /// Wraps around the date line and stops at the poles.
    static QPointF normalised(QPointF world);
};

/// The piece of the world that a view shows.
struct MapViewport {
    QPointF center;        ///< A world point.
    double worldWidth = 1; ///< In the view's units.
    QSizeF size;

    QPointF toWorld(QPointF viewPoint) const;
    QPointF toView(QPointF world) const;
    /// The world repeats sideways; this finds the copy of the place that lies closest to the centre.
    QPointF pointOf(GeoPoint place) const;
};
