/*
 * Places the rows one after another along one axis and, where asked, sizes its own node to fit
 * them.
 */
#include "foundation/toolkit/wheel/wheel_column_layout.h"

void WheelColumnLayout::UpdateAllRect(bool isRecursive)
{
    double offset = isVertical ? topPad : leftPad;
    for (Node* child : stackedChildren(isRecursive)) {
        // Offsets grow downwards while y falls: a row 27 high with its pivot at 0.5 and offset 0
        // gets y = -13.5.
        if (isVertical)
            child->setAnchoredPosition({leftPad - rightPad, -offset - child->height() * (1 - child->pivot().y())});
        else
            child->setAnchoredPosition({offset + child->width() * (1 - child->pivot().x()), topPad - bottomPad});
        offset += (isVertical ? child->height() : child->width()) + spacing;
    }
    if (!isResizeSelf)
        return;
    if (isVertical)
        node()->setHeight(offset - spacing + bottomPad);
    else
        node()->setWidth(offset - spacing + rightPad);
}
