#include "foundation/toolkit/pictures/picture_examples.h"

#include "foundation/toolkit/pictures/picture_loader.h"

void TextureExamlpe::onFirstFrame()
{
    load(imgUrl1, cube1, 2);
    load(imgUrl2, cube2, 0);
}

void TextureExamlpe::load(const QString& url, Picture* surface, double fadeTime)
{
    Imvoro::get(this)
        .load(url)
        .into(Imvoro::Renderer{surface})
        .setLoadingPlaceholder(QImage(loadingSpr))
        .setErrorPlaceholder(QImage(errorSpr))
        .setFadeTime(fadeTime)
        .setCached(false)
        .start(false);
}
