#pragma once

#include "engine/time/pending_work.h"
#include "platform/map/tile_source.h"

#include <QCache>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

#include <chrono>

/// Downloads the tiles that a map wants, decodes them off the main thread and keeps the most recently used.
class TileCache : public QObject {
    Q_OBJECT
public:
    /// A download ends after `silence` without a byte, and after four times that in all.
    explicit TileCache(qsizetype capacityInBytes = 48 << 20,
                       std::chrono::milliseconds silence = std::chrono::seconds(15));
    ~TileCache() override;

    /// Another source empties the cache.
    void setSource(const TileSource& source);
    const TileSource& source() const { return m_source; }

    /// Replaces the wanted tiles, most urgent first. Downloads of any others are given up.
    void want(const QList<TileId>& tiles);
    /// A tile that failed is not asked for again until this is called or it has left the view.
    void retryFailed();
    /// Null unless the tile is here.
    QImage find(TileId tile) const;

signals:
    void tileArrived();

private:
    void scheduleDownloads();
    void updateDownloads();
    void download(TileId tile);
    void abandon(TileId tile);
    void decode(TileId tile, const QByteArray& bytes);
    void store(TileId tile, const QImage& picture);

    struct Load {
        QPointer<QNetworkReply> reply;
        PendingWork work;
    };

    TileSource m_source;
    QCache<TileId, QImage> m_pictures;
    QList<TileId> m_wanted;
    QSet<TileId> m_attempted; ///< Wanted tiles already asked for, whatever came of it.
    QHash<TileId, std::shared_ptr<Load>> m_loads;
    std::optional<PendingWork> m_scheduled;
    std::unique_ptr<QNetworkAccessManager> m_network; ///< Made at first use: many runs never show a map.
    QThreadPool m_decoders;
    std::chrono::milliseconds m_silence;
};
