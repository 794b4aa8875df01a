#pragma once

#include <QAbstractAnimation>
#include <QDateTime>

#include <memory>

/// The one source of time: frames, routines, timers, QML animations and the date all follow it.
class Clock : private QAnimationDriver {
public:
    Clock();
    ~Clock() override;

    /// Seconds of frames since the start.
    double time() const { return m_time; }
    double frameTime() const { return m_frameTime; }
    qint64 frame() const { return m_frame; }
    /// The local date and time.
    QDateTime now() const;

    /// From here on the date is `now` plus the frames that pass.
    void setNow(const QDateTime& now);
    void followWallClock() { m_dateAtStart = {}; }
    void advance(double frameTime);

private:
    qint64 elapsed() const override { return qRound64(m_time * 1000); }

    std::unique_ptr<QAbstractAnimation> m_keepAlive;
    QDateTime m_dateAtStart;
    double m_time = 0;
    double m_frameTime = 0;
    qint64 m_frame = 0;
};
