/*
 * Holds the camera, a normalised world point and a zoom, and turns input into moves of it. Mouse
 * and touch events become one set of fingers for the gesture recogniser, whose signals drag, pinch
 * or tap the map, and the slide carries a flick on. Every move goes through moveCamera, which
 * clamps it, lays out tiles and markers, and only then tells listeners.
 */
#include "platform/map/tile_map.h"

#include "platform/map/map_attribution.h"
#include "platform/map/tile_layer.h"

namespace {
constexpr double attributionMargin = 4;
constexpr double zoomPerWheelNotch = 0.5;
// The mouse has its own key among the fingers, so handlers can tell whether its press is still
// under way.
constexpr int mouseFinger = -1;
} // namespace

TileMap::TileMap(QQuickItem* parent)
    : QQuickItem(parent), m_tiles(new TileLayer(this)), m_attribution(new MapAttribution(this))
{
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);

    connect(this, &TileMap::layoutChanged, this, &TileMap::layOut);
    connect(&m_gestures, &MapGestures::pressed, this, &TileMap::beginGesture);
    connect(&m_gestures, &MapGestures::moved, this, &TileMap::followGesture);
    connect(&m_gestures, &MapGestures::released, this, &TileMap::endGesture);
    connect(&m_gestures, &MapGestures::tapped, this, &TileMap::tapMarkerAt);
    // The picture moves with the shift, so the centre moves against it: 100 units to the right in
    // a world 1000 wide takes 0.1 off x.
    connect(&m_slide, &MapSlide::slid, this,
            [this](QPointF shift) { moveCamera(m_center - shift / viewport().worldWidth, m_zoom); });
}

void TileMap::setProvider(MapProvider* provider)
{
    if (provider == m_provider)
        return;
    if (m_provider)
        m_provider->disconnect(this);
    m_provider = provider;
    if (provider)
        connect(provider, &MapProvider::changed, this, &TileMap::readProvider);
    readProvider();
    emit providerChanged();
}

void TileMap::setCenter(GeoPoint place)
{
    // At zoom 0 one tile is the whole world, so a world point is already a tile position.
    setTilePosition(Mercator::toWorld(place), 0);
}

void TileMap::setZoom(double zoom)
{
    moveCamera(m_center, zoom);
}

QPointF TileMap::tilePosition(int zoom) const
{
    // The middle of the world, (0.5, 0.5), is (4, 4) at zoom 3, where the world is 8 tiles wide.
    return m_center * std::exp2(zoom);
}

void TileMap::setTilePosition(QPointF position, int zoom)
{
    m_slide.stop();
    moveCamera(position / std::exp2(zoom), m_zoom);
}

GeoPoint TileMap::placeAt(QPointF point) const
{
    return Mercator::toGeo(viewport().toWorld(point));
}

QPointF TileMap::pointOf(GeoPoint place) const
{
    return viewport().pointOf(place);
}

MapMarker* TileMap::addMarker(GeoPoint place, const QImage& picture, MapMarker::Anchor anchor)
{
    auto* marker = new MapMarker(place, picture, anchor, this);
    // Placed at once, since the next layout may not come until the camera moves.
    marker->follow(viewport());
    m_markers.append(marker);
    return marker;
}

void TileMap::clearMarkers()
{
    // The caller may be handling a tap on one of them.
    for (MapMarker* marker : std::exchange(m_markers, {})) {
        // Without a parent it leaves the map at once, though it lives until the event loop deletes
        // it.
        marker->setParentItem(nullptr);
        marker->deleteLater();
    }
}

void TileMap::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !isVisible())
        interruptGesture();
}

void TileMap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    layOut();
}

void TileMap::mousePressEvent(QMouseEvent* event)
{
    m_gestures.update({{mouseFinger, event->position()}});
}

void TileMap::mouseMoveEvent(QMouseEvent* event)
{
    if (m_gestures.fingers().contains(mouseFinger))
        m_gestures.update({{mouseFinger, event->position()}});
}

void TileMap::mouseReleaseEvent(QMouseEvent*)
{
    m_gestures.update({});
}

void TileMap::mouseUngrabEvent()
{
    // An ungrab can also follow an ordinary release. The finger is gone by then, and interrupting
    // would stop the slide that the release began.
    if (m_gestures.fingers().contains(mouseFinger))
        interruptGesture();
}

void TileMap::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        return interruptGesture();

    // Starts from the fingers already known, so one that this event does not mention stays down.
    MapGestures::Fingers fingers = m_gestures.fingers();
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Released)
            fingers.remove(point.id());
        else
            fingers.insert(point.id(), point.position());
    }
    m_gestures.update(fingers);
}

void TileMap::touchUngrabEvent()
{
    if (touchCount() > 0)
        interruptGesture();
}

// The centre stays put, so that a pin standing there keeps its place.
void TileMap::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() == 0)
        return;
    emit wheelTurned();
    // One notch is 120 deltas and adds 0.5; a touchpad's 60 adds 0.25.
    setZoom(m_zoom + zoomPerWheelNotch * event->angleDelta().y() / int(QWheelEvent::DefaultDeltasPerStep));
}

MapViewport TileMap::viewport() const
{
    // The lower bound keeps the world's width above zero, as toWorld divides by it. With 256 and
    // zoom 2 the world is 1024 wide.
    return {m_center, std::max(m_tileSize, 1.0) * std::exp2(m_zoom), size()};
}

void TileMap::moveCamera(QPointF center, double zoom)
{
    // One infinite or NaN term spoils the sum, so a single test covers all three. A NaN would pass
    // through the clamp below and stay in the camera.
    if (!std::isfinite(center.x() + center.y() + zoom))
        return;
    center = Mercator::normalised(center);
    zoom = std::clamp(zoom, minZoom, maxZoom);
    // A camera that stays put emits nothing, so a handler that sets the same position again does
    // not loop.
    if (center == m_center && zoom == m_zoom)
        return;
    m_center = center;
    m_zoom = zoom;
    layOut();
    emit cameraChanged();
}

void TileMap::layOut()
{
    const MapViewport view = viewport();
    m_tiles->cover(view, m_source);
    for (MapMarker* marker : std::as_const(m_markers))
        marker->follow(view);
    m_attribution->setPosition(
        {attributionMargin, height() - m_bottomInset - attributionMargin - m_attribution->height()});
}

void TileMap::readProvider()
{
    m_source = m_provider ? m_provider->source() : TileSource();
    m_attribution->display(m_source.attribution, m_provider && m_provider->isNight());
    layOut();
}

void TileMap::beginGesture()
{
    // This also halts a slide under way, so a finger catches the moving map.
    if (m_inertia)
        m_slide.grab();
    m_tiles->retryFailed();
    emit pressed();
}

void TileMap::followGesture(QPointF from, QPointF to, double magnification)
{
    // Only a single finger feeds the slide, so a pinch adds no speed to it.
    if (touchCount() == 1)
        m_slide.drag(to - from);

    // Clamped before the width is scaled, so that at a zoom limit the map still follows the
    // fingers without drifting.
    const double zoom = std::clamp(m_zoom + std::log2(magnification), minZoom, maxZoom);
    MapViewport view = viewport();
    const QPointF held = view.toWorld(from);
    view.worldWidth *= std::exp2(zoom - m_zoom);
    // Brings the world point that was under `from` to lie under `to`. Doubling a world 1000 wide
    // about a point 100 units right of the centre: the point is 0.1 away, the new scale puts 100
    // units at 0.05, so the centre moves by 0.05 and the point stays 100 units off.
    moveCamera(m_center + held - view.toWorld(to), zoom);
}

void TileMap::endGesture()
{
    // Comes before the signal, so that a listener to released() can already ask isSliding().
    m_slide.letGo();
    emit released();
}

void TileMap::interruptGesture()
{
    // Stopped rather than let go, so a drag cut short does not slide on.
    m_slide.stop();
    m_gestures.cancel();
}

void TileMap::tapMarkerAt(QPointF point)
{
    // Searched from the back, because later markers lie on top and the uppermost taker gets the
    // tap.
    const auto marker = std::find_if(m_markers.crbegin(), m_markers.crend(),
                                     [point](const MapMarker* candidate) { return candidate->takesTapAt(point); });
    if (marker != m_markers.crend())
        emit(*marker)->tapped(*marker);
}
