/*
 * Measures the pace of a drag at each fixed step and lets the map carry on with it after the
 * release, weaker each time, until it is too slow to see. A press ends any slide and starts a new
 * measurement. Positions are taken in tiles of one reference zoom, so the recorded pace keeps its
 * meaning while the zoom changes.
 */
#include "places/map/map_inertia.h"

#include "engine/time/easing.h"

#include <numeric>

namespace {

constexpr int referenceZoom = 20;
constexpr int zoomStepsKept = 5;
/// Less than this is no movement to the eye, and ends the slide so that the map is not drawn again.
constexpr double negligible = 2e-4;

} // namespace

void DragAndZoomInertia::stop()
{
    isCanInertia = false;
    inertiaVector = {};
    m_zoomStep = 0;
}

void DragAndZoomInertia::onMade()
{
    connect(map, &TileMap::pressed, this, &DragAndZoomInertia::grab);
    connect(map, &TileMap::released, this, &DragAndZoomInertia::letGo);
}

void DragAndZoomInertia::onFixedStep()
{
    if (isInteract)
        followDrag();
    else if (isCanInertia)
        slide();
}

QPointF DragAndZoomInertia::position() const
{
    return map->tilePosition(referenceZoom);
}

void DragAndZoomInertia::grab()
{
    stop();
    // Set after stop(), which clears isCanInertia.
    isInteract = isCanInertia = true;
    m_lastPosition = position();
    m_lastZoom = map->zoom();
}

void DragAndZoomInertia::letGo()
{
    isInteract = false;
    // Emptied for the next drag. A release before any step was recorded has no mean and must not
    // divide by zero.
    const QList<double> steps = std::exchange(m_zoomSteps, {});
    m_zoomStep = steps.isEmpty() ? 0 : std::accumulate(steps.begin(), steps.end(), 0.0) / double(steps.size());
}

void DragAndZoomInertia::followDrag()
{
    const QPointF moved = position() - std::exchange(m_lastPosition, position());
    const double zoomed = map->zoom() - std::exchange(m_lastZoom, map->zoom());
    // stop() can come while the finger is still down. The last position is still kept up to date,
    // but the drag then leaves no slide behind.
    if (!isCanInertia)
        return;
    // A fifth of the former pace is carried over, which evens out jumps; a steady drag settles at
    // 1 / 0.8 = 1.25 times the new part. A finger held still before the release shrinks it to a
    // fifth per step.
    inertiaVector = inertiaVector * 0.2 + moved / Scene::fixedStep * inertia;
    m_zoomSteps.append(zoomed);
    if (m_zoomSteps.size() > zoomStepsKept)
        m_zoomSteps.removeFirst();
}

void DragAndZoomInertia::slide()
{
    // Both must have died down, since a pinch can leave a zoom without a slide.
    if (speed() < negligible && std::abs(m_zoomStep) < negligible)
        return stop();
    map->setTilePosition(position() + inertiaVector, referenceZoom);
    map->setZoom(map->zoom() + m_zoomStep);
    m_zoomStep *= friction;
    // The clamp keeps a large inertiaFade from turning the slide backwards.
    inertiaVector *= 1 - clamp01(inertiaFade * Scene::fixedStep);
}
