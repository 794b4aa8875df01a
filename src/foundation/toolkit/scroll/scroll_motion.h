#pragma once

#include "engine/scene/component.h"

#include <optional>

struct FrameSlices;

/// The physics of a scroll view: its content follows a drag, coasts on, and stays within or springs back to its edges.
class ScrollMotion : public Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum MovementTypeEnum { Elastic, Clamped, Unrestricted };
    Q_ENUM(MovementTypeEnum)

    SCENE_REF(Node, viewport)
    /// Its anchored position is the scroll position: x runs from 0 downwards, y from 0 upwards.
    SCENE_REF(Node, content)
    SCENE_VALUE(bool, isHorizontal)
    SCENE_VALUE(bool, isVertical, true)
    SCENE_VALUE(MovementTypeEnum, movementType, Elastic)
    SCENE_VALUE(bool, isUseInertia, true)
    /// The share of the drag speed (units per second) that becomes coasting speed (units per frame).
    SCENE_VALUE(double, inertia, 0.01)
    SCENE_VALUE(double, inertiaFade, 3)
    SCENE_VALUE(double, inertiaLowerValue, 0.1)
    SCENE_VALUE(double, maxInertia, 80)
    /// How far the content can be pulled past an edge.
    SCENE_VALUE(double, elasity, 50)
    /// The largest step per frame further out, once past an edge.
    SCENE_VALUE(double, maxElasitySence, 1)
    SCENE_VALUE(double, lerpSpeed, 10)
    SCENE_VALUE(double, lerpSpeedContent, 50)

    /// The position that the content is moving to.
    QPointF targetPos;
    /// The coasting speed in units per reference frame.
    QPointF inertiaVector;
    /// Elastic coasting stops dead at this y, as a tall sheet must at its resting place.
    std::optional<double> coastingFloor;

    QPointF position() const { return content->anchoredPosition(); }
    /// The nearest position within the edges.
    QPointF clamped(QPointF position) const;
    /// Jumps there and stops coasting.
    Q_INVOKABLE void SetPosition(QPointF position);
    Q_INVOKABLE void SetPosition(double x, double y) { SetPosition({x, y}); }
    /// Shifts the content under a drag that is under way.
    void AddPosition(QPointF shift);
    /// The content grew or shrank by that much before what is on screen: the position follows, and so do a drag and
    /// a coasting under way, so that what is on screen stays where it is.
    void Follow(QPointF shift);

signals:
    /// The coasting has died down; raised once between two drags.
    void onStopMovement();

protected:
    void grab();
    /// One frame of a drag in which the finger moved by `travel`.
    void MoveScroll(QPointF travel, double frameTime);
    void letGo();
    /// One frame without a finger.
    void settle(double frameTime);
    /// Moves by that much within the edges, without coasting.
    void nudge(QPointF shift);

    bool isSentStopMovement = false;

private:
    struct Axis;

    std::array<Axis, 2> axes() const;
    double elasticStep(const Axis& axis, double step, const FrameSlices& slices) const;
    void coastElastically(const FrameSlices& slices);
    QPointF coastFreely(QPointF position, const FrameSlices& slices);

    /// Where the next step of an elastic drag is taken from.
    QPointF firstPosition;
};
