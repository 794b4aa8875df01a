#pragma once

#include "platform/network/http_download.h"
#include "platform/network/http_messages.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <functional>
#include <memory>

/// Sends requests and downloads files. The two share no connection, so slow pictures never hold up an order.
class HttpClient {
public:
    /// A transfer fails when the server has been silent for `timeLimit`; a request also when it has taken
    /// `HttpExchange::wholeInSilences` times as long in all.
    explicit HttpClient(std::chrono::milliseconds timeLimit = std::chrono::seconds(30));

    /// How long a server may be silent before its request fails.
    std::chrono::milliseconds timeLimit() const { return m_timeLimit; }

    /// A POST reaches the server at most once. `done` runs from the event loop; when the owner is gone it is dropped,
    /// but the request goes on.
    void send(const HttpRequest& request, QObject* owner, std::function<void(const HttpAnswer&)> done);

    [[nodiscard]] std::unique_ptr<HttpDownload> download(const QUrl& url, const QString& path);

private:
    std::chrono::milliseconds m_timeLimit;
    QObject m_exchanges;
    QNetworkAccessManager m_downloadNetwork;
};
