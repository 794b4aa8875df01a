#pragma once

#include "engine/input/pointer_handler.h"

#include <QList>

class QQuickItem;

/// One pointing device (the finger, or a virtual mouse): turns its presses and moves into handler calls.
class Pointer {
public:
    static constexpr double dragThreshold = 8;
    /// A virtual mouse reaches what lies under the web view that drives it.
    enum class NativeNodes { Hit, PassThrough };

    Pointer(Node& canvas, NativeNodes nativeNodes) : m_canvas(canvas), m_nativeNodes(nativeNodes) {}

    // Positions are in canvas units, y up.
    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    /// Ends the gesture without a click.
    void cancel();
    void scroll(QPointF position, QPointF notches);

    bool isDown() const { return m_down; }
    QPointF position() const { return m_event.position; }
    /// The top-most node at that point that takes or blocks the pointer.
    Node* nodeAt(QPointF position) const;
    /// The nearest node from `node` upwards with a handler of that kind.
    static Node* nearestHandler(Node* node, PointerHandler::Kind kind);

private:
    using Call = void (PointerHandler::*)(PointerEvent&);

    Node* topMost(QQuickItem* item, QPointF scenePoint) const;
    void send(Node* node, PointerHandler::Kind kind, Call call);
    void hover(Node* node);

    Node& m_canvas;
    NativeNodes m_nativeNodes;
    PointerEvent m_event;
    QPointer<Node> m_pressTarget;
    QPointer<Node> m_clickTarget;
    QPointer<Node> m_dragTarget;
    QList<QPointer<Node>> m_pressWatchers;
    QList<QPointer<Node>> m_hovered;
    bool m_down = false;
    bool m_dragging = false;
};
