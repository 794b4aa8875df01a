/*
 * Turns pointer drags into a swipe to the right: a mostly sideways start is remembered, later
 * positions set the ratio, and the release compares it with the threshold.
 */
#include "catalogue/dish/swipe_back.h"

#include "engine/time/easing.h"

void SwipeBack::onMade()
{
    connect(scrollContent, &ScrollAdvanced::onStartScrolling, this, &SwipeBack::begin);
    connect(scrollContent, &ScrollAdvanced::onScrolling, this, &SwipeBack::follow);
    connect(scrollContent, &ScrollAdvanced::onStopScrolling, this, &SwipeBack::end);
}

void SwipeBack::onFrame(double frameTime)
{
    progress = ease(progress, clamp01(horizontalRatio / swipeRatioTrashold), lerpSpeed * frameTime);
}

void SwipeBack::onHidden()
{
    m_startX.reset();
    progress = horizontalRatio = 0;
}

void SwipeBack::begin(const PointerEvent& event)
{
    if (std::abs(event.delta.x()) <= std::abs(event.delta.y()))
        return;
    m_startX = event.position.x();
    // The content stays where it is during this drag.
    scrollContent->isStartDrag = false;
}

void SwipeBack::follow(const PointerEvent& event)
{
    if (m_startX)
        horizontalRatio = std::max(event.position.x() - *m_startX, 0.0) / Scene::canvasWidth;
}

void SwipeBack::end(const PointerEvent& event)
{
    follow(event);
    m_startX.reset();
    // The ratio is zeroed before the signal, so progress eases back. On a canvas 1000 wide with
    // threshold 0.1, a release 100 from the start does not count and 101 does.
    if (std::exchange(horizontalRatio, 0) > swipeRatioTrashold)
        emit swiped();
}
