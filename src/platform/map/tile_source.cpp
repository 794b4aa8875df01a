/*
 * Builds a tile source from settings by filling in everything but the tile's own numbers, which
 * address() adds for each request.
 */
#include "platform/map/tile_source.h"

#include <algorithm>

namespace {
constexpr int usualMaxZoom = 18;
// Also keeps `1 << zoom` in the tile layer well within an int.
constexpr int deepestZoom = 22;
} // namespace

std::optional<TileSource> TileSource::fromSettings(const QJsonObject& settings, const QString& theme)
{
    QString text = settings["template"].toString();
    if (!text.contains("{z}") || !text.contains("{x}") || !text.contains("{y}"))
        return std::nullopt;

    // Encoding hides braces too, so a value cannot bring in another placeholder.
    text.replace("{theme}", theme);
    for (const QString field : {"account", "style", "token"})
        text.replace('{' + field + '}', QString::fromLatin1(QUrl::toPercentEncoding(settings[field].toString())));

    // A missing or non-numeric maxZoom gives 18, and 30 is cut to 22.
    const TileSource source{text, std::clamp(settings["maxZoom"].toInt(usualMaxZoom), 0, deepestZoom),
                            settings["attribution"].toString()};
    // Tried with a tile filled in, as the finished address is what must parse.
    const QUrl sample = source.address({});
    if (!sample.isValid() || sample.host().isEmpty() || (sample.scheme() != "http" && sample.scheme() != "https"))
        return std::nullopt;
    return source;
}

QUrl TileSource::address(TileId tile) const
{
    // Works on a copy, since replace() changes the string it is called on.
    return QString(addressTemplate)
        .replace("{z}", QString::number(tile.zoom))
        .replace("{x}", QString::number(tile.x))
        .replace("{y}", QString::number(tile.y));
}
