/*
 * Checks a request, sends it, gathers the body as it arrives and then either follows a redirect or
 * reports the answer. A redirect rewrites m_request and goes back to send(), so each hop starts
 * from the same state with an empty body. The limit on silence begins anew with each hop, while
 * the timer for the whole runs on across them. Every outcome ends in finish().
 */
#include "platform/network/http_exchange.h"

#include "platform/network/cleartext.h"
#include "platform/network/http_limits.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace {

constexpr int maxRedirects = 8;

/// A body that cannot be rewound, which keeps Qt from sending it again when the connection drops.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : m_unread(std::move(bytes)) { QIODevice::open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    // The base class adds what it has already buffered, which m_unread no longer holds.
    qint64 bytesAvailable() const override { return m_unread.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 capacity) override
    {
        // On a sequential device 0 would mean that nothing is there yet; -1 tells that the end is
        // reached.
        if (m_unread.isEmpty())
            return -1;
        const qint64 count = std::min<qint64>(capacity, m_unread.size());
        std::copy_n(m_unread.constData(), count, data);
        m_unread.remove(0, count);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_unread;
};

// Encoding both parts keeps their own '&' and '=' apart from the separators: the field a with the
// value "b&c d" becomes a=b%26c%20d.
QByteArray encodeForm(const HttpRequest& request)
{
    QByteArrayList fields;
    for (const auto& [name, value] : request.form)
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return fields.join('&');
}

// A line break in a name or value would begin another header, so all characters below the space
// are refused, the tab included.
bool staysOnItsLine(const std::pair<QString, QString>& header)
{
    return std::ranges::none_of(header.first + header.second, [](QChar letter) { return letter < u' '; });
}

QNetworkReply* post(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& form)
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setHeader(QNetworkRequest::ContentLengthHeader, form.size());
    // Otherwise Qt would keep a copy of the body, which it could rewind. Unbuffered, a sequential
    // body has no length Qt can find out, so the header above must state it.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* body = new OneShotBody(form);
    QNetworkReply* reply = network.post(request, body);
    // The reply reads from the body while it is sending, so the body has to live as long as the
    // reply.
    body->setParent(reply);
    return reply;
}

} // namespace

bool isSameOrigin(const QUrl& a, const QUrl& b)
{
    // An https address without a port and one with port 443 both compare as 443.
    const int usualPort = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(usualPort) == b.port(usualPort);
}

HttpExchange::HttpExchange(HttpRequest request, std::chrono::milliseconds timeLimit, QObject* parent)
    : QObject(parent), m_request(std::move(request)), m_timeLimit(timeLimit)
{
    if (!isWebAddress(QUrl(m_request.url)) || !std::ranges::all_of(m_request.headers, staysOnItsLine))
        finish(HttpAnswer::failed(HttpFailure::BadRequest));
    else if (!isPermittedWebAddress(QUrl(m_request.url)))
        finish(HttpAnswer::failed(HttpFailure::Cleartext));
    else {
        m_whole.setSingleShot(true);
        // Aborted, the reply finishes as timed out.
        m_whole.callOnTimeout(this, [this] {
            if (m_reply)
                m_reply->abort();
        });
        m_whole.start(m_timeLimit * wholeInSilences);
        send();
    }
}

void HttpExchange::send()
{
    QNetworkRequest request{QUrl(m_request.url)};
    for (const auto& [name, value] : std::as_const(m_request.headers))
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    // This and the ban on HTTP/2, which would carry several requests over one connection, keep the
    // connection to a single request.
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Qt must not follow a redirect itself, as followRedirect() has to check the target and may
    // change the method.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(int(m_timeLimit.count()));

    // A new manager has no open connection to reuse. Those of earlier hops stay until the exchange
    // is deleted, at most nine in all.
    auto* network = new QNetworkAccessManager(this);
    QNetworkReply* reply = m_request.method == HttpRequest::Method::Post
                               ? post(*network, request, encodeForm(m_request))
                               : network->get(request);
    limitAnswerSize(*reply, largestAnswer);
    m_reply = reply;
    m_body.clear();
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        // The length is known to be within the limit by now; room for it spares copying a long answer as it grows,
        // and the bytes are read straight into that room.
        if (m_body.isEmpty())
            m_body.reserve(
                std::clamp<qint64>(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), 0, largestAnswer));
        const qsizetype had = m_body.size();
        const qint64 available = reply->bytesAvailable();
        // Grown by what is available, then cut to what was really read: with 1000 bytes held, 500
        // available and 300 read, the size goes to 1500 and back to 1300. A failed read returns -1
        // and counts as 0.
        m_body.resize(had + qsizetype(available));
        m_body.resize(had + qsizetype(std::max<qint64>(reply->read(m_body.data() + had, available), 0)));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { receive(*reply); });
}

void HttpExchange::receive(QNetworkReply& reply)
{
    HttpAnswer answer = HttpAnswer::of(reply);
    const QUrl target = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // A target may be relative, so it is resolved against the address that answered. The body of a
    // redirect is not used; send() clears it.
    if (!target.isEmpty()) {
        followRedirect(reply.url(), reply.url().resolved(target), answer.status);
        return;
    }
    if (reply.isOpen())
        m_body += reply.readAll();
    // A failed answer's part is let go of here too, not when the exchange ends.
    QByteArray body = std::exchange(m_body, {});
    if (reply.isOpen())
        answer.body = std::move(body);
    finish(answer);
}

void HttpExchange::followRedirect(const QUrl& from, const QUrl& to, int status)
{
    // Only these two ask for the form again; after any other the server has taken it.
    if (status != 307 && status != 308)
        m_request.method = HttpRequest::Method::Get;

    // Judged after the method may have changed: a form answered with 303 goes on as a GET and may
    // leave the origin unless it has an Authorization header, while one answered with 307 is still
    // a POST and must stay.
    const bool carriesSecrets = m_request.hasHeader("Authorization") || m_request.method == HttpRequest::Method::Post;
    // The count goes up before it is compared, so the eighth redirect is followed and the ninth
    // fails.
    if (++m_redirects > maxRedirects || !isPermittedRedirect(from, to) || (carriesSecrets && !isSameOrigin(from, to))) {
        finish(HttpAnswer::failed(HttpFailure::Redirect, status));
        return;
    }
    m_request.url = to.toString(QUrl::FullyEncoded);
    send();
}

void HttpExchange::finish(const HttpAnswer& answer)
{
    // Stopped first, so that the limit cannot run out between the outcome and its report.
    m_whole.stop();
    const auto report = [this, answer] {
        // The deletion waits for the event loop, so the object still exists while the receivers of
        // `finished` run.
        deleteLater();
        m_pending.reset();
        emit finished(answer);
    };
    // Queued because the constructor may already end up here, before anyone has been able to
    // connect to `finished`.
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}
