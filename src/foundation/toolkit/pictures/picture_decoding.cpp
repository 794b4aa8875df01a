#include "foundation/toolkit/pictures/picture_decoding.h"

#include <QImageReader>

namespace {
/// A small file can claim any size; this many pixels take 128 MB.
constexpr qint64 mostPixels = 32 * 1024 * 1024;
} // namespace

DecodedPicture decodePicture(const QString& path, QSize frame)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isEmpty() || qint64(stored.width()) * stored.height() > mostPixels)
        return {};

    // A photo may be stored on its side, and is scaled before it is turned.
    const bool isOnItsSide = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize covering = stored.scaled(isOnItsSide ? frame.transposed() : frame, Qt::KeepAspectRatioByExpanding);
    if (!covering.isEmpty() && covering.width() < stored.width())
        reader.setScaledSize(covering);

    QImage image = reader.read();
    if (image.isNull())
        return {};
    // The renderer takes these two formats without converting.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return {image, isOnItsSide ? stored.transposed() : stored};
}
