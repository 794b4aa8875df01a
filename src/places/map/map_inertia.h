#pragma once

#include "engine/scene/component.h"
#include "platform/map/tile_map.h"

/// Keeps the map sliding and zooming for a moment after a flick.
class DragAndZoomInertia : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TileMap, map)
    SCENE_VALUE(double, friction, 0.9)
    SCENE_VALUE(double, inertia, 0.01)
    SCENE_VALUE(double, inertiaFade, 3)

public:
    /// The slide per fixed step, in tiles of zoom 20.
    double speed() const { return inertiaVector.manhattanLength(); }
    /// Hands the map over to a move made by code.
    void stop();

protected:
    void onMade() override;
    void onFixedStep() override;

private:
    QPointF position() const;
    void grab();
    void letGo();
    void followDrag();
    void slide();

    bool isInteract = false;
    bool isCanInertia = false;
    QPointF inertiaVector;
    QPointF m_lastPosition;
    double m_lastZoom = 0;
    /// The drag's last few zoom steps, whose mean carries on after the release.
    QList<double> m_zoomSteps;
    double m_zoomStep = 0;
};
