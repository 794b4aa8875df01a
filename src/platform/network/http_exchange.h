#pragma once

#include "engine/time/pending_work.h"
#include "platform/network/http_messages.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <optional>

/// Whether two addresses are of one origin: one scheme, one host and one port, its usual port written out or not.
bool isSameOrigin(const QUrl& a, const QUrl& b);

/// Carries one request through its redirects to an answer, then deletes itself.
///
/// Every hop has a connection of its own. When a kept-alive connection breaks, nobody can tell a server that closed
/// it before the request from one that took the order and then failed, so a form could only be lost or sent twice.
class HttpExchange : public QObject {
    Q_OBJECT
public:
    /// The limit on silence; the whole exchange, redirects included, ends after `wholeInSilences` of it.
    HttpExchange(HttpRequest request, std::chrono::milliseconds timeLimit, QObject* parent);

    /// Each byte of a trickle restarts the limit on silence, so the whole has one as well: two minutes for the usual
    /// 30 s, in which even the largest answer comes at 4 Mbit/s.
    static constexpr int wholeInSilences = 4;

signals:
    /// Raised once, from the event loop.
    void finished(const HttpAnswer& answer);

private:
    void send();
    void receive(QNetworkReply& reply);
    void followRedirect(const QUrl& from, const QUrl& to, int status);
    void finish(const HttpAnswer& answer);

    HttpRequest m_request;
    std::chrono::milliseconds m_timeLimit;
    int m_redirects = 0;
    QPointer<QNetworkReply> m_reply;
    /// What has come of the answer so far, taken as it arrives: copying a long one in one go at its end would hold up
    /// whoever waits for it.
    QByteArray m_body;
    QTimer m_whole;
    std::optional<PendingWork> m_pending{std::in_place};
};
