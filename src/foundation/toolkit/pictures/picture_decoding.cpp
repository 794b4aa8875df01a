#include "foundation/toolkit/pictures/picture_decoding.h"

#include <QBuffer>
#include <QImageReader>

namespace {
/// A small file can claim any size; this many pixels take 128 MB.
constexpr qint64 mostPixels = 32 * 1024 * 1024;

DecodedPicture decode(QImageReader& reader, QSize frame)
{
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

} // namespace

DecodedPicture decodePicture(const QString& path, QSize frame)
{
    QImageReader reader(path);
    return decode(reader, frame);
}

DecodedPicture decodePicture(const QByteArray& bytes, QSize frame)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return decode(reader, frame);
}
