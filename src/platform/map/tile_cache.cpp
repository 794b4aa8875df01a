/*
 * Keeps the downloads in step with the list of wanted tiles. A change to that list queues one
 * updateDownloads, which abandons loads no longer wanted and starts the missing ones. Bytes then
 * go to a worker thread for decoding, and the picture comes back to the cache's own thread to be
 * stored and announced. A tile's entry in m_loads lives through all of this, and removing it is
 * what cancels the work.
 */
#include "platform/map/tile_cache.h"

#include "platform/network/cleartext.h"

#include <QNetworkReply>
#include <QTimer>

namespace {
constexpr qint64 largestDownload = 4 << 20;
} // namespace

TileCache::TileCache(qsizetype capacityInBytes, std::chrono::milliseconds silence)
    : m_pictures(capacityInBytes), m_silence(silence)
{
    m_decoders.setMaxThreadCount(2);
}

TileCache::~TileCache()
{
    setSource({});
    // Jobs not yet begun are dropped and running ones waited for, as each uses `this` to hand back
    // its picture.
    m_decoders.clear();
    m_decoders.waitForDone();
}

void TileCache::setSource(const TileSource& source)
{
    if (source == m_source)
        return;
    m_source = source;
    for (const TileId tile : m_loads.keys())
        abandon(tile);
    m_pictures.clear();
    m_attempted.clear();
    // Emptied so that the next want() counts as a change even when it names the same tiles.
    m_wanted.clear();
}

void TileCache::want(const QList<TileId>& tiles)
{
    if (tiles == m_wanted)
        return;
    m_wanted = tiles;
    scheduleDownloads();
}

void TileCache::retryFailed()
{
    m_attempted.clear();
    scheduleDownloads();
}

QImage TileCache::find(TileId tile) const
{
    // The lookup also marks the tile as recently used, so tiles on show are the last to be
    // evicted.
    const QImage* picture = m_pictures.object(tile);
    return picture ? *picture : QImage();
}

// A camera often moves in several calls (centre, then zoom); only where it ends up is worth downloading.
void TileCache::scheduleDownloads()
{
    if (m_scheduled)
        return;
    m_scheduled.emplace();
    QMetaObject::invokeMethod(this, &TileCache::updateDownloads, Qt::QueuedConnection);
}

void TileCache::updateDownloads()
{
    for (const TileId tile : m_loads.keys()) {
        if (!m_wanted.contains(tile))
            abandon(tile);
    }
    for (const TileId tile : std::as_const(m_wanted)) {
        if (!m_pictures.contains(tile) && !m_loads.contains(tile) && !m_attempted.contains(tile))
            download(tile);
    }
    // Set only now, because the loop needs the old set to tell new tiles from those already tried.
    m_attempted = QSet(m_wanted.cbegin(), m_wanted.cend());
    m_scheduled.reset();
}

void TileCache::download(TileId tile)
{
    if (!isPermittedWebAddress(m_source.address(tile)))
        return;
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_network->setAutoDeleteReplies(true);
        m_network->setTransferTimeout(int(m_silence.count()));
    }
    QNetworkRequest request(m_source.address(tile));
    // Qt would follow a redirect from this machine to plain http anywhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = m_network->get(request);
    m_loads.insert(tile, std::make_shared<Load>(reply));
    // A server that trickles a byte now and then would otherwise hold the map's connections for ever.
    QTimer::singleShot(4 * m_silence, reply, &QNetworkReply::abort);

    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
        if (isPermittedRedirect(reply->url(), to))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });

    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > largestDownload)
            reply->abort();
    });
    // On success the load stays listed while its bytes are decoded, which keeps the tile from
    // being asked for twice.
    connect(reply, &QNetworkReply::finished, this, [this, tile, reply] {
        if (reply->error() == QNetworkReply::NoError)
            decode(tile, reply->readAll());
        else
            m_loads.remove(tile);
    });
}

void TileCache::abandon(TileId tile)
{
    // The reply may be gone already while its bytes are being decoded; taking the load out is then
    // enough. Otherwise the handler is disconnected first, since abort() makes the reply finish.
    if (const auto load = m_loads.take(tile); load && load->reply) {
        load->reply->disconnect(this);
        load->reply->abort();
    }
}

void TileCache::decode(TileId tile, const QByteArray& bytes)
{
    // The weak pointer expires once the load is abandoned, so a late picture from an earlier
    // source is not stored under the same tile.
    m_decoders.start([this, tile, bytes, load = std::weak_ptr(m_loads.value(tile))] {
        QImage picture = QImage::fromData(bytes);
        picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        QMetaObject::invokeMethod(this, [this, tile, picture, load] {
            if (!load.expired())
                store(tile, picture);
        });
    });
}

void TileCache::store(TileId tile, const QImage& picture)
{
    // An undecodable picture is null and ends the load without a signal. The cache owns the copy
    // it is given, and refuses and deletes one larger than its whole capacity.
    m_loads.remove(tile);
    if (!picture.isNull() && m_pictures.insert(tile, new QImage(picture), picture.sizeInBytes()))
        emit tileArrived();
}
