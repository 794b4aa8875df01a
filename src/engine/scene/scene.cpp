/*
 * Turns QML templates into nodes on a canvas and drives their components frame by frame. A making,
 * in one go or in slices, ends in adopt, which ties components to their nodes and calls onMade;
 * refresh then runs onCreated, onShown and onHidden according to what is visible. In each frame,
 * step advances the clock, settles layout, calls the frame hooks and the scheduler's phases, then
 * frees retired nodes and lends time to unfinished makings. Hooks can add or delete nodes, so the
 * shared lists hold guarded pointers that are tested before use.
 */
#include "engine/scene/scene.h"

#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/component.h"
#include "engine/scene/on_demand.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickGraphicsDevice>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <private/qquickwindow_p.h>

namespace {

Scene* currentScene = nullptr;

/// A stall must not make everything jump.
constexpr double longestFrame = 0.1;

// Visits a parent before its children. childItems returns a copy of the list, so a visit may add
// items, but it must not delete a sibling that is still to come.
template <class Visit>
void forEachItem(QQuickItem* item, const Visit& visit)
{
    visit(item);
    for (QQuickItem* child : item->childItems())
        forEachItem(child, visit);
}

QList<QPointer<Component>> componentsBelow(QQuickItem* root)
{
    QList<QPointer<Component>> found;
    forEachItem(root, [&](QQuickItem* item) {
        if (const auto* node = qobject_cast<Node*>(item))
            for (Component* component : node->components())
                found.append(component);
    });
    return found;
}

} // namespace

bool hasScene()
{
    return currentScene != nullptr;
}

Scene& scene()
{
    if (!currentScene)
        qFatal("There is no scene");
    return *currentScene;
}

/// Sets what it makes under its parent, hidden, before anything of it is completed, as `instantiate` does.
class Scene::Incubation : public QQmlIncubator {
public:
    explicit Incubation(QQuickItem* parent) : QQmlIncubator(Asynchronous), m_parent(parent) {}

    QPointer<QQuickItem> root;

protected:
    // The engine calls this once the root exists but before its bindings are evaluated, so that
    // bindings to the parent find one. A root that is not a Node leaves `root` null and is
    // reported later by `complete`.
    void setInitialState(QObject* made) override
    {
        root = qobject_cast<Node*>(made);
        if (!root || !m_parent)
            return;
        root->setParent(m_parent);
        root->setParentItem(m_parent);
        root->setVisible(false);
    }

private:
    QPointer<QQuickItem> m_parent;
};

Scene::Scene(QSize windowSize) : m_qml(std::make_unique<QQmlEngine>()), m_window(std::make_unique<QQuickWindow>())
{
    if (currentScene)
        qFatal("There is a scene already");
    currentScene = this;
    m_qml->addImportPath("qrc:/");
    m_qml->setIncubationController(&m_incubationController);
    // Where web views need a context for all to share, the window draws through that one and makes no second.
    if (QOpenGLContext* shared = QOpenGLContext::globalShareContext();
        shared && QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL)
        m_window->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(shared));

    m_canvas = new Node(m_window->contentItem());
    m_canvas->setName("Canvas");
    // fitCanvas scales about this corner; about the default centre, the canvas would drift away
    // from the window's edge.
    m_canvas->setTransformOrigin(QQuickItem::TopLeft);
    // Everything is drawn under one clip, so that what a list clips and what stands outside it draw alike: each
    // way of drawing costs the GPU a program of its own.
    m_canvas->setClip(true);
    m_retired = new Node(m_window->contentItem());
    m_retired->setActive(false);
    m_pointer = std::make_unique<PointerDispatcher>(*m_window, *m_canvas);

    m_window->resize(windowSize);
    m_window->installEventFilter(this);
    fitCanvas();
}

// The order matters: nodes go while window and engine still exist, the dispatcher before the
// window and canvas it was given, and the global pointer last, so that destructors can still call
// `scene()`.
Scene::~Scene()
{
    clear();
    m_pointer.reset();
    m_window.reset();
    m_incubation.reset();
    m_qml.reset();
    currentScene = nullptr;
}

double Scene::pixelScale() const
{
    return m_canvas->scale() * m_window->effectiveDevicePixelRatio();
}

Node* Scene::instantiate(QQmlComponent* sceneTemplate, QQuickItem* parent)
{
    QQmlContext* context = sceneTemplate->creationContext();
    // Creation is split in two so that the root has its parent before bindings are evaluated. A
    // component without a creation context, such as one made from C++, takes the engine's root
    // context.
    std::unique_ptr<QObject> made(sceneTemplate->beginCreate(context ? context : m_qml->rootContext()));
    auto* node = qobject_cast<Node*>(made.get());
    if (node) {
        node->setParent(parent);
        node->setParentItem(parent);
    }
    if (made)
        sceneTemplate->completeCreate();
    if (!node || sceneTemplate->isError()) {
        qWarning().noquote() << (sceneTemplate->isError() ? sceneTemplate->errorString().trimmed()
                                                          : sceneTemplate->url().toString() + " is not a Node");
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(made.release(), QQmlEngine::CppOwnership);
    adopt(node);
    return node;
}

void Scene::incubate(QQmlComponent* sceneTemplate, QQuickItem* parent)
{
    m_incubation = std::make_unique<Incubation>(parent);
    QQmlContext* context = sceneTemplate->creationContext();
    sceneTemplate->create(*m_incubation, context ? context : m_qml->rootContext());
}

Node* Scene::finishIncubating()
{
    // The move empties m_incubation first, so the finished nodes no longer count as incubating and
    // a second call gives null.
    return complete(std::move(m_incubation));
}

Node* Scene::complete(std::unique_ptr<Incubation> done)
{
    if (!done)
        return nullptr;
    done->forceCompletion();
    auto* node = qobject_cast<Node*>(done->object());
    if (!done->isReady() || !node) {
        for (const QQmlError& error : done->errors())
            qWarning().noquote() << error.toString();
        if (done->isReady() && !node)
            qWarning() << "What was made is not a Node";
        delete done->object();
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(node, QQmlEngine::CppOwnership);
    // Undoes the hiding from setInitialState before adopt judges what is shown. A node declared
    // inactive stays hidden.
    node->setVisible(node->isActive());
    adopt(node);
    return node;
}

bool Scene::isIncubating(const QQuickItem* item) const
{
    for (const Incubation* incubation : {m_incubation.get(), m_quietIncubation.get()})
        if (const QQuickItem* root = incubation ? incubation->root.data() : nullptr;
            root && (item == root || root->isAncestorOf(item)))
            return true;
    return false;
}

void Scene::clear()
{
    for (Incubation* incubation : {m_incubation.get(), m_quietIncubation.get()})
        if (incubation)
            incubation->clear();
    m_incubation.reset();
    m_quietIncubation.reset();
    // refresh does nothing while this is set, so it runs no created, shown or hidden hooks in a
    // tree that is half gone.
    const QScopedValueRollback clearing(m_clearing, true);
    m_scheduler.clear();
    // children() is read afresh each time because deleting one child may take others with it.
    for (const Node* holder : {m_retired, m_canvas})
        while (!holder->children().isEmpty())
            delete holder->children().last();
}

void Scene::run()
{
    m_clock.followWallClock();
    m_sinceLastFrame.start();
    m_frameTimer.start(1000 / m_targetFrameRate, Qt::PreciseTimer, this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setFocus(state == Qt::ApplicationActive); });
}

void Scene::setTargetFrameRate(int framesPerSecond)
{
    m_targetFrameRate = std::max(framesPerSecond, 1);
    if (m_frameTimer.isActive())
        m_frameTimer.start(1000 / m_targetFrameRate, Qt::PreciseTimer, this);
}

void Scene::timerEvent(QTimerEvent*)
{
    const double elapsed = m_sinceLastFrame.nsecsElapsed() / 1e9;
    m_sinceLastFrame.restart();
    // After a stall of 2 seconds the frame counts as 0.1; the lower bound keeps time moving when
    // two timer events come together.
    step(std::clamp(elapsed, 1e-4, longestFrame));
}

template <class Hook>
void Scene::forShown(Hook hook)
{
    // Hooks may add components, so the list is walked by index.
    for (qsizetype i = 0; i < m_components.size(); ++i)
        if (Component* component = m_components[i]; component && component->m_shown)
            hook(*component);
}

void Scene::step(double frameTime)
{
    // A hook that runs an event loop can let the frame timer fire inside a step; that inner frame
    // is skipped.
    if (m_stepping)
        return;
    const QScopedValueRollback stepping(m_stepping, true);

    m_clock.advance(frameTime);
    adoptAnnounced();
    polish();
    // The flag is set before the call, so onFirstFrame is not repeated. A component that becomes
    // shown after this pass has not started and waits for the next frame before its fixed steps
    // and frames.
    forShown([](Component& component) {
        if (!std::exchange(component.m_started, true))
            component.onFirstFrame();
    });
    // What does not fill a fixed step is carried over: a frame of 0.05 runs two steps and leaves
    // 0.01, and a following one of 0.015 makes 0.025, which runs one and leaves 0.005.
    for (m_unsteppedTime += frameTime; m_unsteppedTime >= fixedStep; m_unsteppedTime -= fixedStep)
        forShown([](Component& component) {
            if (component.m_started)
                component.onFixedStep();
        });
    forShown([frameTime](Component& component) {
        if (component.m_started)
            component.onFrame(frameTime);
    });
    m_scheduler.run(Wait::Phase::Frame);
    // Hooks and routines may have changed texts or layouts, so sizes are settled again before
    // end-of-frame routines read them.
    polish();
    m_scheduler.run(Wait::Phase::EndOfFrame);

    makeOneWhenIdle();
    // Freed after the frame's hooks, so a node retired from its own component's hook outlives that
    // call.
    while (!m_retired->childItems().isEmpty())
        delete m_retired->childItems().last();
    m_components.removeIf([](const QPointer<Component>& component) { return component.isNull(); });
    // A slice of a frame's time, which the splash's animation can spare.
    if ((m_incubation && m_incubation->isLoading()) || (m_quietIncubation && m_quietIncubation->isLoading()))
        m_incubationController.incubateFor(3);
}

void Scene::setFocus(bool hasFocus)
{
    if (std::exchange(m_hasFocus, hasFocus) != hasFocus)
        forShown([hasFocus](Component& component) { component.onFocus(hasFocus); });
}

bool Scene::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitCanvas();
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
        return false;
    if (!key->isAutoRepeat())
        emit backPressed();
    return true;
}

void Scene::announce(Component* component)
{
    m_announced.append(component);
}

void Scene::remember(OnDemand* holder)
{
    m_onDemand.append(holder);
}

void Scene::forget(OnDemand* holder)
{
    m_onDemand.removeAll(holder);
}

// Tries holders in the order they registered and stops at the first candidate, even if making it
// fails. Holders already being made are passed over, so a lookup from inside a making does not
// start it again.
bool Scene::makeHolderOf(const QMetaObject* type)
{
    for (qsizetype i = 0; i < m_onDemand.size(); ++i)
        if (OnDemand* holder = m_onDemand[i];
            holder && !holder->ifMade() && !holder->isMaking() && holder->mayMake(type))
            return holder->made() != nullptr;
    return false;
}

QList<OnDemand*> Scene::screensOnDemand() const
{
    QList<OnDemand*> holders;
    for (const QPointer<OnDemand>& holder : m_onDemand)
        if (holder)
            holders.append(holder);
    return holders;
}

Node* Scene::makeScreenNamed(const QString& name)
{
    for (qsizetype i = 0; i < m_onDemand.size(); ++i)
        if (OnDemand* holder = m_onDemand[i]; holder && !holder->ifMade() && holder->screenName() == name)
            return holder->made();
    return nullptr;
}

/// Screens that are wanted soon are made a slice in each frame, one after another, as the main scene was.
void Scene::makeOneWhenIdle()
{
    // A making that has ended, well or not, is taken up through its holder; if the holder was
    // deleted meanwhile, the incubation is dropped.
    if (m_quietIncubation && !m_quietIncubation->isLoading()) {
        if (OnDemand* holder = m_quietHolder)
            holder->made();
        else
            m_quietIncubation.reset();
    }
    if (!m_idleMaking || m_clock.time() < m_idleFrom || m_incubation || m_quietIncubation)
        return;
    for (qsizetype i = 0; i < m_onDemand.size(); ++i)
        if (OnDemand* holder = m_onDemand[i]; holder && holder->whenIdle && !holder->ifMade() && !holder->isMaking()) {
            m_quietHolder = holder;
            m_quietIncubation = std::make_unique<Incubation>(holder->parentItem());
            QQmlContext* context = holder->m_template->creationContext();
            holder->m_template->create(*m_quietIncubation, context ? context : m_qml->rootContext());
            return;
        }
    // No candidate is left, so later frames skip the search until startIdleMaking is called again.
    m_idleMaking = false;
}

Node* Scene::finishQuietMaking(const OnDemand* holder)
{
    // A quiet making of another holder is left alone. For the right one, complete makes what is
    // still lacking at once, so a screen needed early costs just the remainder.
    if (!m_quietIncubation || m_quietHolder != holder)
        return nullptr;
    m_quietHolder = nullptr;
    return complete(std::move(m_quietIncubation));
}

/// Components that a Repeater or a Loader made join at the next frame.
void Scene::adoptAnnounced()
{
    // What is still being made is adopted whole when it is finished.
    for (const QPointer<Component>& component : std::exchange(m_announced, {}))
        if (component && !component->m_node && component->node() && !isIncubating(component->node()))
            adopt(component->node());
}

void Scene::adopt(QQuickItem* root)
{
    Components joined;
    forEachItem(root, [&](QQuickItem* item) {
        for (QObject* child : item->children()) {
            auto* component = qobject_cast<Component*>(child);
            if (!component || component->m_node || !component->node())
                continue;
            component->m_node = component->node();
            component->m_node->m_components.append(component);
            joined.append(component);
        }
    });
    // Done before the first onMade, so that a hook can already find the components made along with
    // its own.
    m_components.append(joined);
    for (const QPointer<Component>& component : joined)
        if (component)
            component->onMade();
    // Set after the onMade calls, so that a refresh set off by one of them cannot run onCreated
    // while others still wait for onMade.
    for (const QPointer<Component>& component : joined)
        if (component)
            component->m_made = true;
    refresh(root);
}

/// Runs the hooks that are due below `root`. A hook may show or hide more, so each component is judged afresh.
void Scene::refresh(QQuickItem* root)
{
    if (m_clearing)
        return;
    const Components components = componentsBelow(root);
    // The onCreated calls due here come before the first onShown below. Under a hidden node a
    // component stays uncreated until a refresh finds the node shown.
    for (const QPointer<Component>& component : components)
        if (component && component->m_made && !component->m_created && component->m_node->isShown()) {
            component->m_created = true;
            component->onCreated();
        }
    for (const QPointer<Component>& component : components) {
        if (!component || !component->m_created)
            continue;
        if (!component->m_node->isShown())
            component->stopAllRoutines();
        const bool shown = component->isShown();
        // Stored before the hook runs, so a refresh from inside the hook sees no change and does
        // not call it twice.
        if (std::exchange(component->m_shown, shown) == shown)
            continue;
        if (shown)
            component->onShown();
        else
            component->onHidden();
    }
}

void Scene::retire(Node* node)
{
    // It keeps a parent of the same size until it is freed, so that its bindings stay valid.
    if (node->parentItem())
        m_retired->setSize(node->parentItem()->size());
    node->setParentItem(m_retired);
    // onDestroyed pairs with onCreated: a component that was not created gets none, and clearing
    // the flag prevents a second call.
    for (const QPointer<Component>& component : componentsBelow(node))
        if (component && std::exchange(component->m_created, false))
            component->onDestroyed();
}

void Scene::fitCanvas()
{
    // A window of 750 by 1600 gives scale 2 and a canvas of 375 by 800: the width in units is
    // fixed and the height follows. The minimum of 1 keeps the scale, a divisor below, above zero.
    const double scale = std::max(m_window->width(), 1) / canvasWidth;
    m_canvas->setScale(scale);
    m_canvas->setSize({canvasWidth, m_window->height() / scale});
}

/// Lets columns, rows and texts take their sizes now instead of when the window is next drawn.
void Scene::polish()
{
    QQuickWindowPrivate::get(m_window.get())->polishItems();
}
