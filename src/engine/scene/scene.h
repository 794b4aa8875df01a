#pragma once

#include "engine/time/clock.h"
#include "engine/time/routine.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>

#include <typeindex>
#include <unordered_map>

class Component;
class Node;
class OnDemand;
class PointerDispatcher;
class QQmlComponent;
class QQuickItem;
class QQuickWindow;

/// One run of the app: its window, the tree of nodes on the canvas, and the frame loop that calls their components.
class Scene : public QObject {
    Q_OBJECT
public:
    static constexpr double canvasWidth = 375;
    static constexpr double fixedStep = 0.02;

    explicit Scene(QSize windowSize = {375, 812});
    ~Scene() override;

    QQmlEngine& qml() { return *m_qml; }
    QQuickWindow& window() { return *m_window; }
    Node* canvas() const { return m_canvas; }
    Clock& clock() { return m_clock; }
    Scheduler& scheduler() { return m_scheduler; }
    PointerDispatcher& pointer() { return *m_pointer; }
    /// Device pixels per canvas unit.
    double pixelScale() const;

    /// Makes a template under `parent` and runs the hooks of its components. Null, with a warning, when it fails.
    Node* instantiate(QQmlComponent* sceneTemplate, QQuickItem* parent);
    /// Begins making a ready template under `parent` a little in each frame, hidden and with none of its hooks run,
    /// so that the making is paid for while something else is on screen.
    void incubate(QQmlComponent* sceneTemplate, QQuickItem* parent);
    /// Makes the rest of what `incubate` began, shows it and runs its hooks, as `instantiate` does. Null, with a
    /// warning, when it fails or nothing was begun.
    Node* finishIncubating();
    /// Removes every node; what the components were handed can then go.
    void clear();

    /// Runs frames in real time. Without it nothing moves until `step` is called.
    void run();
    void setTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return m_targetFrameRate; }
    void step(double frameTime);
    void setFocus(bool hasFocus);

    /// Hands the components something from outside the scene, which must outlive it; see `service`.
    template <class T>
    void provide(T& provided)
    {
        m_services[typeid(T)] = &provided;
    }
    template <class T>
    T* provided() const;
    template <class T>
    T* find();
    /// Makes the first screen on demand that may hold a `type`; false when there is none.
    bool makeHolderOf(const QMetaObject* type);
    /// Every holder of a screen that is made on demand, made or not.
    QList<OnDemand*> screensOnDemand() const;
    /// Makes the screen on demand whose root has that name; null when there is none.
    Node* makeScreenNamed(const QString& name);
    /// Half a second from now begins making the screens on demand that asked to be made while the app is idle, one
    /// after another and a slice of each in every frame, so that what has just come on screen draws its first frames
    /// first.
    void startIdleMaking()
    {
        m_idleMaking = true;
        m_idleFrom = m_clock.time() + 0.5;
    }

signals:
    /// The device's Back key went down.
    void backPressed();
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend class Component;
    friend class Node;
    friend class OnDemand;
    using Components = QList<QPointer<Component>>;

    void announce(Component* component);
    void remember(OnDemand* holder);
    void forget(OnDemand* holder);
    void makeOneWhenIdle();
    /// Completes the making of the holder's screen that began in quiet frames; null when none began.
    Node* finishQuietMaking(const OnDemand* holder);
    void adopt(QQuickItem* root);
    void adoptAnnounced();
    void refresh(QQuickItem* root);
    void retire(Node* node);
    void fitCanvas();
    void polish();
    bool isIncubating(const QQuickItem* item) const;
    class Incubation;
    Node* complete(std::unique_ptr<Incubation> done);
    template <class Hook>
    void forShown(Hook hook);

    Clock m_clock;
    Scheduler m_scheduler{m_clock};
    // The engine refers to it until its end.
    QQmlIncubationController m_incubationController;
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<Incubation> m_incubation;
    std::unique_ptr<Incubation> m_quietIncubation;
    QPointer<OnDemand> m_quietHolder;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<PointerDispatcher> m_pointer;
    Node* m_canvas = nullptr;
    Node* m_retired = nullptr;
    Components m_components;
    Components m_announced;
    QList<QPointer<OnDemand>> m_onDemand;
    std::unordered_map<std::type_index, void*> m_services;
    std::unordered_map<std::type_index, QPointer<Component>> m_found;
    QBasicTimer m_frameTimer;
    QElapsedTimer m_sinceLastFrame;
    int m_targetFrameRate = 60;
    double m_unsteppedTime = 0;
    bool m_stepping = false;
    bool m_clearing = false;
    bool m_hasFocus = true;
    bool m_idleMaking = false;
    double m_idleFrom = 0;
};

/// Whether there is a scene now.
bool hasScene();

/// The scene that exists now.
Scene& scene();

/// The scene's first component that is a T (a class or an interface), shown or not; null when there is none.
template <class T>
T* findInScene()
{
    return scene().find<T>();
}

/// What the app handed to the scene under this type: a device facility, the settings asset, the texts.
template <class T>
T& service()
{
    T* provided = scene().provided<T>();
    if (!provided)
        qFatal("The scene was given no %s", typeid(T).name());
    return *provided;
}

template <class T>
T* Scene::provided() const
{
    const auto entry = m_services.find(typeid(T));
    return entry == m_services.end() ? nullptr : static_cast<T*>(entry->second);
}

template <class T>
T* Scene::find()
{
    // Depends on T, so that Component need only be complete where this is used.
    using Entry = std::conditional_t<true, QPointer<Component>, T>;
    Entry& cached = m_found[typeid(T)];
    const auto search = [&] {
        for (qsizetype i = 0; !cached && i < m_components.size(); ++i)
            if (const Entry& candidate = m_components[i]; dynamic_cast<T*>(candidate.data()))
                cached = candidate;
    };
    search();
    // A screen that is made on demand is made by the first look for what it holds.
    if constexpr (std::is_base_of_v<QObject, T>)
        if (!cached && makeHolderOf(&T::staticMetaObject))
            search();
    return dynamic_cast<T*>(cached.data());
}
