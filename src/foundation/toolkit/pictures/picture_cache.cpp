/*
 * Maps a web address to one file in one folder, and that file at a given frame size to one decoded
 * copy in `SharedImages`. An address goes through `normalise`, `fileName` and `path`; `recall`
 * then looks for a decoded copy, and `share` makes and keeps one. Failures are noted by path,
 * apart from both, and those that do not hold for the run are dropped when a download replaces a
 * file.
 */
#include "foundation/toolkit/pictures/picture_cache.h"

#include "engine/scene/scene.h"
#include "engine/widgets/shared_images.h"

#include <QCryptographicHash>

namespace {
// "a.png" at 300 by 200 gives "a.png|300x200". `forget` relies on the bar coming right after the
// whole path.
QString keyOf(const QString& path, QSize frame)
{
    return QString("%1|%2x%3").arg(path).arg(frame.width()).arg(frame.height());
}
/// The extension takes the query along, and a file name holds 255 bytes.
constexpr qsizetype longestExtension = 200;
} // namespace

PictureCache::PictureCache(HttpClient& http, const Files& files, QObject* parent)
    : QObject(parent), m_folder(files.path("imvoro")), m_downloads(http)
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
    // A new path starts as false, so a passing failure is noted too. Once true, the mark stays
    // true whatever is reported later.
    bool& holds = m_failed[path];
    holds = holds || isForTheRun;
}

PictureCache& PictureCache::instance()
{
    // The cache is a child of the scene, so it ends with it and another scene gets its own.
    auto* cache = scene().findChild<PictureCache*>(QString(), Qt::FindDirectChildrenOnly);
    return cache ? *cache : *new PictureCache(service<HttpClient>(), service<Files>(), &scene());
}

std::optional<QString> PictureCache::normalise(const QString& address)
{
    QUrl url(address.trimmed());
    if (!isWebAddress(url))
        return std::nullopt;
    // Port 443 on https and 80 on http are dropped, so that an address with or without them gives
    // one file name.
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
    // A dot before the last slash belongs to the host or a folder: "/v1.2/clip" has no extension,
    // while "/clip.mp4?a=1" gives ".mp4?a=1".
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
    // Otherwise `recall` would still find a picture whose file is gone.
    forget(path(fileName));
    return m_folder.remove(fileName);
}

bool PictureCache::removeAll()
{
    const QString folder = m_folder.path({});
    SharedImages::instance().forget([&folder](const QString& key) { return key.startsWith(folder); });
    return m_folder.remove({});
}

std::optional<DecodedPicture> PictureCache::recall(const QString& path, QSize frame) const
{
    const auto known = SharedImages::instance().find(keyOf(path, frame));
    return known.image.isNull() ? std::nullopt : std::optional(DecodedPicture{known.image, known.fullSize});
}

DecodedPicture PictureCache::share(const QString& path, QSize frame, const std::function<DecodedPicture()>& decode)
{
    SharedImages& images = SharedImages::instance();
    const QString key = keyOf(path, frame);
    // Two threads may both miss here and both decode, so the copy returned at the end is the one
    // `SharedImages` kept, not `made`.
    if (const auto known = images.find(key); !known.image.isNull())
        return {known.image, known.fullSize};
    const DecodedPicture made = decode();
    if (made.isBad())
        return made;
    const auto kept = images.share(key, {made.image, made.fileSize});
    return {kept.image, kept.fullSize};
}

void PictureCache::forget(const QString& path)
{
    // With the bar, forgetting "a" leaves the copies of "a.mp4" alone.
    const QString prefix = path + '|';
    SharedImages::instance().forget([&prefix](const QString& key) { return key.startsWith(prefix); });
}
