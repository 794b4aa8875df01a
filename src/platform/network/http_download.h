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
///
/// When the file cannot be written, a full disk say, the answer is kept in memory instead and a whole one comes with
/// the failure `Disk` as its body, so that it can still be shown.
class HttpDownload : public QObject {
    Q_OBJECT
public:
    /// The limit on silence; the whole download ends after `wholeInSilences` of it.
    HttpDownload(QNetworkAccessManager& network, const QUrl& url, const QString& path,
                 std::chrono::milliseconds timeLimit);

    /// Each byte of a trickle restarts the limit on silence, so the whole has one as well, counted in real time
    /// whatever the frames do: two and a half minutes for the usual 30 s, in which the largest video comes at 4 Mbit/s.
    static constexpr int wholeInSilences = 5;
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
    /// From now on the answer is kept in memory, the part already written included.
    void keepInMemory();
    HttpAnswer complete();
    void finish(const HttpAnswer& answer);

    QString m_path;
    QTemporaryFile m_partial;
    bool m_diskFailed = false;
    qint64 m_stored = 0;
    QByteArray m_unstored;
    bool m_isLost = false;
    QTimer m_silence;
    QTimer m_whole;
    QPointer<QNetworkReply> m_reply;
    std::optional<PendingWork> m_pending{std::in_place};
};
