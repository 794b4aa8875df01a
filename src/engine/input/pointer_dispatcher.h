#pragma once

#include "engine/input/pointer.h"

#include <QObject>

#include <optional>

class QMouseEvent;
class QQuickWindow;
class QTouchEvent;

/// Takes the window's mouse, touch and wheel events and feeds them to the canvas's pointer.
class PointerDispatcher : public QObject {
    Q_OBJECT
public:
    PointerDispatcher(QQuickWindow& window, Node& canvas);

    /// The real finger or mouse.
    Pointer& finger() { return m_finger; }
    /// A second pointer that code moves and presses.
    Pointer& virtualMouse() { return m_virtualMouse; }

signals:
    /// The finger came down on that node (null: on nothing).
    void pressed(Node* node);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointF toCanvas(QPointF windowPoint) const;
    bool isNativeAt(QPointF position) const;
    void press(QPointF position);
    bool takeMouse(const QMouseEvent& event);
    bool takeTouch(QTouchEvent& event);

    Node& m_canvas;
    Pointer m_finger;
    Pointer m_virtualMouse;
    std::optional<int> m_touchId;
    bool m_gestureIsNative = false;
};
