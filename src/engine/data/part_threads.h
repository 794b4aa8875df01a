#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// Threads kept for checking the parts of long texts side by side: starting a thread for each part cost about as much
/// as checking it. They are started on first use and wait for parts as long as the process lives.
class PartThreads {
public:
    /// The threads of the process; at most `most` of them are ever started, as the first caller asks.
    static PartThreads& shared(std::size_t most);
    ~PartThreads();

    /// Runs `own` here and every part beside it, and returns once all are done. A part that no thread has taken by
    /// the time `own` is done is run here too, so the parts are done even where no thread can be had.
    void run(const std::vector<std::function<void()>>& parts, const std::function<void()>& own);

private:
    struct Batch {
        std::size_t left = 0;
        std::condition_variable done;
    };
    struct Job {
        const std::function<void()>* part;
        Batch* batch;
    };

    explicit PartThreads(std::size_t most) : m_most(most) {}
    /// Takes a waiting part of that batch, with the lock held.
    std::optional<Job> takeOf(const Batch* batch);
    void serve();

    const std::size_t m_most;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_waiting;
    bool m_stopping = false;
    /// Last, so that they end before what they use goes.
    std::vector<std::jthread> m_threads;
};
