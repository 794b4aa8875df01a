#pragma once

#include "platform/map/picture_nodes.h"
#include "platform/map/projection.h"
#include "platform/map/tile_cache.h"

#include <QQuickItem>

/// Draws the tiles that cover a viewport, with coarser or finer ones standing in for those still missing.
class TileLayer : public QQuickItem {
public:
    explicit TileLayer(QQuickItem* parent);

    void cover(const MapViewport& viewport, const TileSource& source);
    void retryFailed() { m_cache.retryFailed(); }

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    void layOut();
    QList<TileId> tilesInView() const;
    QList<PicturePatch> patchesFor(TileId tile) const;
    QRectF rectOf(TileId tile) const;

    MapViewport m_viewport;
    TileCache m_cache;
    QList<PicturePatch> m_patches;
};
