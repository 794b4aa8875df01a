#pragma once

#include <QProperty>
#include <QQmlComponent>
#include <QQmlListProperty>

// What a component shows to its scene. Each macro declares a QML property and a public member of the same name.

/// A reference that the scene must wire; a missed one stops the load and names file and line.
#define SCENE_REF(Type, name)                                                                                          \
    Q_PROPERTY(Type* name MEMBER name NOTIFY name##Wired REQUIRED)                                                     \
public:                                                                                                                \
    Q_SIGNAL void name##Wired();                                                                                       \
    Type* name = nullptr;

/// A reference that the scene may leave out.
#define SCENE_OPTIONAL_REF(Type, name)                                                                                 \
    Q_PROPERTY(Type* name MEMBER name NOTIFY name##Wired)                                                              \
public:                                                                                                                \
    Q_SIGNAL void name##Wired();                                                                                       \
    Type* name = nullptr;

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
