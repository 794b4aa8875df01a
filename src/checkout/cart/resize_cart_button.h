#pragma once

#include "engine/scene/component.h"
#include "engine/time/easing.h"

/// Eases a button to the width that the price beside it leaves free.
class ResizeCartButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, priceRect)
    SCENE_REF(QQuickItem, buttonRect)
    SCENE_REF(QQuickItem, parentRect)
    SCENE_VALUE(double, speed, 20)
protected:
    void onFrame(double frameTime) override
    {
        buttonRect->setWidth(ease(buttonRect->width(), parentRect->width() - priceRect->width(), speed * frameTime));
    }
};
