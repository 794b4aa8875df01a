/*
 * Starts two loaders on the first frame, one for each surface, which run independently and delete
 * themselves when done.
 */
#include "foundation/toolkit/pictures/picture_examples.h"

#include "foundation/toolkit/pictures/picture_loader.h"

namespace {
QImage pictureAt(const QString& path)
{
    return path.isEmpty() ? QImage() : QImage(path);
}
} // namespace

void TextureExamlpe::onFirstFrame()
{
    load(imgUrl1, cube1, 2);
    // A fade time of 0 shows the picture without a fade.
    load(imgUrl2, cube2, 0);
}

void TextureExamlpe::load(const QString& url, Picture* surface, double fadeTime)
{
    Imvoro::get(this)
        .load(url)
        .into(Imvoro::Renderer{surface})
        .setLoadingPlaceholder(pictureAt(loadingSpr))
        .setErrorPlaceholder(pictureAt(errorSpr))
        .setFadeTime(fadeTime)
        .setCached(false)
        .start(false);
}
