/*
 * Places a node's active children along one axis and measures the stack. A pass collects the
 * children, gives them the anchors and pivot of the mode, then walks them with a running offset,
 * and finally sizes the node from the total. The six modes differ only in the values of modeOf, so
 * the walk itself knows no direction.
 */
#include "foundation/toolkit/layout/auto_size_layout.h"

namespace {

/// How a stacking mode holds its children.
struct Mode {
    QPointF anchor;
    /// Along the axis; across it a child keeps its own.
    double pivot;
    /// Whether positions grow or fall along the stack.
    double direction;
    // Pointers to members, since the pad at the start of the stack depends on the side it grows
    // from: a bottom stack starts with bottomPad.
    double StackingLayout::*startPad;
    double StackingLayout::*endPad;

    bool isCentred() const { return pivot == 0.5; }
};

Mode modeOf(AutoSizeLayout::States type)
{
    using Layout = AutoSizeLayout;
    switch (type) {
    case Layout::VerticalCenter:
        return {{0.5, 1}, 0.5, -1, &Layout::topPad, &Layout::bottomPad};
    case Layout::VerticalBottom:
        return {{0.5, 0}, 0, 1, &Layout::bottomPad, &Layout::topPad};
    case Layout::HorizontalLeft:
        return {{0, 0.5}, 0, 1, &Layout::leftPad, &Layout::rightPad};
    case Layout::HorizontalCenter:
        return {{0, 0.5}, 0.5, 1, &Layout::leftPad, &Layout::rightPad};
    case Layout::HorizontalRight:
        return {{1, 0.5}, 1, -1, &Layout::rightPad, &Layout::leftPad};
    // Covers VerticalTop.
    default:
        return {{0.5, 1}, 1, -1, &Layout::topPad, &Layout::bottomPad};
    }
}

} // namespace

void AutoSizeLayout::UpdateAllRect(bool isRecursive)
{
    if (minSizeTargetRect)
        minSize = {minSizeTargetRect->width(), minSizeTargetRect->height()};

    // With isRecursive the inner layouts run inside this call, so the sizes measured below are
    // their new ones.
    const QList<Node*> children = stackedChildren(isRecursive, isInverted);
    for (Node* child : children)
        if (isPlaced(*child))
            anchor(*child);

    double offset = startOffset(children);
    double gap = 0;
    for (Node* child : children) {
        if (typeLayout == VerticalCenter && child->tag == u"InLayoutButNotIncluded")
            continue;
        // The gap is zero before the first child and spacing from then on. With a start pad of 10,
        // spacing 5 and children of 20 and 30, the offsets are 10 and 35, and an end pad of 10
        // makes the total 75.
        offset += std::exchange(gap, spacing);
        if (isPlaced(*child))
            place(*child, offset);
        // Outside the check on purpose: a child that is not moved still takes up its room.
        offset += extentOf(*child);
    }
    sizeTotal = offset + this->*modeOf(typeLayout).endPad;
    if (isResizeSelf)
        resizeSelf();
}

/// The first picture must not show the children in a heap.
void AutoSizeLayout::onShown()
{
    if (isLoopUpdate)
        UpdateAllRect(false);
}

bool AutoSizeLayout::isPlaced(Node& child) const
{
    const auto* element = child.component<LayoutElement>();
    return !dontTouchChildren && !(element && element->ignoreLayout);
}

double AutoSizeLayout::extentOf(const Node& child) const
{
    return isVertical() ? child.sizeDelta().y() * child.localScale().y()
                        : child.sizeDelta().x() * child.localScale().x();
}

double AutoSizeLayout::startOffset(const QList<Node*>& children) const
{
    const Mode mode = modeOf(typeLayout);
    if (!mode.isCentred())
        return this->*mode.startPad;
    // Starts one spacing short because the loop adds one per child. Children of 40 and 60 with
    // spacing 10 make 110; in a room of 200 with equal pads the stack starts at 45.
    double block = -spacing;
    for (const Node* child : children)
        block += spacing + extentOf(*child);
    const double room = isVertical() ? node()->height() : node()->width();
    return (room - block + this->*mode.startPad - this->*mode.endPad) / 2;
}

void AutoSizeLayout::anchor(Node& child) const
{
    const Mode mode = modeOf(typeLayout);
    const QPointF pivot =
        isVertical() ? QPointF(child.pivot().x(), mode.pivot) : QPointF(mode.pivot, child.pivot().y());
    // Leaves a child that is already set up untouched, which matters when a pass runs in every
    // frame.
    if (child.anchorMin() == mode.anchor && child.anchorMax() == mode.anchor && child.pivot() == pivot)
        return;
    // New anchors must not move a child across the axis from where its QML put it.
    const QPointF corner = child.position();
    child.setAnchorMin(mode.anchor);
    child.setAnchorMax(mode.anchor);
    child.setPivot(pivot);
    child.setPosition(corner);
}

void AutoSizeLayout::place(Node& child, double offset) const
{
    const Mode mode = modeOf(typeLayout);
    // A centred mode puts the pivot in the middle of the child, so half its extent is added: a
    // child of 40 at offset 45 goes to 65, or -65 in a vertical stack.
    const double along = mode.direction * (offset + (mode.isCentred() ? extentOf(child) / 2 : 0));
    const QPointF across =
        isUseAdditionalPadding ? QPointF(leftPad - rightPad, bottomPad - topPad) : child.anchoredPosition();
    child.setAnchoredPosition(isVertical() ? QPointF(across.x(), along) : QPointF(along, across.y()));
}

void AutoSizeLayout::resizeSelf()
{
    const bool vertical = isVertical();
    double length = sizeTotal;
    if (vertical ? isHaveMaxSizeY : isHaveMaxSizeX)
        length = std::min(length, vertical ? maxSize.y() : maxSize.x());
    // Applied after the maximum, so the minimum wins when they conflict: a maximum of 300 and a
    // minimum of 400 give 400.
    if (vertical ? isHaveMinSizeY : isHaveMinSizeX)
        length = std::max(length, vertical ? minSize.y() : minSize.x());
    const QPointF size = node()->sizeDelta();
    node()->setSizeDelta(vertical ? QPointF(size.x(), length) : QPointF(length, size.y()));
}
