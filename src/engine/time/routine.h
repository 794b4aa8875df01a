#pragma once

#include <QPointer>

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Clock;

/// What a routine or a timer waits for; made by the functions below.
struct Wait {
    enum class Phase { Frame, EndOfFrame };
    Phase phase = Phase::Frame;
    int frames = 1;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait waitFrames(int frames)
{
    return {.frames = frames};
}

inline Wait nextFrame()
{
    return waitFrames(1);
}

inline Wait endOfFrame()
{
    return {.phase = Wait::Phase::EndOfFrame, .frames = 0};
}

inline Wait waitSeconds(double seconds)
{
    return {.seconds = seconds};
}

inline Wait waitFor(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

/// A coroutine that waits on the frame loop: `co_await waitSeconds(0.1)`. Write it as a member function and pass its
/// arguments by value; a lambda's captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next)
        {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    std::coroutine_handle<promise_type> m_handle;
};

/// A handle to a started routine or timer. Letting go of it does not stop the work.
class Task {
public:
    bool isRunning() const;
    void stop();

private:
    friend class Scheduler;
    struct State;
    std::weak_ptr<State> m_state;
};

/// Resumes routines and fires timers as the clock advances. Work whose owner is gone is dropped.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : m_clock(clock) {}

    /// The routine starts with `resume`.
    Task add(QObject* owner, Routine routine);
    Task add(QObject* owner, const Wait& wait, std::function<void()> action);
    void resume(const Task& task);
    void run(Wait::Phase phase);
    void clear() { m_tasks.clear(); }

private:
    Task enlist(std::shared_ptr<Task::State> state);
    void beginWait(Task::State& state, const Wait& wait) const;
    void advance(Task::State& state);

    const Clock& m_clock;
    std::vector<std::shared_ptr<Task::State>> m_tasks;
};
