#pragma once

#include <QString>

/// A phone number as a server writes one: digits, after a plus where there is one, with blanks, dashes and brackets
/// between them. The digits of any other text would make a number that nobody wrote, so only these are dialled.
namespace phoneNumber {

/// The number as the dialler takes it, its digits after the plus; empty when the text is not a phone number.
QString dialled(const QString& text);
inline bool isDialable(const QString& text)
{
    return !dialled(text).isEmpty();
}

} // namespace phoneNumber
