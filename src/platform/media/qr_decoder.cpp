#include "platform/media/qr_decoder.h"

#include <ZXing/ReadBarcode.h>

QString decodeQrCode(const QImage& frame)
{
    if (frame.isNull())
        return {};
    const QImage pixels = frame.convertToFormat(QImage::Format_RGBX8888);
    const ZXing::ImageView view(pixels.constBits(), pixels.width(), pixels.height(), ZXing::ImageFormat::RGBX,
                                int(pixels.bytesPerLine()));

    // The next frame is a cheaper second chance than a harder search in this one.
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryRotate(false).setTryHarder(false);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}
