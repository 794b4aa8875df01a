#pragma once

#include "engine/time/pending_work.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <memory>

/// The app's own worker pool. Qt's painting spreads its fills over the global pool and waits for them on the main
/// thread, so a long job of ours there would hold up a frame.
inline QThreadPool& workerPool()
{
    static QThreadPool pool;
    return pool;
}

/// Runs `job` on the worker pool, then `apply` with its result on the main thread. A job takes values and returns a
/// value; it touches no scene object. It counts as pending work until `apply` has run.
template <class Job, class Apply>
void runOnPool(Job job, Apply apply)
{
    struct Run {
        Job job;
        Apply apply;
        PendingWork pending;
    };
    std::shared_ptr<Run> started(new Run{std::move(job), std::move(apply)});
    workerPool().start([started]() mutable {
        auto result = std::make_shared<std::invoke_result_t<Job&>>(started->job());
        // Moved, so that what `apply` captured is let go on the main thread.
        QMetaObject::invokeMethod(qApp, [run = std::move(started), result] { run->apply(std::move(*result)); });
    });
}

/// Lets go of a value on the worker pool: freeing thousands of records takes milliseconds that a frame cannot spare.
/// The value holds nothing that the main thread alone may touch.
template <class Value>
void letGoOnPool(Value value)
{
    workerPool().start([value = std::move(value)]() mutable { Value gone = std::move(value); });
}

/// Runs jobs on the worker pool and applies only the newest one's result, on the main thread.
/// Results end with the worker, so keep it as a member of whoever applies them.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    template <class Job, class Apply>
    void run(Job job, Apply apply)
    {
        m_ticket = std::make_shared<int>();
        runOnPool(std::move(job),
                  [this, ticket = std::weak_ptr<int>(m_ticket), apply = std::move(apply)](auto result) mutable {
                      if (ticket.expired())
                          return;
                      cancel();
                      apply(std::move(result));
                  });
    }

    bool isBusy() const { return m_ticket != nullptr; }
    /// Drops the result of the job under way.
    void cancel() { m_ticket.reset(); }

private:
    std::shared_ptr<int> m_ticket;
};
