#include "foundation/toolkit/pictures/picture_cache.h"

#include "engine/scene/scene.h"

#include <QCryptographicHash>

namespace {
constexpr qsizetype decodedBytes = 24 * 1024 * 1024;
/// The extension takes the query along, and a file name holds 255 bytes.
constexpr qsizetype longestExtension = 200;
} // namespace

PictureCache::PictureCache(HttpClient& http, const Files& files, QObject* parent)
    : QObject(parent), m_folder(files.path("imvoro")), m_downloads(http), m_decoded(decodedBytes)
{
    connect(&m_downloads, &SharedDownloads::replaced, this, [this](const QString& path) {
        forget(path);
        // The server can be reached again.
        for (auto failure = m_failed.begin(); failure != m_failed.end();)
            failure = failure.value() ? std::next(failure) : m_failed.erase(failure);
    });
}

void PictureCache::fail(const QString& path, bool isForTheRun)
{
    bool& holds = m_failed[path];
    holds = holds || isForTheRun;
}

PictureCache& PictureCache::instance()
{
    auto* cache = scene().findChild<PictureCache*>(QString(), Qt::FindDirectChildrenOnly);
    return cache ? *cache : *new PictureCache(service<HttpClient>(), service<Files>(), &scene());
}

std::optional<QString> PictureCache::normalise(const QString& address)
{
    QUrl url(address.trimmed());
    if (!isWebAddress(url))
        return std::nullopt;
    if (url.port() == (url.scheme() == "https" ? 443 : 80))
        url.setPort(-1);
    if (url.path().isEmpty())
        url.setPath("/");
    return url.toString(QUrl::FullyEncoded);
}

QString PictureCache::fileName(const QString& normalisedAddress)
{
    return QCryptographicHash::hash(normalisedAddress.toLatin1(), QCryptographicHash::Md5).toHex().toUpper();
}

QString PictureCache::extension(const QString& normalisedAddress)
{
    const qsizetype dot = normalisedAddress.lastIndexOf('.');
    if (dot <= normalisedAddress.lastIndexOf('/') || dot == normalisedAddress.size() - 1)
        return {};
    return normalisedAddress.mid(dot, longestExtension);
}

QString PictureCache::path(const QString& fileName) const
{
    return m_folder.path(fileName);
}

bool PictureCache::remove(const QString& fileName)
{
    forget(path(fileName));
    return m_folder.remove(fileName);
}

bool PictureCache::removeAll()
{
    m_decoded.clear();
    return m_folder.remove({});
}

std::optional<DecodedPicture> PictureCache::recall(const QString& path, QSize frame) const
{
    const DecodedPicture* picture = m_decoded.object({path, frame});
    return picture ? std::optional(*picture) : std::nullopt;
}

void PictureCache::remember(const QString& path, QSize frame, const DecodedPicture& picture)
{
    if (!picture.image.isNull() && !picture.isBad())
        m_decoded.insert({path, frame}, new DecodedPicture(picture), picture.image.sizeInBytes());
}

void PictureCache::forget(const QString& path)
{
    for (const Key& key : m_decoded.keys()) {
        if (key.first == path)
            m_decoded.remove(key);
    }
}
