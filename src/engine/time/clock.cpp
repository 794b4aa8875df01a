#include "engine/time/clock.h"

#include <QCoreApplication>

namespace {
/// While only pauses and timers are running, Qt leaves the driver for a real timer. This prevents that.
class EndlessAnimation : public QAbstractAnimation {
    int duration() const override { return -1; }
    void updateCurrentTime(int) override {}
};
} // namespace

Clock::Clock() : m_keepAlive(std::make_unique<EndlessAnimation>())
{
    install();
    m_keepAlive->start();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

Clock::~Clock()
{
    m_keepAlive.reset();
    uninstall();
}

QDateTime Clock::now() const
{
    return m_dateAtStart.isValid() ? m_dateAtStart.addMSecs(elapsed()) : QDateTime::currentDateTime();
}

void Clock::setNow(const QDateTime& now)
{
    m_dateAtStart = now.addMSecs(-elapsed());
}

void Clock::advance(double frameTime)
{
    m_frameTime = frameTime;
    m_time += frameTime;
    ++m_frame;
    advanceAnimation();
}
