#include "platform/network/http_download.h"

#include "platform/network/cleartext.h"
#include "platform/network/http_limits.h"
#include "platform/storage/files.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <filesystem>

namespace {
constexpr qint64 readAhead = 1 << 20;
} // namespace

HttpDownload::HttpDownload(QNetworkAccessManager& network, const QUrl& url, const QString& path,
                           std::chrono::milliseconds timeLimit)
    : m_path(path), m_partial(path + ".XXXXXX.part")
{
    if (!isWebAddress(url) || !isPermittedWebAddress(url)) {
        finish(HttpAnswer::failed(isWebAddress(url) ? HttpFailure::Cleartext : HttpFailure::BadRequest));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    m_reply = network.get(request);
    // What arrives is written out as it comes, so the network's thread need read no further ahead: a server that
    // sends without end would otherwise fill the memory before the size check on this thread stops it.
    m_reply->setReadBufferSize(readAhead);
    limitSize(largestAnswer);
    followPermittedRedirects();

    // Qt's own time limit would also count the wait behind other downloads.
    m_silence.setSingleShot(true);
    m_silence.setInterval(timeLimit);
    connect(&m_silence, &QTimer::timeout, m_reply, &QNetworkReply::abort);
    for (auto signOfLife : {&QNetworkReply::socketStartedConnecting, &QNetworkReply::requestSent})
        connect(m_reply, signOfLife, &m_silence, qOverload<>(&QTimer::start));
    m_whole.setSingleShot(true);
    connect(&m_whole, &QTimer::timeout, m_reply, &QNetworkReply::abort);
    m_whole.start(timeLimit * wholeInSilences);

    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_silence.start();
        writeArrived();
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total > 0)
            emit progressed(std::min(1.0, double(received) / double(total)));
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] { finish(complete()); });
}

HttpDownload::~HttpDownload()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
}

void HttpDownload::limitSize(qint64 largest)
{
    if (m_reply)
        limitAnswerSize(*m_reply, largest);
}

// Qt follows the redirects of a download, but only those that a request of its own could make.
void HttpDownload::followPermittedRedirects()
{
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl& to) {
        if (isPermittedRedirect(m_reply->url(), to)) {
            emit m_reply->redirectAllowed();
            return;
        }
        m_reply->disconnect(this);
        m_reply->abort();
        m_silence.stop();
        m_whole.stop();
        finish(HttpAnswer::failed(HttpFailure::Redirect));
    });
}

void HttpDownload::writeArrived()
{
    const QByteArray bytes = m_reply->readAll();
    if (!m_diskFailed) {
        // Opened late, so that a long queue of downloads holds no file handles. Each piece is flushed, so that a
        // full disk is noticed while the piece is still at hand.
        const bool isOpen = m_partial.isOpen() || (Files::makeFolder(QFileInfo(m_path).path()) && m_partial.open());
        if (isOpen && m_partial.write(bytes) == bytes.size() && m_partial.flush()) {
            m_stored += bytes.size();
            return;
        }
        keepInMemory();
    }
    m_unstored += bytes;
}

void HttpDownload::keepInMemory()
{
    m_diskFailed = true;
    QFile written(m_partial.fileName());
    if (m_stored > 0 && written.open(QIODevice::ReadOnly))
        m_unstored = written.read(m_stored);
    m_isLost = m_unstored.size() != m_stored;
}

HttpAnswer HttpDownload::complete()
{
    m_silence.stop();
    m_whole.stop();
    const HttpAnswer answer = HttpAnswer::of(*m_reply);
    if (!answer.ok)
        return answer;

    writeArrived();
    // Unlike QFile::rename this replaces the old file in one step.
    std::error_code error;
    if (!m_diskFailed)
        std::filesystem::rename(m_partial.fileName().toStdString(), m_path.toStdString(), error);
    if (!m_diskFailed && !error)
        return answer;
    if (!m_diskFailed)
        keepInMemory();
    HttpAnswer unstored = HttpAnswer::failed(HttpFailure::Disk, answer.status);
    if (!m_isLost)
        unstored.body = std::move(m_unstored);
    return unstored;
}

void HttpDownload::finish(const HttpAnswer& answer)
{
    const auto report = [this, answer] {
        m_pending.reset();
        emit finished(answer);
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}
