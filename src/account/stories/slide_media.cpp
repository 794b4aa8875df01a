/*
 * Loads one slide's picture or clip, told apart by the ending of its address, and keeps the result
 * until DestroyTexture. While a load is under way m_loader is set, and another Load returns
 * without using its callbacks.
 */
#include "account/stories/slide_media.h"

#include "engine/log.h"

void StoriePicture::Load(QObject* owner, const QString& url, const std::function<void()>& arrived,
                         const std::function<void()>& failed)
{
    if (isLoaded())
        return arrived();
    if (m_loader)
        return;
    Imvoro& loader = Imvoro::get(owner).load(url).setFadeTime(0);
    m_loader = &loader;
    const bool isVideo = url.endsWith(".gif") || url.endsWith(".mp4") || url.endsWith(".mov");
    loader.withErrorAction([this, failed, isVideo](const QString& message) {
        qCWarning(appLog).noquote() << (isVideo ? "error video" : "error picture") << message;
        // Let go at once, so that coming back to the slide asks again.
        m_loader = nullptr;
        failed();
    });
    if (isVideo) {
        loader.into(QString()).withLoadedVideoAction([this, arrived](const QString& address) {
            clipPath = address.mid(QLatin1String("file://").size());
            arrived();
        });
    } else {
        loader.into(QImage()).withLoadedAction([this, arrived](const QImage& picture) {
            texture = picture;
            arrived();
        });
    }
    loader.start(false);
}

void StoriePicture::DestroyTexture()
{
    // m_loader is cleared before the abort, so whatever Abort sets off finds no load under way,
    // and the next Load starts afresh.
    if (const QPointer<Imvoro> loader = std::exchange(m_loader, nullptr))
        loader->Abort();
    texture = {};
    clipPath.clear();
}
