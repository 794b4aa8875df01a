/*
 * Runs coroutines and one-shot timers from the same list, each with a wait that says when it is
 * next due. The scheduler owns the states and a Task only watches one, so a Task may outlive its
 * work. Each pass of run() advances what is due in its phase, and a routine that has not finished
 * then begins its next wait.
 */
#include "engine/time/routine.h"

#include "engine/time/clock.h"

struct Task::State {
    QPointer<QObject> owner;
    Routine routine;
    std::function<void()> action;
    Wait wait;
    qint64 dueFrame = 0;
    double dueTime = 0;
    bool ended = false;

    bool isRunning() const { return !ended && owner; }
};

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The frame held before goes to `other` and is destroyed with it.
    std::swap(m_handle, other.m_handle);
    return *this;
}

Routine::~Routine()
{
    if (m_handle)
        m_handle.destroy();
}

bool Task::isRunning() const
{
    const auto state = m_state.lock();
    return state && state->isRunning();
}

void Task::stop()
{
    if (const auto state = m_state.lock())
        state->ended = true;
}

Task Scheduler::add(QObject* owner, Routine routine)
{
    return enlist(std::make_shared<Task::State>(Task::State{.owner = owner, .routine = std::move(routine)}));
}

Task Scheduler::add(QObject* owner, const Wait& wait, std::function<void()> action)
{
    auto state = std::make_shared<Task::State>(Task::State{.owner = owner, .action = std::move(action)});
    beginWait(*state, wait);
    return enlist(std::move(state));
}

void Scheduler::resume(const Task& task)
{
    if (const auto state = task.m_state.lock())
        advance(*state);
}

void Scheduler::run(Wait::Phase phase)
{
    // Ten frames of 0.1 add up to 0.9999999999999999, so without the slack a wait of one second
    // would last an eleventh frame.
    constexpr double roundingSlack = 1e-9;
    // A copy: what is started during this pass waits for the next.
    for (const auto& state : std::vector(m_tasks)) {
        const bool due = state->isRunning() && state->wait.phase == phase && m_clock.frame() >= state->dueFrame &&
                         m_clock.time() + roundingSlack >= state->dueTime;
        if (due && (!state->wait.condition || state->wait.condition()))
            advance(*state);
    }
    // stop() merely marks a state as ended, so a routine can stop itself: its coroutine frame is
    // still there until this point.
    std::erase_if(m_tasks, [](const auto& state) { return !state->isRunning(); });
}

Task Scheduler::enlist(std::shared_ptr<Task::State> state)
{
    Task task;
    task.m_state = state;
    m_tasks.push_back(std::move(state));
    return task;
}

void Scheduler::beginWait(Task::State& state, const Wait& wait) const
{
    state.wait = wait;
    state.dueFrame = m_clock.frame() + wait.frames;
    state.dueTime = m_clock.time() + wait.seconds;
}

void Scheduler::advance(Task::State& state)
{
    const auto handle = state.routine.m_handle;
    if (!handle) {
        // No coroutine means a timer. It is marked as ended before the action runs, so the action
        // already sees its own task as not running.
        state.ended = true;
        state.action();
        return;
    }
    handle.resume();
    if (handle.done())
        state.ended = true;
    else
        beginWait(state, handle.promise().wait);
}
