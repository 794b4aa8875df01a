/*
 * Carries one picture or video from its address to its target. `start` chooses between the file on
 * disk, a download and a failure already known; a picture is then decoded by a worker and handed
 * to `deliver`, while a video only has its file address reported. Runs end in `finish`, by way of
 * `error` when something went wrong. A callback may call `Abort`, so a step stops when `report`
 * returns false.
 */
#include "foundation/toolkit/pictures/picture_loader.h"

#include "engine/log.h"
#include "engine/scene/scene.h"
#include "foundation/toolkit/pictures/picture_cache.h"
#include "foundation/toolkit/pictures/picture_fitting.h"

#include <QFileInfo>

namespace {

// Seconds between the end action and the loader's deletion.
constexpr double lifeAfterFinish = 0.5;

QString nameOf(Imvoro::RendererType type)
{
    // The names must keep the order of the enum, whose values index them.
    return QStringList{"none", "uiImage", "texture", "video", "renderer"}.value(int(type));
}

/// Whether the server answered, so that asking again in this run would only bring the same answer.
bool isForTheRun(HttpFailure failure)
{
    return failure == HttpFailure::Status || failure == HttpFailure::Redirect || failure == HttpFailure::BadRequest ||
           failure == HttpFailure::Cleartext;
}

QString tooLarge(qint64 largest)
{
    return QString("The file is larger than %1 bytes and is not kept.").arg(largest);
}

void logRemoval(bool removed, const QString& line)
{
    qCInfo(appLog).noquote() << "[Imvoro]" << (removed ? line : "Error while removing cached file");
}

} // namespace

Imvoro::Imvoro(QObject* owner) : QObject(owner), m_cache(&PictureCache::instance()) {}

Imvoro::~Imvoro()
{
    // The cache belongs to the scene and may be gone before this loader. The callbacks given to a
    // download hold `this`, so the loader has to leave it before it dies.
    if (m_cache)
        m_cache->downloads().leave(this);
}

Imvoro& Imvoro::get(QObject* owner)
{
    // The owner deletes a loader that is never started; otherwise it goes after `finish` or
    // `Abort`.
    return *new Imvoro(owner);
}

void Imvoro::ClearCache(const QString& url)
{
    logRemoval(PictureCache::instance().remove(PictureCache::fileName(url)), "Cached file has been cleared: " + url);
}

void Imvoro::ClearAllCachedFiles()
{
    logRemoval(PictureCache::instance().removeAll(), "All Imvoro cached files has been cleared.");
}

Imvoro& Imvoro::into(Picture* rawImage)
{
    m_target = rawImage;
    // The frame is the parent, because `deliver` resizes the picture itself to cover that parent.
    m_frame = rawImage ? rawImage->parentNode() : nullptr;
    return set(m_type, RendererType::uiImage);
}

Imvoro& Imvoro::into(Renderer renderer)
{
    m_target = renderer.surface;
    m_frame = renderer.surface;
    return set(m_type, RendererType::renderer);
}

Imvoro& Imvoro::start(bool isReload)
{
    const std::optional<QString> address = PictureCache::normalise(loadURL());
    if (!address) {
        error(m_url ? "Url is not correct." : "Url has not been set. Use 'load' funtion to set image url.");
        return *this;
    }
    // From here `loadURL` returns the normalised address, the one the file name is made from.
    m_url = address;
    m_fileName = PictureCache::fileName(*address);
    if (m_type == RendererType::video)
        m_fileName += PictureCache::extension(*address);

    log("Start Working.");
    if (m_target && !m_loadingPlaceholder.isNull())
        m_target->setTexture(m_loadingPlaceholder);
    if (!report(m_onStart))
        return *this;

    if (m_cache->isRefused(path())) {
        error(tooLarge(largestFile()), false);
        return *this;
    }
    // Earlier versions kept files of any size.
    if (QFileInfo(path()).size() > largestFile())
        m_cache->remove(m_fileName);
    // A running download is joined even if a file exists, since that file is about to be replaced.
    // An earlier failure matters only when a new download would be needed: without a reload, a
    // file on disk is still shown.
    const bool isUnderWay = m_cache->downloads().isUnderWay(path());
    if (!isUnderWay && (isReload || !QFile::exists(path())) && m_cache->hasFailed(path()))
        error("Failed earlier in this run: " + m_fileName, false);
    else if (isReload || isUnderWay || !QFile::exists(path()))
        download();
    else
        loadCachedFile();
    return *this;
}

void Imvoro::Abort()
{
    m_aborted = true;
    // A fade cut short would leave the picture half transparent. For this type the final opacity
    // is known to be 1.
    if (m_target && m_type == RendererType::uiImage && m_fade.isRunning())
        m_target->setOpacity(1);
    m_fade.stop();
    m_decoder.cancel();
    // This is the only strong reference, so the worker's weak one expires and a decode still
    // waiting its turn returns an empty picture.
    m_stillWanted.reset();
    m_cache->downloads().leave(this);
    // `Abort` may be called from one of the loader's own callbacks, so the object must outlive
    // this call.
    deleteLater();
}

void Imvoro::download()
{
    log("Download started. " + m_fileName);
    // The percentage is cut, not rounded: 0.999 reports 99. `loadCachedFile` reports 100 itself,
    // also for a file that needed no download.
    const auto progressed = [this](double share) { report(m_onProgress, int(share * 100)); };
    const auto finished = [this](const HttpAnswer& answer) {
        if (answer.ok) {
            loadCachedFile();
        } else if (answer.failure == HttpFailure::TooLarge) {
            // The next `start` for this file then stops at `isRefused` without a download.
            m_cache->refuse(path());
            error(tooLarge(largestFile()), false);
        } else if (answer.failure == HttpFailure::Disk && !answer.body.isEmpty() && m_type != RendererType::video) {
            // A video is delivered as the address of a file, so it cannot be shown from memory.
            decodeUnstored(answer.body);
        } else {
            m_cache->fail(path(), isForTheRun(answer.failure));
            error("Error while downloading the image : " + answer.errorText);
        }
    };
    m_cache->downloads().join(QUrl(loadURL()), path(), largestFile(), {this, progressed, finished});
}

void Imvoro::loadCachedFile()
{
    if (!report(m_onDownloaded) || !report(m_onProgress, 100))
        return;
    // Checked after the callbacks, which may have removed the file.
    if (!QFile::exists(path()))
        error(QString("Loading image file has been failed. RendererType: %1 path:%2").arg(nameOf(m_type), path()));
    else if (m_type != RendererType::video)
        decode();
    else if (report(m_onLoadedVideo, "file://" + path()))
        finish();
}

void Imvoro::decode()
{
    log("Start loading image.");
    // Nodes belong to the main thread, so the frame is measured before the worker runs.
    const QSize frame = shownPixels(m_frame);
    m_stillWanted = std::make_shared<bool>();
    // The job copies what it needs and does not use `this`; only the second function, which takes
    // the result, does.
    m_decoder.run(
        [path = path(), frame, wanted = std::weak_ptr(m_stillWanted)] {
            return PictureCache::share(path, frame, [&] {
                // In a flung list most pictures are given up before their turn comes.
                return wanted.expired() ? DecodedPicture() : decodePicture(path, frame);
            });
        },
        [this](const DecodedPicture& picture) { deliver(picture); });
}

void Imvoro::decodeUnstored(const QByteArray& file)
{
    log("The file could not be stored, and is shown from memory. " + m_fileName);
    if (!report(m_onProgress, 100))
        return;
    const QSize frame = shownPixels(m_frame);
    m_stillWanted = std::make_shared<bool>();
    m_decoder.run(
        [file, path = path(), frame, wanted = std::weak_ptr(m_stillWanted)] {
            // The copy is kept under the path the file would have had, so `recall` can find it
            // with nothing on disk.
            return PictureCache::share(
                path, frame, [&] { return wanted.expired() ? DecodedPicture() : decodePicture(file, frame); });
        },
        [this](const DecodedPicture& picture) { deliver(picture); });
}

// Also takes the error placeholder, which therefore reaches `withLoadedAction` and fades in as a
// picture would.
void Imvoro::deliver(const DecodedPicture& picture)
{
    // A bad picture counts as a failure only when there is a target; without one the caller simply
    // receives it.
    if (picture.image.isNull() || (m_target && picture.isBad())) {
        // Kept, it would be read again at the next start only to fail again.
        m_cache->remove(m_fileName);
        m_cache->fail(path(), true);
    }
    if (picture.image.isNull()) {
        error("Null texture loaded " + m_fileName);
        return;
    }
    m_wasReduced = picture.isReduced();
    const bool isRawImage = m_type == RendererType::uiImage;
    if (m_target)
        m_target->setTexture(picture.image);
    if (m_target && isRawImage && m_target->parentItem())
        fitPicture(*m_target, *m_target, m_target->parentItem()->size(), Qt::KeepAspectRatioByExpanding);
    if ((isRawImage || m_type == RendererType::texture) && !report(m_onLoaded, picture.image))
        return;

    // A bad picture is already on the target by now, and `error` puts the placeholder over it if
    // there is one.
    if (m_target && picture.isBad()) {
        error(isRawImage ? "Bad texture loaded" : "Bad texture loaded " + m_fileName);
    } else if (m_target && m_fadeTime > 0) {
        // A raw image fades up to full opacity, a renderer's surface to the opacity it has at this
        // moment.
        m_fade = scene().scheduler().add(this, fadeIn(isRawImage ? 1 : m_target->opacity()));
        scene().scheduler().resume(m_fade);
    } else {
        finish();
    }
}

Routine Imvoro::fadeIn(double targetOpacity)
{
    const double start = scene().clock().time();
    while (m_target) {
        // With a fade time of 2 and a target opacity of 0.8, half a second gives a share of 0.25
        // and an opacity of 0.2. The cap makes the last share exactly 1, which the test below
        // needs.
        const double share = std::min(1.0, (scene().clock().time() - start) / m_fadeTime);
        m_target->setOpacity(share * targetOpacity);
        if (share == 1)
            break;
        co_await nextFrame();
    }
    finish();
}

void Imvoro::error(const QString& message, bool asksForReload)
{
    log("Error : " + message);
    // The error comes before the request to reload, and either callback may abort the loader, in
    // which case no placeholder is shown.
    if (!report(m_onError, message) || (asksForReload && !report(m_onNeedReload)))
        return;
    // Taken, so that a placeholder that is itself bad is not tried for ever.
    const QImage placeholder = std::exchange(m_errorPlaceholder, {});
    if (placeholder.isNull())
        finish();
    else
        deliver({placeholder, placeholder.size()});
}

void Imvoro::finish()
{
    log("Operation has been finished.");
    // The name is empty after a wrong address, and removing an empty name means the whole folder,
    // as in `removeAll`.
    if (!m_cached && !m_fileName.isEmpty() && !m_cache->remove(m_fileName))
        log("Error while removing cached file: " + m_fileName);
    if (report(m_onEnd))
        scene().scheduler().add(this, waitSeconds(lifeAfterFinish), [this] { deleteLater(); });
}

qint64 Imvoro::largestFile() const
{
    return m_type == RendererType::video ? PictureCache::largestVideo : PictureCache::largestPicture;
}

void Imvoro::log(const QString& line) const
{
    if (m_enableLog)
        qCInfo(appLog).noquote() << "[Imvoro]" << line;
}

QString Imvoro::path() const
{
    return m_cache->path(m_fileName);
}
