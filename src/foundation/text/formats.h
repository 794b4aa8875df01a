#pragma once

#include <QColor>
#include <QHash>
#include <QStringList>

/// At most 15 significant digits, a decimal point, no trailing zeros and no exponent: for labels and for the wire.
/// What is not a finite number gives an empty text, and so do the texts below that are made of it.
QString numberText(double value);
/// Reads a number with a point or a comma; anything else gives the fallback.
double parseNumber(const QString& text, double fallback = 0);
/// Ties go to the even neighbour.
double roundToEven(double value, int decimals = 0);

QString currencySign();
/// The amount, directly followed by the currency sign.
QString moneyText(double amount);
/// Follows an amount of bonus points where money has its sign.
inline const QString bonusSign = QStringLiteral("<space=4><sprite name=\"Bonus\" tint=1>");
QString bonusText(double points);
/// A balance at two decimals in that colour, followed by the bonus sign.
QString bonusBalanceText(double points, const QColor& color);
/// Wraps the text in a colour tag.
QString coloured(const QString& text, const QColor& color);

/// Fills each {name} in one pass, so that a value cannot bring in another.
QString filled(const QString& pattern, const QHash<QString, QString>& values);
/// The same for {0}, {1}, …
QString formatted(const QString& pattern, const QStringList& values);
/// The Russian noun form for a count: 1 блюдо, 2 блюда, 5 блюд.
QString GetDeclension(int number, const QString& nominativ, const QString& genetiv, const QString& plural);
