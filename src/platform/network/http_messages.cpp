/*
 * Turns a finished reply into an outcome with a cause and a log text, and edits a request's
 * headers without regard to case. HttpAnswer::of looks at the size mark first, then the transport
 * error, then the status, and the first that fails decides the cause. Its failures go through
 * HttpAnswer::failed, which takes the text from describe, so that cause and text agree.
 */
#include "platform/network/http_messages.h"

#include "platform/network/http_limits.h"

#include <QNetworkReply>

#include <algorithm>

namespace {

// The predicate holds a reference to the name, so it must not outlive the caller's string.
auto named(const QString& name)
{
    return [name](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; };
}

QString describe(HttpFailure failure, int status)
{
    switch (failure) {
    case HttpFailure::None:
        break;
    case HttpFailure::BadRequest:
        return "not a well-formed request";
    case HttpFailure::NoConnection:
        return "no connection to the server";
    case HttpFailure::TimedOut:
        return "the server took too long";
    case HttpFailure::Untrusted:
        return "the secure connection failed";
    case HttpFailure::Interrupted:
        return "the connection broke before the answer";
    case HttpFailure::TooLarge:
        return "the answer is too large, or does not inflate within its ceiling";
    case HttpFailure::Redirect:
        return QString("a redirect that is not allowed, status %1").arg(status);
    case HttpFailure::Status:
        return QString("status %1").arg(status);
    case HttpFailure::Disk:
        return "the file could not be written";
    case HttpFailure::Cleartext:
        return "plain http to another host";
    }
    return {};
}

HttpFailure classify(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // a time limit ends a reply by aborting it
        return HttpFailure::TimedOut;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpFailure::Untrusted;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ProtocolFailure:
        return HttpFailure::Interrupted;
    // Qt's only content error: a compressed answer that inflates past its ceiling, or does not inflate at all.
    case QNetworkReply::UnknownContentError:
        return HttpFailure::TooLarge;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return HttpFailure::Redirect;
    default:
        return HttpFailure::NoConnection;
    }
}

} // namespace

void HttpRequest::setHeader(const QString& name, const QString& value)
{
    // Removing before appending leaves one entry of that name, at the end of the list.
    headers.removeIf(named(name));
    headers.append({name, value});
}

bool HttpRequest::hasHeader(const QString& name) const
{
    return std::ranges::any_of(headers, named(name));
}

HttpAnswer HttpAnswer::failed(HttpFailure failure, int status)
{
    return {.status = status, .errorText = describe(failure, status), .failure = failure};
}

HttpAnswer HttpAnswer::of(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An abort for size also shows as OperationCanceledError, which classify would report as a
    // time-out.
    if (wasTooLarge(reply))
        return failed(HttpFailure::TooLarge, status);
    // Qt sets an error for a 404 too; there the status says more, so it skips classify and ends as
    // Status. A 200 with RemoteHostClosedError ends as Interrupted.
    if (status < 400 && reply.error() != QNetworkReply::NoError)
        return failed(classify(reply.error()), status);
    if (status < 200 || status >= 300)
        return failed(HttpFailure::Status, status);
    return {.ok = true, .status = status};
}

bool isWebAddress(const QUrl& url)
{
    // QUrl lowercases the scheme, so "HTTPS" passes too; "http:/menu" has the right scheme but no
    // host.
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}
