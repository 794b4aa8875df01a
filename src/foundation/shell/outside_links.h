#pragma once

#include <QString>

/// Hands a web, phone or mail link to the device. Where nothing on it takes the link, the customer is told so rather
/// than left tapping a button that does nothing. Returns whether it was opened.
bool openOutsideLink(const QString& address);
