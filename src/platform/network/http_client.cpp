/*
 * Gives each request an exchange of its own, while all downloads share one network manager.
 */
#include "platform/network/http_client.h"

#include "platform/network/http_exchange.h"

HttpClient::HttpClient(std::chrono::milliseconds timeLimit) : m_timeLimit(timeLimit) {}

void HttpClient::send(const HttpRequest& request, QObject* owner, std::function<void(const HttpAnswer&)> done)
{
    // The exchange deletes itself after its report; one still running when the client is destroyed
    // goes with its parent, m_exchanges.
    auto* exchange = new HttpExchange(request, m_timeLimit, &m_exchanges);
    if (owner && done)
        QObject::connect(exchange, &HttpExchange::finished, owner, std::move(done));
}

std::unique_ptr<HttpDownload> HttpClient::download(const QUrl& url, const QString& path)
{
    return std::make_unique<HttpDownload>(m_downloadNetwork, url, path, m_timeLimit);
}
