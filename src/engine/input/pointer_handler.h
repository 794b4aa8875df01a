#pragma once

#include <QPointF>
#include <QPointer>

class Node;

/// One step of a gesture. Positions are in canvas units from the bottom left, y up.
struct PointerEvent {
    QPointF position;
    /// The movement since the previous event; when a drag begins, since the press; for the wheel, its notches.
    QPointF delta;
    QPointF pressPosition;
    /// The top-most node under the press.
    QPointer<Node> pressed;
    /// A handler of the press clears it to keep the gesture from becoming a click.
    bool eligibleForClick = true;
};

/// Implemented by a component or a node that takes pointer input. Each kind of event goes to the nearest node, from
/// the one hit upwards, that has a handler for it.
class PointerHandler {
public:
    enum Kind {
        Press = 1,
        /// Hears every press and release below its node, also those that a nearer handler takes.
        AnyPress = 2,
        Click = 4,
        Drag = 8,
        Drop = 16,
        /// Enter and exit go to every node around the one under the pointer.
        Hover = 32,
        Wheel = 64,
    };

    virtual ~PointerHandler() = default;
    /// The kinds it handles, or-ed together.
    virtual int pointerKinds() const = 0;

    virtual void OnPointerDown(PointerEvent&) {}
    /// For `Press` handlers it also comes when another node's drag takes the gesture over.
    virtual void OnPointerUp(PointerEvent&) {}
    virtual void OnPointerClick(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    virtual void OnDrop(PointerEvent&) {}
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
    virtual void OnScroll(PointerEvent&) {}
};
