#pragma once

#include <QMap>
#include <QObject>
#include <QPointF>

/// Reads taps, drags and pinches from the positions of the fingers that are down.
class MapGestures : public QObject {
    Q_OBJECT
public:
    using Fingers = QMap<int, QPointF>;

    /// `fingers` holds every finger that is down now, by id.
    void update(const Fingers& fingers);
    /// Ends the gesture without a tap.
    void cancel();
    const Fingers& fingers() const { return m_fingers; }

signals:
    void pressed();
    /// What lay under `from` belongs under `to`, `magnification` times as large.
    void moved(QPointF from, QPointF to, double magnification);
    void released();
    void tapped(QPointF point);

private:
    Fingers m_fingers;
    std::optional<QPointF> m_tapPoint; ///< Set for as long as the gesture may still be a tap.
};
