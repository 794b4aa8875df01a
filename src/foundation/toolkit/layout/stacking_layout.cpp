/*
 * Runs a layout pass at once, over the next few frames, or in every frame, and picks the children
 * that a pass stacks.
 */
#include "foundation/toolkit/layout/stacking_layout.h"

void StackingLayout::UpdateLayout(bool isRepeat, bool isRecursive)
{
    UpdateAllRect(isRecursive);
    if (!isRepeat)
        return;
    // A new request replaces the passes still pending, so repeated calls do not pile up.
    updateRoutine.stop();
    updateRoutine = startRoutine(repeat(isRecursive));
}

void StackingLayout::onFrame(double)
{
    if (isLoopUpdate)
        UpdateAllRect(false);
}

QList<Node*> StackingLayout::stackedChildren(bool isRecursive, bool taggedOut) const
{
    QList<Node*> children = node()->childNodes();
    // By default this drops tagged children; with taggedOut it keeps only those.
    children.removeIf(
        [&](const Node* child) { return !child->isActive() || (child->tag == u"NotInLayout") != taggedOut; });
    if (isRecursive)
        for (Node* child : std::as_const(children))
            if (auto* inner = child->component<StackingLayout>())
                inner->UpdateLayout(true, true);
    return children;
}

Routine StackingLayout::repeat(bool isRecursive)
{
    for (int pass = 0; pass < repeatFrames; ++pass) {
        co_await endOfFrame();
        UpdateAllRect(isRecursive);
    }
}
