#pragma once

#include "platform/map/projection.h"

#include <QImage>
#include <QQuickItem>

/// A picture pinned to a place, one unit to a pixel until the item's own `scale` says otherwise.
class MapMarker : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// The point of the picture that lies on the place, and about which it is scaled and turned.
    enum class Anchor { Center, BottomCenter };

    MapMarker(GeoPoint place, QImage picture, Anchor anchor, QQuickItem* parent);

    GeoPoint place() const { return m_place; }
    void setPlace(GeoPoint place);
    /// Clockwise, as a fraction of a full turn.
    void setTurn(double turn) { setRotation(turn * 360); }

    QVariant field(const QString& name) const { return m_fields.value(name); }
    void setField(const QString& name, const QVariant& value) { m_fields.insert(name, value); }

    /// The map calls this whenever its camera moves.
    void follow(const MapViewport& viewport);
    /// A marker whose taps nobody listens to leaves them to those beneath it.
    bool takesTapAt(QPointF mapPoint) const;

signals:
    void tapped(MapMarker* marker);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    GeoPoint m_place;
    QImage m_picture;
    QVariantHash m_fields;
    MapViewport m_viewport;
};
