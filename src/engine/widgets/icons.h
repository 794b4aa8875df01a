#pragma once

#include <QColor>
#include <QImage>

/// The icon font. Icons go by their Material Design names ("shopping_cart").
namespace icons {

inline constexpr char family[] = "Material Icons";

/// The icon drawn `pixels` wide and high. An unknown name is reported and drawn empty.
QImage draw(const QString& name, int pixels, const QColor& color);
/// The character that a label's sprite tag stands for; empty for an unknown sprite.
QString forSprite(const QString& sprite);

} // namespace icons
