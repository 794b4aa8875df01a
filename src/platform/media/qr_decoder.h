#pragma once

#include <QImage>
#include <QString>

/// The text of the QR code in a camera frame; empty when there is none. Safe on any thread.
QString decodeQrCode(const QImage& frame);
