#pragma once

#include "foundation/toolkit/layout/stacking_layout.h"

/// Keeps its node where it is in a stack, which still leaves room for it.
class LayoutElement : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, ignoreLayout, true)
};

/// Stacks its node's child nodes one after another and sizes the node to them.
class AutoSizeLayout : public StackingLayout {
    Q_OBJECT
    QML_ELEMENT
public:
    enum States { VerticalTop, VerticalCenter, VerticalBottom, HorizontalLeft, HorizontalCenter, HorizontalRight };
    Q_ENUM(States)

    SCENE_VALUE(States, typeLayout, VerticalTop)
    /// Measures the children without moving them.
    SCENE_VALUE(bool, dontTouchChildren)
    /// Puts each child's pivot on the centre line, shifted by the side pads.
    SCENE_VALUE(bool, isUseAdditionalPadding)
    SCENE_VALUE(bool, isHaveMinSizeX)
    SCENE_VALUE(bool, isHaveMinSizeY)
    SCENE_VALUE(QPointF, minSize)
    SCENE_VALUE(bool, isHaveMaxSizeX)
    SCENE_VALUE(bool, isHaveMaxSizeY)
    SCENE_VALUE(QPointF, maxSize)
    /// Its size becomes `minSize` in every pass.
    SCENE_OPTIONAL_REF(QQuickItem, minSizeTargetRect)
    /// Stacks only the children tagged "NotInLayout".
    SCENE_VALUE(bool, isInverted)
    /// The stacked length with both end pads, before the limits.
    SCENE_STATE(double, sizeTotal)

    void UpdateAllRect(bool isRecursive) override;

protected:
    void onShown() override;

private:
    bool isVertical() const { return typeLayout <= VerticalBottom; }
    bool isPlaced(Node& child) const;
    double extentOf(const Node& child) const;
    double startOffset(const QList<Node*>& children) const;
    void anchor(Node& child) const;
    void place(Node& child, double offset) const;
    void resizeSelf();
};
