/*
 * Spreads the parts of a job over a few waiting threads while the caller works too. `run` queues
 * the parts under one mutex, wakes the threads, does its own share, then takes back whatever parts
 * of its batch still wait. The batch's count of unfinished parts, kept under the same mutex,
 * reaches zero before `run` returns.
 */
#include "engine/data/part_threads.h"

#include <algorithm>
#include <system_error>

PartThreads& PartThreads::shared(std::size_t most)
{
    static PartThreads threads(most);
    return threads;
}

PartThreads::~PartThreads()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
}

void PartThreads::run(const std::vector<std::function<void()>>& parts, const std::function<void()>& own)
{
    Batch batch{.left = parts.size()};
    {
        const std::lock_guard lock(m_mutex);
        // Threads are added by need: with `m_most` 3, five parts start three threads and a later
        // batch of two starts none.
        while (m_threads.size() < std::min(parts.size(), m_most))
            try {
                m_threads.emplace_back([this] { serve(); });
            } catch (const std::system_error&) {
                break;
            }
        for (const std::function<void()>& part : parts)
            m_waiting.push_back({&part, &batch});
    }
    m_wake.notify_all();
    own();
    std::unique_lock lock(m_mutex);
    for (auto job = takeOf(&batch); job; job = takeOf(&batch)) {
        lock.unlock();
        (*job->part)();
        lock.lock();
        --batch.left;
    }
    batch.done.wait(lock, [&] { return batch.left == 0; });
}

std::optional<PartThreads::Job> PartThreads::takeOf(const Batch* batch)
{
    const auto found = std::ranges::find(m_waiting, batch, &Job::batch);
    if (found == m_waiting.end())
        return std::nullopt;
    const Job job = *found;
    m_waiting.erase(found);
    return job;
}

void PartThreads::serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping)
            return;
        const Job job = m_waiting.front();
        m_waiting.pop_front();
        lock.unlock();
        (*job.part)();
        lock.lock();
        // Notified with the lock held: the batch lives on the stack of `run`, which could
        // otherwise return and destroy it first.
        if (--job.batch->left == 0)
            job.batch->done.notify_all();
    }
}
