#include "account/stories/slide_media.h"

#include "engine/log.h"

void StoriePicture::Load(QObject* owner, const QString& url, const std::function<void()>& arrived)
{
    if (isLoaded())
        return arrived();
    if (m_loader)
        return;
    Imvoro& loader = Imvoro::get(owner).load(url).setFadeTime(0);
    m_loader = &loader;
    if (url.endsWith(".gif") || url.endsWith(".mp4") || url.endsWith(".mov")) {
        loader.into(QString())
            .withLoadedVideoAction([this, arrived](const QString& address) {
                clipPath = address.mid(QLatin1String("file://").size());
                arrived();
            })
            .withErrorAction([](const QString& message) { qCWarning(appLog).noquote() << "error video" << message; });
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
    if (const QPointer<Imvoro> loader = std::exchange(m_loader, nullptr))
        loader->Abort();
    texture = {};
    clipPath.clear();
}
