#pragma once

#include "demo/drawing/art.h"

#include <QImage>
#include <QJsonObject>

namespace demo {

class Canvas;

/// A null image if the style is unknown.
QImage drawArt(const Art& art);
/// Paints the art's subject, without a background, `radius` around `centre`.
void paintSubject(Canvas& canvas, const Art& art, QPointF centre, double radius);

/// `lettering` is a language, or "bare" for a picture without words.
QImage drawSlide(const QJsonObject& slide, const QString& lettering);
QImage drawStoryCover(const QJsonObject& bundle, const QString& lettering);

/// A null image if there is no such tile.
QImage drawMapTile(bool isNight, int zoom, int x, int y);

} // namespace demo
