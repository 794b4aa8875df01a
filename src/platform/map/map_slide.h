#pragma once

#include <QAbstractAnimation>
#include <QPointF>

/// Measures the speed of a drag on the animation clock and carries it on, fading, after the finger lifts.
class MapSlide : public QAbstractAnimation {
    Q_OBJECT
public:
    void grab();
    void drag(QPointF shift) { m_unmeasured += shift; }
    void letGo();
    bool isSliding() const { return state() == Running && !m_held; }

    int duration() const override { return -1; }

signals:
    void slid(QPointF shift);

protected:
    void updateCurrentTime(int time) override;

private:
    bool m_held = false;
    int m_lastTime = 0;
    QPointF m_unmeasured;
    QPointF m_velocity; ///< Units a millisecond.
};
