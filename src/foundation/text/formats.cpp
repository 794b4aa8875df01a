#include "foundation/text/formats.h"

#include "engine/text/localisation.h"

QString numberText(double value)
{
    // Keeps -0 from showing its sign.
    return QString::number(value == 0 ? 0 : value, 'g', 15);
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

QString moneyText(double amount)
{
    return numberText(amount) + currencySign();
}

QString bonusText(double points)
{
    return numberText(points) + bonusSign;
}

QString bonusBalanceText(double points, const QColor& color)
{
    return coloured(numberText(roundToEven(points, 2)), color) + bonusSign;
}

QString coloured(const QString& text, const QColor& color)
{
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
    if (lastTwo >= 11 && lastTwo <= 19)
        return plural;
    return last == 1 ? nominativ : last >= 2 && last <= 4 ? genetiv : plural;
}
