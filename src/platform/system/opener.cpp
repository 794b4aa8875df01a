#include "platform/system/opener.h"

#include "engine/log.h"

#include <QDesktopServices>
#include <QRegularExpression>

void DesktopOpener::open(const QString& address)
{
    // The address stays out of the log: a payment link or a bot link holds a secret.
    const std::optional<QUrl> url = externalUrl(address);
    if (!url || !QDesktopServices::openUrl(*url))
        qCInfo(appLog, "A link could not be opened");
}

std::optional<QUrl> DesktopOpener::externalUrl(const QString& address)
{
    QString text = address.trimmed();
    if (text.startsWith("tel:", Qt::CaseInsensitive)) {
        // After "tel://" the number would be taken for a host name.
        static const QRegularExpression notDialled("[^+0-9]");
        text.remove(notDialled);
        return text.isEmpty() ? std::nullopt : std::optional(QUrl("tel:" + text));
    }
    const QUrl url(text);
    if (!url.isValid() || url.isRelative() || url.isLocalFile())
        return std::nullopt;
    return url;
}
