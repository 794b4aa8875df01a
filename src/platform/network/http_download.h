#pragma once

#include "engine/time/pending_work.h"
#include "platform/network/http_messages.h"

#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

/// Streams an answer into a file, which is replaced only by a whole, successful answer. Deleting it aborts it.
class HttpDownload : public QObject {
    Q_OBJECT
public:
    HttpDownload(QNetworkAccessManager& network, const QUrl& url, const QString& path,
                 std::chrono::milliseconds timeLimit);
    ~HttpDownload() override;

    /// An answer larger than this is aborted as it arrives, and leaves nothing on disk. At first it is `largestAnswer`.
    void limitSize(qint64 largest);

signals:
    /// From 0 to 1; not raised when the server does not tell the size.
    void progressed(double share);
    /// Raised once, from the event loop. A receiver may delete the download.
    void finished(const HttpAnswer& answer);

private:
    void followPermittedRedirects();
    void writeArrived();
    HttpAnswer complete();
    void finish(const HttpAnswer& answer);

    QString m_path;
    QTemporaryFile m_partial;
    bool m_diskFailed = false;
    QTimer m_silence;
    QPointer<QNetworkReply> m_reply;
    std::optional<PendingWork> m_pending{std::in_place};
};
