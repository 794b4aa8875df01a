#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/picture.h"

#include <QQuickItemGrabResult>

/// Shows a blurred copy of an item, and renews it while the window changes. The blur is computed on a small copy
/// without shaders, so that it is the same under every renderer.
class BlurredView : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, source)
    SCENE_REF(Picture, picture)
protected:
    void onCreated() override;
    void onShown() override { startRoutine(follow()); }
    void onHidden() override;

private:
    Routine follow();
    void showGrab();

    QSharedPointer<QQuickItemGrabResult> m_grab;
    QImage m_sharp;
    bool m_windowChanged = true;
};
