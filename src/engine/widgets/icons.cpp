/*
 * Draws icons by writing their names in the icon font, and maps sprite names to characters of that
 * font for use inside text.
 */
#include "engine/widgets/icons.h"

#include <QPainter>

QImage icons::draw(const QString& name, int pixels, const QColor& color)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and an unknown name returns the image as it is here.
    image.fill(Qt::transparent);
    QFont font(family);
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);

    // The font joins the letters of a name that it knows into one square glyph.
    if (QFontMetricsF(font).horizontalAdvance(name) > pixels * 1.5) {
        qWarning().noquote() << "No icon named" << name;
        return image;
    }
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(color);
    // The point is the start of the baseline, which therefore lies on the image's bottom edge.
    painter.drawText(QPointF(0, pixels), name);
    return image;
}

QString icons::forSprite(const QString& sprite)
{
    constexpr char16_t stars = 0xE8D0;
    return sprite == "Bonus" ? QString(QChar(stars)) : QString();
}
