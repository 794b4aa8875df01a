#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

class QNetworkReply;
class QUrl;

/// A GET, or a POST whose fields travel form-encoded in the order given.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    QString url;
    QList<std::pair<QString, QString>> form;
    QList<std::pair<QString, QString>> headers;

    /// Replaces a header of that name, in whatever case it was written.
    void setHeader(const QString& name, const QString& value);
    bool hasHeader(const QString& name) const;
};

/// Why a request has no usable answer.
enum class HttpFailure {
    None,
    BadRequest,
    NoConnection,
    TimedOut,
    Untrusted,
    Interrupted,
    TooLarge, ///< Or compressed, and it inflates past its ceiling or not at all: it cannot be read either way.
    Redirect,
    Status,
    Disk,
    Cleartext
};

/// The outcome of a request.
struct HttpAnswer {
    bool ok = false; ///< The whole answer arrived, with a 2xx status.
    int status = 0;  ///< 0 when the server did not answer.
    QByteArray body;
    QString errorText; ///< For the log: it never quotes the address, a header or a field.
    HttpFailure failure = HttpFailure::None;

    static HttpAnswer failed(HttpFailure failure, int status = 0);
    /// The outcome of a finished reply, without its body.
    static HttpAnswer of(const QNetworkReply& reply);
};

/// Whether this is a well-formed http or https address.
bool isWebAddress(const QUrl& url);
