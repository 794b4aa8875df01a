#pragma once

#include "platform/map/map_gestures.h"
#include "platform/map/map_marker.h"
#include "platform/map/map_provider.h"
#include "platform/map/map_slide.h"

#include <QPointer>

class MapAttribution;
class TileLayer;

/// A map that can be dragged, pinched and zoomed with the wheel. It is transparent where no tile has arrived.
class TileMap : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MapProvider* provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY cameraChanged)
    /// The width of the whole world at zoom 0. Halving it shows at each zoom what the one before would.
    Q_PROPERTY(double tileSize MEMBER m_tileSize NOTIFY layoutChanged)
    /// Lifts the attribution clear of whatever covers the bottom of the map.
    Q_PROPERTY(double bottomInset MEMBER m_bottomInset NOTIFY layoutChanged)
    /// Whether the map slides on after a flick; off for an owner that moves it on by itself.
    Q_PROPERTY(bool inertia MEMBER m_inertia)
public:
    static constexpr double minZoom = 2;
    static constexpr double maxZoom = 21;

    explicit TileMap(QQuickItem* parent = nullptr);

    MapProvider* provider() const { return m_provider; }
    void setProvider(MapProvider* provider);

    GeoPoint center() const { return Mercator::toGeo(m_center); }
    /// Also ends a slide, as does `setTilePosition`.
    void setCenter(GeoPoint place);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    /// The centre in tiles of the given zoom.
    QPointF tilePosition(int zoom) const;
    void setTilePosition(QPointF position, int zoom);

    /// Both take or give a point in the item's own units.
    GeoPoint placeAt(QPointF point) const;
    QPointF pointOf(GeoPoint place) const;

    /// The map owns the marker. Later ones lie on top.
    MapMarker* addMarker(GeoPoint place, const QImage& picture, MapMarker::Anchor anchor);
    void clearMarkers();
    const QList<MapMarker*>& markers() const { return m_markers; }

    /// The fingers on the map; a held mouse button counts as one.
    int touchCount() const { return int(m_gestures.fingers().size()); }
    bool isSliding() const { return m_slide.isSliding(); }

signals:
    /// The first finger came down.
    void pressed();
    /// The last finger was lifted or taken away.
    void released();
    void wheelTurned();
    void cameraChanged();
    void providerChanged();
    void layoutChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    MapViewport viewport() const;
    void moveCamera(QPointF center, double zoom);
    void layOut();
    void readProvider();
    void beginGesture();
    void followGesture(QPointF from, QPointF to, double magnification);
    void endGesture();
    void interruptGesture();
    void tapMarkerAt(QPointF point);

    QPointer<MapProvider> m_provider;
    TileSource m_source;
    QPointF m_center{0.5, 0.5};
    double m_zoom = minZoom;
    double m_tileSize = 256;
    double m_bottomInset = 0;
    bool m_inertia = true;
    TileLayer* m_tiles;
    MapAttribution* m_attribution;
    QList<MapMarker*> m_markers;
    MapGestures m_gestures;
    MapSlide m_slide;
};
