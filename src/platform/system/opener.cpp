#include "platform/system/opener.h"

#include "engine/log.h"
#include "platform/network/http_messages.h"
#include "platform/system/phone_number.h"

#include <QDesktopServices>
#include <QRegularExpression>

#include <algorithm>

namespace {

/// A mail program attaches whatever file such a field names. The text is decoded as often as it takes, and a field
/// hidden in an encoded address counts as well.
bool asksForAttachment(const QString& mail)
{
    QString decoded = mail;
    for (QString previous; decoded != previous;)
        decoded = QUrl::fromPercentEncoding((previous = decoded).toUtf8());
    static const QRegularExpression separators("[&;]");
    const QStringList fields = decoded.section('?', 1).split(separators);
    return std::ranges::any_of(
        fields, [](const QString& field) { return field.section('=', 0, 0).contains("attach", Qt::CaseInsensitive); });
}

} // namespace

// The address stays out of the log: a payment link or a bot link holds a secret.
bool DesktopOpener::open(const QString& address)
{
    const std::optional<QUrl> url = externalUrl(address);
    if (!url)
        qCInfo(appLog, "A link was refused: only web, phone and mail links are opened");
    else if (!QDesktopServices::openUrl(*url))
        qCInfo(appLog, "A link could not be opened");
    else
        return true;
    return false;
}

bool DesktopOpener::openAppLink(const QString& address)
{
    const QUrl url(address.trimmed());
    const bool opened = url.isValid() && !url.isRelative() && !url.isLocalFile() && QDesktopServices::openUrl(url);
    if (!opened)
        qCInfo(appLog, "An app's link could not be opened");
    return opened;
}

std::optional<QUrl> DesktopOpener::externalUrl(const QString& address)
{
    QString text = address.trimmed();
    const QString scheme = text.section(':', 0, 0).toLower();
    if (scheme == "tel") {
        // After "tel://" the number would be taken for a host name.
        static const QRegularExpression schemePart("^tel:(//)?", QRegularExpression::CaseInsensitiveOption);
        const QString number = phoneNumber::dialled(text.remove(schemePart));
        return number.isEmpty() ? std::nullopt : std::optional(QUrl("tel:" + number));
    }
    const QUrl url(text);
    if (scheme == "mailto" && url.isValid() && !asksForAttachment(text))
        return url;
    if ((scheme == "http" || scheme == "https") && isWebAddress(url))
        return url;
    return std::nullopt;
}
