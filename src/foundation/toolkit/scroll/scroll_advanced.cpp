/*
 * Decides who gets each pointer event, this view, its parent or the target of a mirror, and moves
 * the view's own content once per frame. During a drag the events only record where the finger is;
 * `onFrame` turns the distance since the previous frame into movement. `isStartDrag` picks between
 * following the finger and settling, and owners such as a sheet may clear it in mid-drag.
 */
#include "foundation/toolkit/scroll/scroll_advanced.h"

namespace {
/// A press stops content that coasts faster than this.
constexpr double stoppableSpeed = 0.2;
constexpr double unitsPerNotch = 60;
} // namespace

void ScrollAdvanced::OnBeginDrag(PointerEvent& event)
{
    // Cleared even when the drag is refused below. While it is set, `onFrame` leaves a view that
    // takes its own drags where it is, so the content would not follow the finger.
    needStop = false;
    if (!isCanStartDrag)
        return;
    if (isNested() && isClonedObj) {
        isSentStopMovement = false;
        isStartDrag = true;
        if (targetScroll)
            targetScroll->OnBeginDrag(event);
        return;
    }
    if (isNested() && !runsAlongAxis(event.delta)) {
        isStartDrag = false;
        if (isHorizontal || isVertical)
            parentScroll->OnBeginDrag(event);
        return;
    }
    isStartDrag = true;
    currentPosition = firstPositionMouse = event.position;
    grab();
    // Comes after `isStartDrag` is set because a listener may overrule it: a closed sheet clears
    // the flag here.
    emit onStartDrag();
    emit onStartScrolling(event);
}

void ScrollAdvanced::OnDrag(PointerEvent& event)
{
    if (isClonedObj) {
        if (targetScroll)
            targetScroll->OnDrag(event);
        return;
    }
    if (isParentScroll || isStartDrag)
        currentPosition = event.position;
    else if (parentScroll)
        parentScroll->OnDrag(event);
    emit onScrolling(event);
}

void ScrollAdvanced::OnEndDrag(PointerEvent& event)
{
    isCanStartDrag = true;
    if (isClonedObj) {
        isStartDrag = false;
        if (targetScroll)
            targetScroll->OnEndDrag(event);
        return;
    }
    // With `isParentScroll` the end is reported even if `isStartDrag` was cleared during the drag,
    // so a sheet that closed under the finger still learns that the drag is over.
    if (isStartDrag || isParentScroll)
        endOwnDrag();
    else if (parentScroll)
        parentScroll->OnEndDrag(event);
    emit onStopScrolling(event);
}

void ScrollAdvanced::OnEndDrag(PointerEvent& event, bool /*target*/)
{
    isCanStartDrag = true;
    endOwnDrag();
    emit onStopScrolling(event);
}

void ScrollAdvanced::OnPointerDown(PointerEvent& event)
{
    if (isStartDrag || std::hypot(inertiaVector.x(), inertiaVector.y()) <= stoppableSpeed)
        return;
    needStop = true;
    inertiaVector = {};
    // The customer meant to stop the list, not to open what happened to be passing.
    event.eligibleForClick = false;
}

void ScrollAdvanced::OnPointerUp(PointerEvent&)
{
    // Elastic coasting runs after `targetPos`, so without this the stopped content would glide on
    // to its old target when the finger lifts.
    if (std::exchange(needStop, false))
        targetPos = position();
}

void ScrollAdvanced::OnScroll(PointerEvent& event)
{
    if (isClonedObj || (isNested() && !runsAlongAxis(event.delta))) {
        ScrollAdvanced* other = isClonedObj ? targetScroll : parentScroll;
        if (other && other->isCanUseMouseWheel)
            other->OnScroll(event);
        return;
    }
    // Most mice have one wheel, which must also serve a view that only scrolls sideways.
    const double sideways = isVertical || event.delta.x() != 0 ? event.delta.x() : event.delta.y();
    // The y axis is turned round: a delta of -1 moves a vertical view from 0 to 60, further into
    // its content.
    nudge(QPointF(isHorizontal ? sideways : 0, isVertical ? -event.delta.y() : 0) * unitsPerNotch);
    emit wheeled();
}

void ScrollAdvanced::onCreated()
{
    // Enclosing views with the same `isVertical` are skipped. A `parentScroll` that is already set
    // is kept, and `isParentScroll` is then left alone too.
    for (Node* above = node()->parentNode(); findsParentScroll && above && !parentScroll; above = above->parentNode())
        if (auto* enclosing = above->component<ScrollAdvanced>(); enclosing && enclosing->isVertical != isVertical) {
            parentScroll = enclosing;
            isParentScroll = false;
        }
}

void ScrollAdvanced::onFrame(double frameTime)
{
    if (isClonedObj) {
        if (clonedRect)
            clonedRect->setAnchoredPosition(position());
    } else if (isParentScroll && needStop) {
        return;
    } else if (isStartDrag) {
        // The exchange makes the travel count once: a finger that goes from 100 to 112 and then
        // rests gives 12, then 0.
        MoveScroll(currentPosition - std::exchange(firstPositionMouse, currentPosition), frameTime);
    } else {
        settle(frameTime);
    }
}

/// A tie runs across, and so goes to the parent.
bool ScrollAdvanced::runsAlongAxis(QPointF movement) const
{
    const double x = std::abs(movement.x());
    const double y = std::abs(movement.y());
    return (isHorizontal && x > y) || (isVertical && y > x);
}

void ScrollAdvanced::endOwnDrag()
{
    isStartDrag = false;
    letGo();
    emit onStopDrag();
}
