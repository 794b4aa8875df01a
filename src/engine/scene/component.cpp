/*
 * Ties a component to its node and to the scene's scheduler. Once QML has completed the object, it
 * is announced to the scene; routines and timers are handed to the scheduler together with the
 * component.
 */
#include "engine/scene/component.h"

Component::Component(QObject* parent) : QObject(parent) {}

Component::~Component()
{
    stopAllRoutines();
    if (m_node)
        m_node->m_components.removeOne(this);
}

Node* Component::node() const
{
    // Until m_node is set, the search climbs from the object that the component was declared in,
    // stepping over what is not an item.
    if (m_node)
        return m_node;
    for (QObject* holder = m_declaredIn ? m_declaredIn.data() : parent(); holder; holder = holder->parent())
        if (auto* item = qobject_cast<QQuickItem*>(holder))
            return Node::nearest(item);
    return nullptr;
}

void Component::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    if (m_node)
        scene().refresh(m_node);
}

Task Component::startRoutine(Routine routine)
{
    if (!node() || !node()->isShown())
        return {};
    // Finished tasks are dropped here, so that the list does not grow with each start.
    std::erase_if(m_routines, [](const Task& task) { return !task.isRunning(); });
    // It is listed before it runs, since its first step may already hide the node.
    const Task task = scene().scheduler().add(this, std::move(routine));
    m_routines.push_back(task);
    scene().scheduler().resume(task);
    return task;
}

void Component::stopAllRoutines()
{
    // The list is emptied first, so a stop that leads back here finds nothing left to stop.
    for (Task& task : std::exchange(m_routines, {}))
        task.stop();
}

Task Component::after(double seconds, std::function<void()> action)
{
    return scene().scheduler().add(this, waitSeconds(seconds), std::move(action));
}

Task Component::afterFrames(int frames, std::function<void()> action)
{
    return scene().scheduler().add(this, waitFrames(frames), std::move(action));
}

void Component::componentComplete()
{
    scene().announce(this);
}
