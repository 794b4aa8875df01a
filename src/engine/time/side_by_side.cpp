#include "engine/time/side_by_side.h"

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace {

/// What the workers share with the caller, which outlives a worker that starts after every job was taken.
struct Jobs {
    const std::function<void(qsizetype)>* job = nullptr;
    qsizetype count = 0;
    std::atomic<qsizetype> next = 0;
    QSemaphore done;

    void runWhatIsLeft()
    {
        for (qsizetype index = next++; index < count; index = next++) {
            (*job)(index);
            done.release();
        }
    }
};

} // namespace

int sideBySideWidth()
{
    return QThreadPool::globalInstance()->maxThreadCount();
}

void sideBySide(qsizetype count, const std::function<void(qsizetype)>& job)
{
    const auto jobs = std::make_shared<Jobs>();
    jobs->job = &job;
    jobs->count = count;
    for (qsizetype helper = 1; helper < count; ++helper)
        QThreadPool::globalInstance()->start([jobs] { jobs->runWhatIsLeft(); });
    jobs->runWhatIsLeft();
    jobs->done.acquire(int(count));
}
