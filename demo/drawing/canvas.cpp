/*
 * Wraps a QPainter on a transparent image and adds gradients, soft ellipses, emoji and wrapped
 * text. Between strokes the painter has no pen, so shapes get no outline; code that sets a pen has
 * to put Qt::NoPen back. finish() ends the painting and returns the image, so it comes last.
 */
#include "demo/drawing/canvas.h"

#include <mutex>

namespace demo {
namespace {

/// The font holds bitmaps of one size; scaling them as images looks better than letting the font do it.
QImage glyph(const QString& symbol)
{
    static std::mutex mutex;
    static QHash<QString, QImage> glyphs;
    // Held while drawing too, so that two threads never fill the same entry; the returned QImage
    // is a cheap shared copy.
    const std::lock_guard lock(mutex);
    QImage& image = glyphs[symbol];
    if (image.isNull()) {
        image = QImage(136, 136, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QFont font("Noto Color Emoji");
        font.setPixelSize(109);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, symbol);
    }
    return image;
}

} // namespace

Canvas::Canvas(int width, int height) : m_image(width, height, QImage::Format_ARGB32_Premultiplied)
{
    // A new QImage holds arbitrary pixels until it is filled.
    m_image.fill(Qt::transparent);
    m_painter.begin(&m_image);
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    m_painter.setPen(Qt::NoPen);
}

QImage Canvas::finish()
{
    m_painter.end();
    return m_image;
}

void Canvas::fillGradient(const QColor& from, const QColor& to)
{
    // The line ends at 60 % of the width, which makes the gradient steeper than the diagonal;
    // beyond its end the second colour simply continues.
    QLinearGradient gradient(0, 0, m_image.width() * 0.6, m_image.height());
    gradient.setStops({{0, from}, {1, to}});
    m_painter.fillRect(m_image.rect(), gradient);
}

void Canvas::disc(QPointF centre, double radius, const QBrush& brush)
{
    m_painter.setBrush(brush);
    m_painter.drawEllipse(centre, radius, radius);
}

void Canvas::haze(QPointF centre, QSizeF radii, QColor colour)
{
    QRadialGradient gradient({0, 0}, 1);
    // Read before the loop overwrites it: an alpha of 0.5 gives 0.5, 0.4, 0.125 and 0 at the four
    // stops.
    const float opacity = colour.alphaF();
    for (const auto& [at, share] : {std::pair{0.0, 1.0F}, {0.55, 0.8F}, {0.8, 0.25F}, {1.0, 0.0F}}) {
        colour.setAlphaF(opacity * share);
        gradient.setColorAt(at, colour);
    }
    m_painter.save();
    m_painter.translate(centre);
    // Stretches the unit circle and its gradient together into an ellipse.
    m_painter.scale(radii.width(), radii.height());
    disc({0, 0}, 1, gradient);
    m_painter.restore();
}

void Canvas::emoji(const QString& symbol, QPointF centre, double size, double degrees)
{
    const QImage image = glyph(symbol).scaledToWidth(qRound(size), Qt::SmoothTransformation);
    m_painter.save();
    m_painter.translate(centre);
    m_painter.rotate(degrees);
    m_painter.drawImage(QPointF(-size / 2, -size / 2), image);
    m_painter.restore();
}

double Canvas::text(const QString& text, const QRectF& box, int size, QFont::Weight weight, const QColor& colour)
{
    QRectF drawn;
    m_painter.setFont(interFont(size, weight));
    m_painter.setPen(colour);
    m_painter.drawText(box, Qt::TextWordWrap, text, &drawn);
    m_painter.setPen(Qt::NoPen);
    return drawn.bottom();
}

QColor tone(int hue, double saturation, double lightness)
{
    // Accepts hues down to -360: -6 becomes 354.
    return QColor::fromHslF(float((hue + 360) % 360) / 360, float(saturation), float(lightness));
}

QFont interFont(int size, QFont::Weight weight)
{
    QFont font("Inter");
    font.setPixelSize(size);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace demo
