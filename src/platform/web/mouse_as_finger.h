#pragma once

#include <QQuickItem>

/// Lies over a page and turns the mouse into a finger on the window, since pages get no touch events from a mouse.
class MouseAsFinger : public QQuickItem {
public:
    explicit MouseAsFinger(QQuickItem* parent);
    ~MouseAsFinger() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void touch(QEventPoint::State state, QPointF globalPosition);
    void cancel();

    QPointer<QWindow> m_touched; ///< Set while the finger is down.
};
