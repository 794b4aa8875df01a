/*
 * Filters the window's events and turns mouse, touch and wheel input into calls on one pointer, in
 * canvas units with y up. A left press or the start of a touch decides whether the gesture belongs
 * to a node with native input, and m_gestureIsNative holds that choice for the moves and releases
 * that follow. The filter's result carries it to Qt: false lets the event travel on to the items,
 * true ends it here. The wheel has no press, so it looks up the node for each event.
 */
#include "engine/input/pointer_dispatcher.h"

#include "engine/scene/node.h"

#include <QQuickWindow>

PointerDispatcher::PointerDispatcher(QQuickWindow& window, Node& canvas)
    : m_canvas(canvas), m_finger(canvas, Pointer::NativeNodes::Hit),
      m_virtualMouse(canvas, Pointer::NativeNodes::PassThrough)
{
    window.installEventFilter(this);
}

bool PointerDispatcher::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return takeMouse(*static_cast<QMouseEvent*>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return takeTouch(*static_cast<QTouchEvent*>(event));
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPointF position = toCanvas(wheel->position());
        if (isNativeAt(position))
            return false;
        // Qt counts 120 units to a notch, so an angle delta of (0, -240) scrolls by (0, -2).
        m_finger.scroll(position, QPointF(wheel->angleDelta()) / QWheelEvent::DefaultDeltasPerStep);
        return true;
    }
    default:
        return false;
    }
}

QPointF PointerDispatcher::toCanvas(QPointF windowPoint) const
{
    const QPointF point = m_canvas.mapFromScene(windowPoint);
    // Item coordinates grow downwards: on a canvas 800 high, a point 100 below the top gets y =
    // 700.
    return {point.x(), m_canvas.height() - point.y()};
}

bool PointerDispatcher::isNativeAt(QPointF position) const
{
    const Node* hit = m_finger.nodeAt(position);
    return hit && hit->nativeInput;
}

void PointerDispatcher::press(QPointF position)
{
    // The signal goes out for native nodes too. The hit is looked up again after it, so what a
    // directly connected slot changes in the scene counts for the choice.
    emit pressed(m_finger.nodeAt(position));
    m_gestureIsNative = isNativeAt(position);
    if (!m_gestureIsNative)
        m_finger.press(position);
}

bool PointerDispatcher::takeMouse(const QMouseEvent& event)
{
    const QPointF position = toCanvas(event.position());
    const bool isLeftButton = event.button() == Qt::LeftButton;
    if (event.type() == QEvent::MouseButtonPress && isLeftButton)
        press(position);
    else if (event.type() == QEvent::MouseMove && !m_gestureIsNative)
        m_finger.move(position);
    else if (event.type() == QEvent::MouseButtonRelease && isLeftButton)
        m_finger.release(position);
    return !m_gestureIsNative;
}

/// Only the first finger counts.
bool PointerDispatcher::takeTouch(QTouchEvent& event)
{
    if (event.type() == QEvent::TouchCancel)
        m_finger.cancel();
    if (event.type() == QEvent::TouchBegin && !event.points().isEmpty()) {
        // Later events are matched by this id, so a second finger that joins or lifts does not
        // move the pointer.
        m_touchId = event.points().first().id();
        press(toCanvas(event.points().first().position()));
    }
    if (m_gestureIsNative)
        return false;
    // A begin event gets here too, so a press is followed at once by a move to the same position.
    for (const QEventPoint& point : event.points()) {
        if (point.id() != m_touchId)
            continue;
        if (point.state() == QEventPoint::Released)
            m_finger.release(toCanvas(point.position()));
        else
            m_finger.move(toCanvas(point.position()));
    }
    event.accept();
    return true;
}
