#include "platform/map/tile_layer.h"

#include <QtMath>

namespace {
/// The width at which a tile's lettering is meant to be read.
constexpr double naturalTileWidth = 256;

/// Columns in view run on past the date line; this is the tile that such a column shows.
TileId wrapped(TileId tile)
{
    // At zoom 2 the mask is 3, so column -1 becomes 3 and column 4 becomes 0.
    return {tile.zoom, tile.x & ((1 << tile.zoom) - 1), tile.y};
}
} // namespace

TileLayer::TileLayer(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&m_cache, &TileCache::tileArrived, this, &TileLayer::layOut);
}

void TileLayer::cover(const MapViewport& viewport, const TileSource& source)
{
    m_viewport = viewport;
    m_cache.setSource(source);
    setSize(viewport.size);
    layOut();
}

void TileLayer::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        layOut();
}

QSGNode* TileLayer::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    return PictureNodes::update(oldNode, *window(), m_patches);
}

void TileLayer::layOut()
{
    QList<TileId> wanted;
    QList<PicturePatch> patches;
    for (const TileId tile : tilesInView()) {
        wanted << wrapped(tile);
        patches << patchesFor(tile);
    }
    m_cache.want(wanted);
    if (patches != m_patches) {
        m_patches = patches;
        update();
    }
}

QList<TileId> TileLayer::tilesInView() const
{
    // An empty list also reaches the cache, so a hidden layer gives up its downloads.
    if (!isVisible() || size().isEmpty() || m_cache.source().addressTemplate.isEmpty())
        return {};

    // Rounding picks the zoom whose tiles come closest to their natural width: a world 1536 wide
    // is 6 tiles, log2 gives 2.58, and zoom 3 draws them 192 wide. Past maxZoom the deepest tiles
    // are stretched.
    const int zoom =
        std::clamp(qRound(std::log2(m_viewport.worldWidth / naturalTileWidth)), 0, m_cache.source().maxZoom);
    const int count = 1 << zoom;
    const QPointF first = m_viewport.toWorld({0, 0}) * count;
    const QPointF last = m_viewport.toWorld({width(), height()}) * count;

    QList<TileId> tiles;
    // Rows end at the poles, while columns run on because the world repeats sideways.
    for (int y = std::max(qFloor(first.y()), 0); y < std::min(qCeil(last.y()), count); ++y) {
        for (int x = qFloor(first.x()); x < qCeil(last.x()); ++x)
            tiles.append({zoom, x, y});
    }
    // Nearest to the middle comes first, and the cache starts its downloads in this order.
    std::ranges::stable_sort(
        tiles, {}, [this](TileId tile) { return (rectOf(tile).center() - boundingRect().center()).manhattanLength(); });
    return tiles;
}

QList<PicturePatch> TileLayer::patchesFor(TileId tile) const
{
    QList<PicturePatch> patches;
    for (int levels = 0; levels <= tile.zoom && patches.isEmpty(); ++levels) {
        const QImage picture = m_cache.find(wrapped(tile).ancestor(levels));
        if (picture.isNull())
            continue;
        // Two levels up, a picture of 256 pixels holds 4 by 4 tiles of 64. Tile (5, 2) is then
        // column 5 & 3 = 1 and row 2 & 3 = 2, cut out at (64, 128).
        const int parts = 1 << levels;
        const QSizeF part = QSizeF(picture.size()) / parts;
        const QPointF corner((tile.x & (parts - 1)) * part.width(), (tile.y & (parts - 1)) * part.height());
        patches.append({picture, {corner, part}, rectOf(tile)});
        if (levels == 0)
            return patches;
    }
    // After zooming out, the finer tiles are the ones at hand.
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Quarters 0 to 3 are top left, top right, bottom left and bottom right. They are appended
        // after a coarser picture and so drawn over it.
        const TileId child{tile.zoom + 1, tile.x * 2 + quarter % 2, tile.y * 2 + quarter / 2};
        if (const QImage picture = m_cache.find(wrapped(child)); !picture.isNull())
            patches.append({picture, picture.rect(), rectOf(child)});
    }
    return patches;
}

// Neighbours share whole-numbered edges, which keeps seams from showing.
QRectF TileLayer::rectOf(TileId tile) const
{
    const auto corner = [&](int x, int y) {
        const QPointF point = m_viewport.toView(QPointF(x, y) / (1 << tile.zoom));
        return QPointF(std::round(point.x()), std::round(point.y()));
    };
    return {corner(tile.x, tile.y), corner(tile.x + 1, tile.y + 1)};
}
