#pragma once

#include <QImage>
#include <QPainter>

namespace demo {

/// An image being painted, with the strokes that the demo's pictures share.
class Canvas {
public:
    Canvas(int width, int height);

    QPainter& painter() { return m_painter; }
    QImage finish();

    void fillGradient(const QColor& from, const QColor& to);
    void disc(QPointF centre, double radius, const QBrush& brush);
    /// An ellipse that fades from `colour` to nothing: a shadow or a glow.
    void haze(QPointF centre, QSizeF radii, QColor colour);
    void emoji(const QString& symbol, QPointF centre, double size, double degrees = 0);
    /// Wraps the text into the box and returns the bottom of what it drew.
    double text(const QString& text, const QRectF& box, int size, QFont::Weight weight, const QColor& colour);

private:
    QImage m_image;
    QPainter m_painter;
};

QColor tone(int hue, double saturation, double lightness);
QFont interFont(int size, QFont::Weight weight);

} // namespace demo
