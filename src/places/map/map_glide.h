#pragma once

#include "engine/scene/component.h"
#include "platform/map/tile_map.h"

/// Glides the camera to a place and a zoom, until it arrives or a finger stops it.
class SmoothMoveExample : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TileMap, map)
    /// The share of the remaining way covered per second.
    SCENE_VALUE(double, speedMove, 8)
    /// When given, evenly spaced samples from the target back to the start of how far the zoom stays below its target,
    /// in units of `curveRatio`. Otherwise the zoom changes evenly with the way.
    SCENE_VALUE(QList<qreal>, curve)
    SCENE_VALUE(double, curveRatio, 1)

public:
    /// The glide ends one level short of `zoom`.
    void SetLocation(GeoPoint place, int zoom);
    void stop() { canMove = canZoom = false; }

signals:
    void arrived();

protected:
    void onMade() override;
    void onFrame(double frameTime) override;

private:
    double distanceLeft() const;
    double zoomAt(double shareLeft) const;

    GeoPoint targetCenter;
    double targetZoom = 0;
    double startDistance = 0;
    double startZoom = 0;
    bool canMove = false;
    bool canZoom = false;
};
