#pragma once

#include "engine/scene/component.h"

/// Removes its node, an effect, after a delay.
class ParticleAutoDelete : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, timer, 5)
protected:
    void onFirstFrame() override
    {
        after(timer, [this] { node()->destroy(); });
    }
};

/// Plays an effect under its node.
class ParticleSpawner : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, particle)
public:
    Q_INVOKABLE void Spawn() { scene().instantiate(particle, node()); }
};
