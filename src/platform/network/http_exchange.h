#pragma once

#include "engine/time/pending_work.h"
#include "platform/network/http_messages.h"

#include <QObject>

#include <chrono>
#include <optional>

/// Carries one request through its redirects to an answer, then deletes itself.
///
/// Every hop has a connection of its own. When a kept-alive connection breaks, nobody can tell a server that closed
/// it before the request from one that took the order and then failed, so a form could only be lost or sent twice.
class HttpExchange : public QObject {
    Q_OBJECT
public:
    HttpExchange(HttpRequest request, std::chrono::milliseconds timeLimit, QObject* parent);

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
    std::optional<PendingWork> m_pending{std::in_place};
};
