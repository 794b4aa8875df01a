#pragma once

#include <QProperty>
#include <QQmlComponent>
#include <QQmlListProperty>

// What a component shows to its scene. Each macro declares a QML property and a public member of the same name.

class OnDemand;

namespace scene_refs {
/// The object that `wired` stands for as a `type`: itself, or the first one in an `OnDemand` holder's screen, which
/// is made first when `make` is set. Null when there is none (yet).
QObject* resolve(QObject* wired, const QMetaObject* type, bool make);
/// Asks an `OnDemand` holder to make its screen while the app is idle; does nothing for anything else.
void makeWhenIdle(QObject* wired);
/// Warns when `wired` is neither a `type` nor a holder whose screen makes one.
void check(QObject* wired, const QMetaObject* type, const QObject* owner, const char* name);
} // namespace scene_refs

/// What QML sees of a reference: a template stays a template, so that `rowTemplate: Row {}` is not made at once.
template <class T>
using SceneRefProperty = std::conditional_t<std::is_same_v<T, QQmlComponent>, QQmlComponent*, QObject*>;

/// A scene reference: the object that the scene wired, or the holder of a screen that is made at first use. It reads
/// as a `T*`; `ifMade` reads it without making the screen.
template <class T>
class SceneRef {
public:
    SceneRef() = default;
    SceneRef(T* object) : m_wired(object), m_resolved(object) {}
    SceneRef& operator=(T* object)
    {
        m_wired = object;
        m_resolved = object;
        return *this;
    }

    T* get() const { return resolve(true); }
    T* ifMade() const { return resolve(false); }
    /// Whether the scene wired anything, made or not.
    bool isWired() const { return !m_wired.isNull(); }
    /// For a screen made on demand that is likely to be opened soon.
    void makeWhenIdle() const { scene_refs::makeWhenIdle(m_wired); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    void wire(QObject* wired, const QObject* owner, const char* name)
    {
        m_wired = wired;
        m_resolved = nullptr;
        scene_refs::check(wired, &T::staticMetaObject, owner, name);
    }

private:
    T* resolve(bool make) const
    {
        if (!m_resolved && m_wired)
            m_resolved = static_cast<T*>(scene_refs::resolve(m_wired, &T::staticMetaObject, make));
        return m_resolved;
    }

    QPointer<QObject> m_wired;
    mutable QPointer<T> m_resolved;
};

/// A reference that the scene must wire; a missed one stops the load and names file and line. It may be wired to an
/// `OnDemand` holder, and then stands for the holder's screen, made at the reference's first use.
#define SCENE_REF(Type, name) SCENE_REFERENCE(Type, name, REQUIRED)

/// A reference that the scene may leave out.
#define SCENE_OPTIONAL_REF(Type, name) SCENE_REFERENCE(Type, name, )

#define SCENE_REFERENCE(Type, name, ...)                                                                               \
    Q_PROPERTY(SceneRefProperty<Type> name READ read_##name WRITE write_##name NOTIFY name##Wired __VA_ARGS__)         \
public:                                                                                                                \
    Q_SIGNAL void name##Wired();                                                                                       \
    SceneRefProperty<Type> read_##name() const                                                                         \
    {                                                                                                                  \
        return name.get();                                                                                             \
    }                                                                                                                  \
    void write_##name(SceneRefProperty<Type> wired)                                                                    \
    {                                                                                                                  \
        name.wire(wired, this, #name);                                                                                 \
        emit name##Wired();                                                                                            \
    }                                                                                                                  \
    SceneRef<Type> name;

/// A list of references: `rows: [first, second]`.
#define SCENE_LIST(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ list_##name)                                                           \
public:                                                                                                                \
    QQmlListProperty<Type> list_##name()                                                                               \
    {                                                                                                                  \
        return {this, &name};                                                                                          \
    }                                                                                                                  \
    QList<Type*> name;

/// A value that the scene sets and the component reads. Bindings do not notice when C++ changes it.
#define SCENE_VALUE(Type, name, ...)                                                                                   \
    Q_PROPERTY(Type name MEMBER name NOTIFY name##Wired)                                                               \
public:                                                                                                                \
    Q_SIGNAL void name##Wired();                                                                                       \
    Type name{__VA_ARGS__};

/// A value that the component sets (`title = text`) and the scene's bindings follow.
#define SCENE_STATE(Type, name, ...)                                                                                   \
    Q_PROPERTY(Type name READ read_##name WRITE write_##name BINDABLE bindable_##name)                                 \
public:                                                                                                                \
    Type read_##name() const                                                                                           \
    {                                                                                                                  \
        return name.value();                                                                                           \
    }                                                                                                                  \
    void write_##name(const Type& value)                                                                               \
    {                                                                                                                  \
        name = value;                                                                                                  \
    }                                                                                                                  \
    QBindable<Type> bindable_##name()                                                                                  \
    {                                                                                                                  \
        return &name;                                                                                                  \
    }                                                                                                                  \
    QProperty<Type> name{std::type_identity_t<Type>{__VA_ARGS__}};

/// Declares `instance()`: the current scene's component of this type, or null when it has none.
#define SCENE_SINGLETON(Type)                                                                                          \
public:                                                                                                                \
    static Type* instance()                                                                                            \
    {                                                                                                                  \
        return findInScene<Type>();                                                                                    \
    }
