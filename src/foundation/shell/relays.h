#pragma once

#include "engine/scene/component.h"

// Small components that pass an event of the scene, such as the end of a clip, on to actions bound in the scene.

class InvokeTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void InvokeAllTriggers() { emit invokeFunctions(); }
signals:
    void invokeFunctions();
};

class TransferEvents : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void Click() { emit click(); }
signals:
    void click();
};

class DisableObject : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void Disable() { node()->hide(); }
};
