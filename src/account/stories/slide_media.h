#pragma once

#include "foundation/toolkit/pictures/picture_loader.h"

/// The picture or the cached video file of one slide.
class StoriePicture {
public:
    StoriePicture() = default;
    StoriePicture(const StoriePicture&) = delete;
    StoriePicture& operator=(const StoriePicture&) = delete;
    ~StoriePicture() { DestroyTexture(); }

    /// `arrived` runs once the media is there, at once if it already is; `failed` when it cannot be had, as the
    /// download failed or what came is no picture. A failed download is tried again by the next call.
    void Load(QObject* owner, const QString& url, const std::function<void()>& arrived,
              const std::function<void()>& failed);
    /// Lets go of the media, and of a download that is under way.
    void DestroyTexture();

    bool isLoaded() const { return !texture.isNull() || !clipPath.isEmpty(); }

    QImage texture;
    QString clipPath;

private:
    QPointer<Imvoro> m_loader;
};
