/*
 * Turns text into a black and white QR image, copying ZXing's bit matrix pixel by pixel.
 */
#pragma once

#include <QImage>
#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

/// A QR code of the text, to hold before a camera.
inline QImage qrPicture(const QString& text, int side = 300)
{
    const ZXing::BitMatrix code = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                      .setEncoding(ZXing::CharacterSet::UTF8)
                                      .encode(text.toStdWString(), side, side);
    // Sized from the matrix and not from side, because ZXing returns a larger one when the code
    // has more modules than side.
    QImage picture(code.width(), code.height(), QImage::Format_RGB32);
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x)
            picture.setPixelColor(x, y, code.get(x, y) ? Qt::black : Qt::white);
    }
    return picture;
}
