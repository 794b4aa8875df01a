/*
 * Eases a sheet towards the lift of its current stop in each frame, unless a finger holds it or it
 * is scrolled beyond its full stop. When a drag ends, the distance between the scroll view's
 * target and the current stop decides on the next one. Changing the stop moves nothing by itself;
 * the following frames do.
 */
#include "foundation/toolkit/sheet/sheet_movement.h"

#include "engine/time/easing.h"

double SheetMovement::targetPos() const
{
    switch (currentState) {
    case Middle:
        return middlePos;
    case FullOpened:
        return clampOrZero(boxPanelRect->y() - upperPos, 0, highestLift());
    default:
        return 0;
    }
}

void SheetMovement::Close()
{
    // A finger that is still down must not hold the sheet up.
    scrollScript->isStartDrag = false;
    goTo(Closed);
}

void SheetMovement::onMade()
{
    connect(scrollScript, &ScrollAdvanced::onStartDrag, this, &SheetMovement::OnDragStart);
    connect(scrollScript, &ScrollAdvanced::onStopDrag, this, &SheetMovement::OnDragOver);
}

void SheetMovement::onFrame(double frameTime)
{
    const double rest = targetPos();
    // With the panel at y 700, `upperPos` 45 and a highest lift of 900, the full stop is 655 and
    // the remaining 245 can be scrolled.
    const bool scrollsOn = currentState == FullOpened && highestLift() > rest + 1;
    const bool isLeftToScroll = scrollsOn && lift() >= rest;
    scrollScript->isUseInertia = scrollScript->isCanUseMouseWheel = scrollsOn;
    scrollScript->coastingFloor = isLeftToScroll ? std::optional(rest) : std::nullopt;
    // `SetPosition` also clears the coasting speed, so it must not run while the scroll view is
    // left to scroll beyond the full stop.
    if (!scrollScript->isStartDrag && !isLeftToScroll)
        scrollScript->SetPosition(0, ease(lift(), rest, speed * frameTime, 0.1));
}

void SheetMovement::enter(State stop, bool skipsMiddle)
{
    needIgnoreMiddlePosition = skipsMiddle;
    scrollScript->isStartDrag = false;
    scrollScript->SetPosition(0, startPos);
    goTo(skipsMiddle ? FullOpened : stop);
}

void SheetMovement::OnDragStart()
{
    scrollScript->isStartDrag = isOpen();
    isScrolling = true;
    emit dragged(true);
}

void SheetMovement::OnDragOver()
{
    // With the middle stop at 300 and `minPad` 10, a target of 315 opens the sheet fully, while
    // 305 lets it slide back.
    const double pull = scrollScript->targetPos.y() - targetPos();
    if (currentState == FullOpened && pull < -minPad)
        needIgnoreMiddlePosition ? Close() : CloseToMiddle();
    else if (currentState == Middle && pull < -minPad && isCanClose)
        Close();
    else if (currentState == Middle && pull > minPad)
        OpenFull();
    isScrolling = false;
    emit dragged(false);
}

void SheetMovement::goTo(State stop)
{
    currentState = stop;
    emit stopChanged();
}

double SheetMovement::highestLift() const
{
    return scrollScript->content->height() - scrollScript->viewport->height();
}
