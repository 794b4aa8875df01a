#include "platform/system/phone_number.h"

#include <QRegularExpression>

QString phoneNumber::dialled(const QString& text)
{
    // The shortest service numbers have three digits, and no number has more than fifteen.
    constexpr int fewestDigits = 3;
    constexpr int mostDigits = 15;
    static const QRegularExpression written(QStringLiteral(u"^\\+?[0-9 \u00A0()\\-\u2010\u2011\u2013]+$"));
    static const QRegularExpression notDialled("[^+0-9]");
    const QString number = text.trimmed();
    if (!written.match(number).hasMatch())
        return {};
    QString digits = number;
    digits.remove(notDialled);
    const qsizetype count = digits.size() - (digits.startsWith('+') ? 1 : 0);
    return count >= fewestDigits && count <= mostDigits ? digits : QString();
}
