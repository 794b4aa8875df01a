#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QUrl>

#include <optional>

/// One square of the world, which is 2^zoom tiles wide and high; (0, 0) is the north-west corner.
struct TileId {
    int zoom = 0;
    int x = 0;
    int y = 0;

    TileId ancestor(int levels) const { return {zoom - levels, x >> levels, y >> levels}; }
    bool operator==(const TileId&) const = default;
};

inline size_t qHash(const TileId& tile, size_t seed = 0)
{
    return qHashMulti(seed, tile.zoom, tile.x, tile.y);
}

/// Where the tiles of one look come from. Its addresses may carry a token, so they are never logged.
struct TileSource {
    QString addressTemplate; ///< Only {z}, {x} and {y} are left to fill in. Empty when there are no tiles.
    int maxZoom = 0;
    QString attribution;

    /// Reads the settings described in docs/map.md; none unless they make an http or https address for each tile.
    static std::optional<TileSource> fromSettings(const QJsonObject& settings, const QString& theme);

    QUrl address(TileId tile) const;
    bool operator==(const TileSource&) const = default;
};
