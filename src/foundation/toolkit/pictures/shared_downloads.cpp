#include "foundation/toolkit/pictures/shared_downloads.h"

#include "platform/call_soon.h"

namespace {
/// The rest wait in our own list, where a card that is flung past costs nothing to add and to drop.
constexpr int mostAtOnce = 6;
} // namespace

bool SharedDownloads::isUnderWay(const QString& path) const
{
    return std::ranges::find(m_entries, path, &Entry::path) != m_entries.end();
}

void SharedDownloads::join(const QUrl& url, const QString& path, qint64 largest, Waiter waiter)
{
    auto entry = std::ranges::find(m_entries, path, &Entry::path);
    if (entry == m_entries.end())
        entry = m_entries.insert(entry, {url, path, largest});
    entry->waiters.append(std::move(waiter));
    startWaitingSoon();
}

void SharedDownloads::leave(const QObject* owner)
{
    const auto isLeaving = [owner](const Waiter& waiter) { return waiter.owner == owner; };
    m_beingTold.removeIf(isLeaving);
    for (Entry& entry : m_entries)
        entry.waiters.removeIf(isLeaving);
    if (m_entries.remove_if([](const Entry& entry) { return entry.waiters.isEmpty(); }) > 0)
        startWaitingSoon();
}

void SharedDownloads::startWaitingSoon()
{
    if (!std::exchange(m_startIsDue, true))
        callSoon(this, [this] { startWaiting(); });
}

void SharedDownloads::startWaiting()
{
    m_startIsDue = false;
    int running = 0;
    for (Entry& entry : m_entries) {
        if (++running > mostAtOnce)
            break;
        if (entry.download)
            continue;
        entry.download = m_http.download(entry.url, entry.path);
        entry.download->limitSize(entry.largest);
        connect(entry.download.get(), &HttpDownload::progressed, this,
                [this, &entry](double share) { reportProgress(entry, share); });
        connect(entry.download.get(), &HttpDownload::finished, this,
                [this, &entry](const HttpAnswer& answer) { finish(entry, answer); });
    }
}

// A waiter that is told may make any other leave, so both reports go through a list that `leave` keeps true.

void SharedDownloads::reportProgress(const Entry& entry, double share)
{
    m_beingTold = entry.waiters;
    while (!m_beingTold.isEmpty())
        m_beingTold.takeFirst().progressed(share);
}

void SharedDownloads::finish(Entry& entry, const HttpAnswer& answer)
{
    if (answer.ok)
        emit replaced(entry.path);
    m_beingTold = entry.waiters;
    // The download is still inside its signal.
    entry.download.release()->deleteLater();
    m_entries.remove_if([&entry](const Entry& other) { return &other == &entry; });
    startWaitingSoon();
    while (!m_beingTold.isEmpty())
        m_beingTold.takeFirst().finished(answer);
}
