#pragma once

#include <QImage>

/// A picture file as read for showing.
struct DecodedPicture {
    QImage image; ///< Null when the file is no picture, or too large.
    QSize fileSize;

    /// A picture of exactly this size stands for a broken one.
    bool isBad() const { return fileSize == QSize(8, 8); }
    bool isReduced() const { return image.size() != fileSize; }
};

/// Reads a picture no larger than it takes to cover `frame` pixels. Safe on any thread.
DecodedPicture decodePicture(const QString& path, QSize frame);
/// The same for a file held in memory.
DecodedPicture decodePicture(const QByteArray& bytes, QSize frame);
