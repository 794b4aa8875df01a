/*
 * Small components around AutoSizeLayout: two work with a stack's size or pads, and two change a
 * node's size or children to exercise one.
 */
#include "foundation/toolkit/layout/layout_helpers.h"

#include "engine/time/easing.h"

void SetSizeByRatio::onFrame(double)
{
    // A stack that sizes itself is left to do so; otherwise the share follows its measured total
    // in every frame.
    if (!sizeLayout->isResizeSelf)
        contentRect->setSizeDelta({contentRect->sizeDelta().x(), mix(0, sizeLayout->sizeTotal, ratio)});
}

void ActiveBackground::onShown()
{
    _parentFitter->isUseAdditionalPadding = true;
    setPads(_paddingTop, _paddingBottom, PADDING_LEFT, PADDING_RIGHT);
    if (_contentText)
        _contentText->setWidth(_contentText->width() - PADDING_LEFT);
}

void ActiveBackground::onHidden()
{
    setPads(_baseDefaultTop, _baseDefaultBottom, 0, 0);
    // Sets the configured width instead of adding the pad back, so _baseTextWidth has to match the
    // label's normal width.
    if (_contentText)
        _contentText->setWidth(_baseTextWidth);
}

void ActiveBackground::setPads(double top, double bottom, double left, double right)
{
    _parentFitter->topPad = top;
    _parentFitter->bottomPad = bottom;
    _parentFitter->leftPad = left;
    _parentFitter->rightPad = right;
}

void ShrinkAndExpand::SwitchState()
{
    // Chosen before the flip, so the caption names the next click's effect.
    targetText->setText(isExpanded ? "Click to expand" : "Click to shrink");
    isExpanded = !isExpanded;
}

void ShrinkAndExpand::onFrame(double frameTime)
{
    node()->setSizeDelta(ease(node()->sizeDelta(), isExpanded ? targetSize : startSize, speed * frameTime));
}

void AddAnmDelete::Add()
{
    for (int copy = 0; copy < 3; ++copy)
        scene().instantiate(childTemplate, container);
}

void AddAnmDelete::Remove()
{
    // At most the first two; mid copes with a shorter list.
    for (Node* child : container->childNodes().mid(0, 2))
        child->destroy();
}
