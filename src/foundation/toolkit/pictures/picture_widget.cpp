/*
 * Shows one of three views, the loading bar, the default object or the picture, for an address
 * that can change at any time. `Load` clears the old picture, looks for a decoded copy in memory
 * and only then starts a loader, whose callbacks switch the view and tell the owner. The previous
 * loader is aborted before another starts. A picture let go while hidden is loaded again when
 * shown, and one decoded too small for a grown frame is decoded again.
 */
#include "foundation/toolkit/pictures/picture_widget.h"

#include "engine/animation/animator.h"
#include "engine/widgets/shared_images.h"
#include "foundation/toolkit/pictures/picture_cache.h"
#include "foundation/toolkit/pictures/picture_fitting.h"
#include "foundation/toolkit/pictures/picture_loader.h"

namespace {
/// How long the frame keeps its size before the picture is decoded again for it.
constexpr double settlingTime = 0.15;
} // namespace

void LoadImage::onMade()
{
    m_isWired = true;
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(parentRect, resized, this, &LoadImage::sharpenSoon);
    // A binding sets the address before the references and sizes are there.
    if (!m_urlTarget.isEmpty())
        Load(QString(m_urlTarget));
}

void LoadImage::onHidden()
{
    // A texture handed in directly stays, since no address could bring it back.
    if (m_isGiven || m_urlTarget.isEmpty() || (!m_request && !targetRaw->hasTexture()))
        return;
    DisableImage();
    m_wasLetGo = true;
    SharedImages::instance().trim();
}

void LoadImage::onShown()
{
    // `Load` clears the mark too, so an address set while hidden is not loaded a second time here.
    if (std::exchange(m_wasLetGo, false))
        Load(QString(m_urlTarget));
}

void LoadImage::setUrl(const QString& url)
{
    if (m_isWired)
        Load(url);
    else
        m_urlTarget = url;
}

void LoadImage::Load(const QString& url, bool isReload)
{
    // The same address is ignored while its loader or picture is there. After a failure that left
    // neither, it is tried again.
    if (url == m_urlTarget && !url.isEmpty() && !isReload && (m_request || targetRaw->hasTexture()))
        return;
    DisableImage();
    m_wasLetGo = false;
    m_urlTarget = url;
    if (url.isEmpty()) {
        showOnly(defaultObject);
    } else if (isReload) {
        ++m_reloadCount;
        startLoader(true);
    } else if (!showRemembered()) {
        showOnly(loadingBar);
        startLoader(false);
    }
}

void LoadImage::Load(const QImage& texture)
{
    // These two marks keep `sharpenSoon` from replacing the given texture and `onHidden` from
    // dropping it.
    m_isReduced = false;
    m_isGiven = true;
    if (auto* animator = node()->component<Animator>())
        animator->SetTrigger("Open");
    else
        loadingBar->hide();
    defaultObject->hide();
    targetRaw->show();
    targetRaw->setTexture(texture);
    if (isFitToParent)
        FitToParent();
    tellOwner(texture);
}

void LoadImage::DisableImage()
{
    // The loader goes first, so that it cannot put a texture back after the clearing.
    abortLoader();
    m_isReduced = false;
    m_isGiven = false;
    if (targetRaw->hasTexture())
        targetRaw->setTexture({});
}

void LoadImage::FitToParent()
{
    fitPicture(*targetRaw, *rawRect, parentRect->size(),
               isRevertedFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
}

void LoadImage::FitToParentRepeat(int countFrames)
{
    // Two repeats never run at once; a count of 0 fits nothing.
    m_fitRoutine.stop();
    m_fitRoutine = startRoutine(FitRepeat(countFrames));
}

Routine LoadImage::FitRepeat(int countFrames)
{
    for (int frame = 0; frame < countFrames; ++frame) {
        FitToParent();
        co_await endOfFrame();
    }
}

/// Needs no loader, file or worker, so a pooled card that comes back never blinks.
bool LoadImage::showRemembered()
{
    const std::optional<QString> address = PictureCache::normalise(m_urlTarget);
    if (!address)
        return false;
    const PictureCache& cache = PictureCache::instance();
    // Path and frame must be formed just as the loader forms them, or the copy it kept would not
    // be found.
    const auto picture = cache.recall(cache.path(PictureCache::fileName(*address)), shownPixels(parentRect));
    if (!picture)
        return false;
    m_isReduced = picture->isReduced();
    targetRaw->setTexture(picture->image);
    // The loader fits the pictures it delivers; without one it has to be done here.
    fitPicture(*targetRaw, *targetRaw, targetRaw->parentItem()->size(), Qt::KeepAspectRatioByExpanding);
    showOnly(targetRaw);
    tellOwner(picture->image);
    return true;
}

void LoadImage::startLoader(bool isReload)
{
    // True when a sharper copy takes the place of a picture already up, in which case `arrived` is
    // not emitted again.
    const bool replacesPicture = targetRaw->hasTexture();
    // Set before `start`, which reports a wrong address before it returns; the callbacks need the
    // member to abort this loader.
    m_request = &Imvoro::get(this);
    m_request->load(m_urlTarget)
        .into(targetRaw)
        .shownIn(parentRect)
        .setFadeTime(0)
        .withLoadedAction([this, replacesPicture](const QImage& texture) {
            m_isReduced = m_request->wasReduced();
            showOnly(targetRaw);
            if (!replacesPicture)
                emit arrived();
            // The frame may have grown during the decoding. This relies on `m_isReduced` as set
            // just above.
            sharpenSoon();
            tellOwner(texture);
        })
        .withErrorAction([this](const QString&) {
            showOnly(defaultObject);
            tellOwner({});
        })
        .withTextureNeedReloadError([this] {
            // This aborts the loader that is calling, so it reports nothing more. Each reload
            // raises `m_reloadCount`, which bounds the attempts.
            DisableImage();
            if (m_reloadCount < MaxOnErrorReloadCount)
                Load(QString(m_urlTarget), true);
        })
        .start(isReload);
}

void LoadImage::abortLoader()
{
    // A pending sharpening would otherwise start a loader of its own later.
    m_sharpening.stop();
    if (const QPointer<Imvoro> request = std::exchange(m_request, nullptr))
        request->Abort();
}

void LoadImage::showOnly(const Node* view)
{
    for (Node* candidate : std::initializer_list<Node*>{loadingBar, defaultObject, targetRaw})
        candidate->setActive(candidate == view);
}

void LoadImage::tellOwner(const QImage& texture)
{
    if (OnLoadTexture)
        OnLoadTexture(texture);
}

/// A picture that was decoded for a smaller frame than it now has would be blurred.
void LoadImage::sharpenSoon()
{
    m_sharpening.stop();
    // A 200 by 100 picture in a frame now 300 by 150 falls short by 100 and 50 and is decoded
    // again; a single pixel is let pass.
    const QSize shortfall = shownPixels(parentRect) - targetRaw->texture().size();
    if (!m_isReduced || parentRect->size().isEmpty() || (shortfall.width() <= 1 && shortfall.height() <= 1))
        return;
    // Each resize restarts the wait, so a frame that grows steadily causes one decoding at its
    // end. Only the loader is aborted, and the old picture stays up until the sharper one comes.
    m_sharpening = after(settlingTime, [this] {
        abortLoader();
        startLoader(false);
    });
}
