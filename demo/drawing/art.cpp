/*
 * Converts a picture's recipe from its written description, and to and from a file name.
 */
#include "demo/drawing/art.h"

namespace demo {

Art Art::fromDescription(const QString& description)
{
    const QStringList words = description.split(' ');
    return {words.value(0), words.value(1).toInt(), words.mid(2)};
}

Art Art::fromFileName(const QString& name)
{
    const QStringList parts = name.section('.', 0, 0).split('/');
    // Brings the hue into 0 to 359, so 384 becomes 24.
    Art art{parts.value(0), int(parts.value(1).toUInt() % 360)};
    // Splitting yields at least one part, so the emoji list never ends up empty.
    for (const QString& digits : parts.value(2).split('-')) {
        const char32_t code = digits.toUInt(nullptr, 16);
        art.emoji.append(QString::fromUcs4(&code, 1));
    }
    return art;
}

QString Art::fileName() const
{
    QStringList codes;
    // Only a symbol's first code point goes into the name: 🍔 becomes 1f354.
    for (const QString& symbol : emoji)
        codes.append(QString::number(symbol.toUcs4().value(0), 16));
    const bool isTransparent = style == "icon" || style == "round";
    return QString("%1/%2/%3.%4").arg(style, QString::number(hue), codes.join('-'), isTransparent ? "png" : "jpg");
}

} // namespace demo
