#pragma once

#include "engine/time/pending_work.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <memory>

/// Runs jobs on the worker pool and applies only the newest one's result, on the main thread.
/// A job takes values and returns a value; it touches no scene object. Results end with the worker, so keep it as a
/// member of whoever applies them.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    template <class Job, class Apply>
    void run(Job job, Apply apply)
    {
        struct Run {
            Job job;
            Apply apply;
            std::weak_ptr<int> ticket;
            PendingWork pending;
        };
        m_ticket = std::make_shared<int>();
        std::shared_ptr<Run> started(new Run{std::move(job), std::move(apply), m_ticket});
        QThreadPool::globalInstance()->start([this, started]() mutable {
            auto result = std::make_shared<std::invoke_result_t<Job&>>(started->job());
            // Moved, so that what `apply` captured is let go on the main thread.
            QMetaObject::invokeMethod(qApp, [this, run = std::move(started), result] {
                if (run->ticket.expired())
                    return;
                cancel();
                run->apply(std::move(*result));
            });
        });
    }

    bool isBusy() const { return m_ticket != nullptr; }
    /// Drops the result of the job under way.
    void cancel() { m_ticket.reset(); }

private:
    std::shared_ptr<int> m_ticket;
};
