#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

/// Delivers events until the condition holds. The limit only ends a test that has already failed, so it leaves the
/// room that a machine busy with other builds needs.
inline bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(240))
{
    const QDeadlineTimer deadline(limit);
    QTimer wakeUp; // the condition may be changed by a thread that posts no event
    wakeUp.start(2);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
