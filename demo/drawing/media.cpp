/*
 * Turns a media path into bytes. Videos come straight from the data files. For other paths media
 * looks in a cache, and on a miss draw picks a painter from the parts of the path and encoded
 * packs the image as JPEG or PNG. A null image stands for an unknown path and ends as an empty
 * result.
 */
#include "demo/drawing/media.h"

#include "demo/core/content.h"
#include "demo/drawing/pictures.h"

#include <QBuffer>
#include <QCache>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <mutex>

namespace demo {
namespace {

QImage drawQrCode(const QString& text)
{
    constexpr int side = 480;
    const auto bits =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(3).encode(text.toStdWString(), side, side);
    // The size comes from the matrix, so the loops stay inside the image whatever size the encoder
    // returns.
    QImage image(bits.width(), bits.height(), QImage::Format_RGB32);
    for (int y = 0; y < bits.height(); ++y) {
        for (int x = 0; x < bits.width(); ++x)
            image.setPixel(x, y, bits.get(x, y) ? 0xFF000000 : 0xFFFFFFFF);
    }
    return image;
}

QImage drawStory(const QString& kind, const QString& lettering, int id)
{
    for (const QJsonObject& bundle : objects(content("stories").value("bundles"))) {
        if (kind == "cover" && bundle["id"] == id)
            return drawStoryCover(bundle, lettering);
        // Slides are looked up by id through the bundles in turn, so the first match wins if an id
        // occurs twice.
        if (const QJsonObject slide = withId(bundle["slides"], id); kind == "slide" && !slide.isEmpty())
            return drawSlide(slide, lettering);
    }
    return {};
}

QImage draw(const QString& path)
{
    // For "tiles/night/12/5/7.png" this leaves zoom 12, x 5 and y 7. A part that is absent or not
    // a number reads as 0.
    const QStringList parts = path.section('.', 0, 0).split('/');
    const QString kind = parts.value(1);
    const auto number = [&](int index) { return parts.value(index).toInt(); };
    if (parts.first() == "tiles" && (kind == "day" || kind == "night"))
        return drawMapTile(kind == "night", number(2), number(3), number(4));
    if (parts.first() != "pictures")
        return {};
    if (kind == "bill")
        return drawQrCode(content("cart").value("tableBill")["code"].toString());
    if (kind == "card")
        return drawQrCode(QString("TIFFIN-%1").arg(number(2), 8, 10, QChar('0')));
    if (kind == "slide" || kind == "cover")
        return drawStory(kind, parts.value(2), number(3));
    return drawArt(Art::fromFileName(path.section('/', 1)));
}

QByteArray encoded(const QImage& image, const QString& path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool isPhoto = path.endsWith(".jpg");
    // For a PNG a high quality only means light, quick compression.
    image.save(&buffer, isPhoto ? "JPEG" : "PNG", isPhoto ? 92 : 80);
    return buffer.data();
}

} // namespace

QByteArray media(const QString& path)
{
    if (path.startsWith("videos/"))
        return dataFile(path);

    static std::mutex mutex;
    static QCache<QString, QByteArray> cache(64 << 20);
    // The lock guards only the cache. It is released while drawing, so that a slow picture does
    // not hold up other threads.
    std::unique_lock lock(mutex);
    if (const QByteArray* known = cache.object(path))
        return *known;
    lock.unlock();

    const QImage image = draw(path);
    if (image.isNull())
        return {};
    const QByteArray bytes = encoded(image, path);
    lock.lock();
    // The cost is the size in bytes, which makes the limit 64 MiB. The cache owns this copy and
    // may drop it at any insert, hence the return of bytes itself.
    cache.insert(path, new QByteArray(bytes), bytes.size());
    return bytes;
}

} // namespace demo
