/*
 * Turns numbers into text and back, and fills text patterns. Money and bonus texts build on
 * numberText, whose empty result for a non-finite number passes through them. Patterns with
 * numbered places go through the same single pass as those with names.
 */
#include "foundation/text/formats.h"

#include "engine/text/localisation.h"

QString numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    // Keeps -0 from showing its sign.
    const QString text = QString::number(value == 0 ? 0 : value, 'g', 15);
    if (!text.contains('e'))
        return text;
    // A customer reads digits, not an exponent: the same 15 significant digits, written out.
    const int magnitude = int(std::floor(std::log10(std::abs(value))));
    QString written = QString::number(value, 'f', std::max(0, 14 - magnitude));
    // Only zeros after a point may go: 1e15 is written without decimals and must keep its own.
    if (written.contains('.')) {
        while (written.endsWith('0'))
            written.chop(1);
        if (written.endsWith('.'))
            written.chop(1);
    }
    return written;
}

double parseNumber(const QString& text, double fallback)
{
    bool isNumber = false;
    const double number = QString(text).replace(',', '.').toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : fallback;
}

double roundToEven(double value, int decimals)
{
    const double scale = std::pow(10, decimals);
    return std::nearbyint(value * scale) / scale;
}

QString currencySign()
{
    return localised("Currency", "₽");
}

namespace {
/// A sign after no number would stand alone.
QString withSign(const QString& number, const QString& sign)
{
    return number.isEmpty() ? number : number + sign;
}
} // namespace

QString moneyText(double amount)
{
    return withSign(numberText(amount), currencySign());
}

QString bonusText(double points)
{
    return withSign(numberText(points), bonusSign);
}

QString bonusBalanceText(double points, const QColor& color)
{
    const QString number = numberText(roundToEven(points, 2));
    return number.isEmpty() ? number : coloured(number, color) + bonusSign;
}

QString coloured(const QString& text, const QColor& color)
{
    // Alpha comes last here, unlike in QColor's own ARGB names: opaque red is #FF0000FF.
    return QString::asprintf("<color=#%02X%02X%02X%02X>", color.red(), color.green(), color.blue(), color.alpha()) +
           text + "</color>";
}

QString filled(const QString& pattern, const QHash<QString, QString>& values)
{
    static const QRegularExpression placeholder(R"(\{(\w+)\})");
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        text += pattern.mid(done, match.capturedStart() - done);
        // An unknown name stays as it was, braces included. Values go only into the result, which
        // is not searched again.
        text += values.value(match.captured(1), match.captured());
        done = match.capturedEnd();
    }
    return text + pattern.mid(done);
}

QString formatted(const QString& pattern, const QStringList& values)
{
    QHash<QString, QString> numbered;
    for (const QString& value : values)
        numbered.insert(QString::number(numbered.size()), value);
    return filled(pattern, numbered);
}

QString GetDeclension(int number, const QString& nominativ, const QString& genetiv, const QString& plural)
{
    const int lastTwo = number % 100;
    const int last = lastTwo % 10;
    // The teens go first, or 11 would pass for a 1: 111 takes the plural, 121 the nominativ.
    if (lastTwo >= 11 && lastTwo <= 19)
        return plural;
    return last == 1 ? nominativ : last >= 2 && last <= 4 ? genetiv : plural;
}
