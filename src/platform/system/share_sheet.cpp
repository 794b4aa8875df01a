/*
 * Shares by replacing the clipboard's text, and so always reports Copied.
 */
#include "platform/system/share_sheet.h"

#include <QClipboard>
#include <QGuiApplication>

ShareSheet::Outcome DesktopShareSheet::share(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    return Outcome::Copied;
}
