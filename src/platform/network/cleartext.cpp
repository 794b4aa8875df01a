/*
 * Decides by scheme and host which addresses and redirects the app may use.
 */
#include "platform/network/cleartext.h"

#include "platform/network/http_messages.h"

#include <QHostAddress>
#include <QUrl>

bool isLoopback(const QString& host)
{
    if (host.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isPermittedWebAddress(const QUrl& url)
{
    return isWebAddress(url) && (url.scheme() == "https" || isLoopback(url.host()));
}

// From https even a redirect to plain http on localhost is refused, though that address is
// permitted by itself.
bool isPermittedRedirect(const QUrl& from, const QUrl& to)
{
    return isPermittedWebAddress(to) && (from.scheme() != "https" || to.scheme() == "https");
}
