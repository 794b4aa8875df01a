/*
 * Keeps a picture on its place on the map: follow turns the place into a point of the viewport,
 * and setPlace repeats that with the viewport last given.
 */
#include "platform/map/map_marker.h"

#include "platform/map/picture_nodes.h"

#include <QMetaMethod>

MapMarker::MapMarker(GeoPoint place, QImage picture, Anchor anchor, QQuickItem* parent)
    : QQuickItem(parent), m_place(place), m_picture(std::move(picture))
{
    setFlag(ItemHasContents, !m_picture.isNull());
    setSize(m_picture.size());
    // The origin serves as the anchor too: it is the point that follow puts on the place and about
    // which the item turns.
    setTransformOrigin(anchor == Anchor::Center ? Center : Bottom);
}

void MapMarker::setPlace(GeoPoint place)
{
    m_place = place;
    follow(m_viewport);
}

void MapMarker::follow(const MapViewport& viewport)
{
    m_viewport = viewport;
    const QPointF point = viewport.pointOf(m_place);
    // Close in, a far place lies further off than the renderers' integers reach.
    constexpr double margin = 1024;
    const bool inView = point.x() > -margin && point.x() < viewport.size.width() + margin && point.y() > -margin &&
                        point.y() < viewport.size.height() + margin;
    setVisible(inView);
    // A picture of 40 by 60 anchored at Bottom has its origin at (20, 60), so for the point (200,
    // 300) it is put at (180, 240).
    if (inView)
        setPosition(point - transformOriginPoint());
}

bool MapMarker::takesTapAt(QPointF mapPoint) const
{
    // A marker whose tapped signal has no connection takes no taps. The point is mapped into the
    // item first, so a turned marker is tested as it is drawn.
    return isVisible() && isSignalConnected(QMetaMethod::fromSignal(&MapMarker::tapped)) &&
           contains(mapFromItem(parentItem(), mapPoint));
}

QSGNode* MapMarker::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    return PictureNodes::update(oldNode, *window(), {{m_picture, m_picture.rect(), boundingRect()}});
}
