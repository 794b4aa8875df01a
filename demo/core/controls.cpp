/*
 * Takes each request through the fault set for its path, the recording, an optional delay and an
 * optional hold, all in pass() on the calling thread. Meanwhile the other methods can be called
 * from other threads to set faults and holds, read the record and free waiting requests. One mutex
 * guards the shared state, and one condition variable wakes the waiters, each of which then checks
 * whether it may go.
 */
#include "demo/core/controls.h"

#include <QJsonDocument>

namespace demo {

Reply Controls::pass(const Request& request, const std::function<Reply()>& carryOut)
{
    std::unique_lock lock(m_mutex);
    const Fault fault = faultFor(request.path);
    // carryOut runs unlocked, so one slow request does not stall the others; the fault is a copy
    // and stays valid.
    lock.unlock();

    Reply reply = fault.replacement ? *fault.replacement : carryOut();
    if (fault.change) {
        QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
        fault.change(answer);
        // This builds a fresh Reply, so the delivery has to be set after it.
        reply = answer;
    }
    reply.delivery = fault.delivery;
    if (reply.delivery == Delivery::Trickle) {
        const std::lock_guard trickling(m_mutex);
        m_trickling.append(request.path);
        // The pointer is null, yet its deleter still runs when the last copy of the reply goes,
        // and that takes the path off the list.
        reply.whileSent = std::shared_ptr<void>(nullptr, [this, path = request.path](void*) {
            const std::lock_guard sent(m_mutex);
            m_trickling.removeOne(path);
        });
    }

    // Recorded only now, so a test that sees the request also sees its effect and finds it among the held.
    lock.lock();
    m_requests.append(request);
    // A test's own answer is the back end's word too, whatever its type.
    if (reply.type == "application/json" || fault.replacement)
        m_requests.last().answer = reply.body;
    if (fault.lateBy.count() > 0) {
        // Only close() cuts this short; release() wakes it too, but the condition stays false.
        m_released.wait_for(lock, fault.lateBy, [&] { return m_closed; });
        reply.delivery = Delivery::Dropped;
    }
    if (isHeld(request.path) && !m_closed) {
        // The pointer stays valid because the caller's request outlives this call. The wait ends
        // once release(), releaseOne() or close() has taken it out.
        m_waiting.append(&request);
        m_released.wait(lock, [&] { return !m_waiting.contains(&request); });
    }
    if (m_closed)
        reply.delivery = Delivery::Dropped;
    return reply;
}

void Controls::close()
{
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    m_waiting.clear();
    m_released.notify_all();
}

QList<Request> Controls::requests(const QString& path) const
{
    const std::lock_guard lock(m_mutex);
    QList<Request> found;
    for (const Request& request : m_requests) {
        if (request.path.endsWith(path))
            found.append(request);
    }
    return found;
}

void Controls::forgetRequests()
{
    const std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void Controls::hold(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    m_holds.insert(path);
}

void Controls::release(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    m_holds.remove(path);
    m_waiting.removeIf([&](const Request* request) { return request->path.endsWith(path); });
    m_released.notify_all();
}

bool Controls::releaseOne(const QString& path, int index)
{
    const std::lock_guard lock(m_mutex);
    // The index goes down only on matching paths: with a/menu, a/cart and b/menu waiting, "menu"
    // and 1 pick b/menu.
    const auto found = std::ranges::find_if(
        m_waiting, [&](const Request* request) { return request->path.endsWith(path) && index-- == 0; });
    if (found == m_waiting.end())
        return false;
    m_waiting.erase(found);
    m_released.notify_all();
    return true;
}

int Controls::heldCount(const QString& path) const
{
    const std::lock_guard lock(m_mutex);
    return int(std::ranges::count_if(m_waiting, [&](const Request* request) { return request->path.endsWith(path); }) +
               std::ranges::count_if(m_trickling, [&](const QString& trickling) { return trickling.endsWith(path); }));
}

void Controls::setFault(const QString& path, const Fault& fault)
{
    const std::lock_guard lock(m_mutex);
    m_faults.insert(path, fault);
}

void Controls::clearFault(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    m_faults.remove(path);
}

Controls::Fault Controls::faultFor(const QString& path) const
{
    // The longest ending is the most specific one.
    for (qsizetype start = 0; start <= path.size(); ++start) {
        // For "a/b" this tries "a/b", "/b", "b" and then the empty ending.
        if (const auto found = m_faults.find(path.mid(start)); found != m_faults.end())
            return *found;
    }
    return {};
}

bool Controls::isHeld(const QString& path) const
{
    return std::ranges::any_of(m_holds, [&](const QString& ending) { return path.endsWith(ending); });
}

} // namespace demo
