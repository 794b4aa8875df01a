#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/time/routine.h"

#include <QQmlParserStatus>

/// A piece of behaviour on a node. It belongs to the nearest node around its place in the QML file.
class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit Component(QObject* parent = nullptr);
    ~Component() override;

    Node* node() const;
    /// Whether the component is enabled and its node is on screen.
    bool isShown() const { return m_enabled && node() && node()->isShown(); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Runs the routine up to its first wait. It stops when the node is hidden, and a hidden node starts none.
    Task startRoutine(Routine routine);
    void stopAllRoutines();
    /// Timers go on while the node is hidden and end with the component.
    Task after(double seconds, std::function<void()> action);
    Task afterFrames(int frames, std::function<void()> action);

signals:
    void enabledChanged();

protected:
    /// The scene or template has been made and wired; runs on hidden nodes too, before every other hook.
    virtual void onMade() {}
    /// The node is on screen for the first time.
    virtual void onCreated() {}
    virtual void onShown() {}
    virtual void onFirstFrame() {}
    virtual void onFrame(double /*frameTime*/) {}
    /// Runs every Scene::fixedStep seconds.
    virtual void onFixedStep() {}
    virtual void onFocus(bool /*hasFocus*/) {}
    virtual void onHidden() {}
    /// The node was destroyed, after having been created. Not run when the whole scene ends.
    virtual void onDestroyed() {}

    void classBegin() override { m_declaredIn = parent(); }
    void componentComplete() override;

private:
    friend class Scene;

    /// A piece that passes its content on to an inner column changes the parent, but not this.
    QPointer<QObject> m_declaredIn;
    QPointer<Node> m_node;
    std::vector<Task> m_routines;
    bool m_enabled = true;
    bool m_made = false;
    bool m_created = false;
    bool m_shown = false;
    bool m_started = false;
};

/// Makes a template under `parent` and returns its first component of that type, or null.
template <class T>
T* instantiate(QQmlComponent* sceneTemplate, QQuickItem* parent)
{
    Node* made = scene().instantiate(sceneTemplate, parent);
    return made ? made->componentInChildren<T>() : nullptr;
}

/// Shows or hides a node that the scene may have left out.
inline void setActive(Node* node, bool active)
{
    if (node)
        node->setActive(active);
}

/// Hiding a screen that has not been made makes nothing.
template <class T>
void setActive(const SceneRef<T>& node, bool active)
{
    setActive(active ? node.get() : node.ifMade(), active);
}
