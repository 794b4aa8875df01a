#pragma once

#include "engine/widgets/label.h"
#include "foundation/toolkit/layout/auto_size_layout.h"

/// Gives a node a share of a stack's length, while that stack does not size itself.
class SetSizeByRatio : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, ratio)
    SCENE_REF(AutoSizeLayout, sizeLayout)
    SCENE_REF(Node, contentRect)
protected:
    void onFrame(double frameTime) override;
};

/// Widens a stack's pads while the highlighted background that carries this component is shown.
class ActiveBackground : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AutoSizeLayout, _parentFitter)
    SCENE_OPTIONAL_REF(Label, _contentText)
    SCENE_VALUE(double, _paddingTop, 37)
    SCENE_VALUE(double, _paddingBottom, 20)
    SCENE_VALUE(double, _baseDefaultTop, 10)
    SCENE_VALUE(double, _baseDefaultBottom, 10)
    SCENE_VALUE(double, _baseTextWidth, 345.533)
    static constexpr double PADDING_LEFT = 7;
    static constexpr double PADDING_RIGHT = 0;

protected:
    void onShown() override;
    void onHidden() override;

private:
    void setPads(double top, double bottom, double left, double right);
};

/// Eases its node between the size it was made with and a larger one, to try a stack with.
class ShrinkAndExpand : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, isExpanded)
    SCENE_VALUE(QPointF, targetSize)
    SCENE_VALUE(double, speed, 7)
    SCENE_REF(Label, targetText)
public:
    Q_INVOKABLE void SwitchState();

protected:
    void onCreated() override { startSize = node()->sizeDelta(); }
    void onFrame(double frameTime) override;

private:
    QPointF startSize;
};

/// Adds and removes children, to try a stack with.
class AddAnmDelete : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, childTemplate)
    SCENE_REF(Node, container)
public:
    Q_INVOKABLE void Add();
    Q_INVOKABLE void Remove();
};
