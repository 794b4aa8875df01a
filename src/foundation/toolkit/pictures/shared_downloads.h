#pragma once

#include "platform/network/http_client.h"

#include <QUrl>

#include <list>

/// Downloads each file once for all who wait for it, and stops when the last of them has left.
class SharedDownloads : public QObject {
    Q_OBJECT
public:
    struct Waiter {
        const QObject* owner; ///< Must `leave` before it goes.
        std::function<void(double share)> progressed;
        std::function<void(const HttpAnswer&)> finished;
    };

    explicit SharedDownloads(HttpClient& http) : m_http(http) {}

    bool isUnderWay(const QString& path) const;
    /// The first to join sets the largest answer that is taken.
    void join(const QUrl& url, const QString& path, qint64 largest, Waiter waiter);
    void leave(const QObject* owner);

signals:
    /// Raised before the waiters hear of it.
    void replaced(const QString& path);

private:
    struct Entry {
        QUrl url;
        QString path;
        qint64 largest = 0;
        QList<Waiter> waiters;
        std::unique_ptr<HttpDownload> download;
    };

    void startWaitingSoon();
    void startWaiting();
    void reportProgress(const Entry& entry, double share);
    void finish(Entry& entry, const HttpAnswer& answer);

    HttpClient& m_http;
    std::list<Entry> m_entries;
    QList<Waiter> m_beingTold;
    bool m_startIsDue = false;
};
