/*
 * Keeps secrets in a map that answers value at once, and copies them to and from the system
 * keychain through jobs that end on the event loop. load and store each hand a job to run, which
 * races it against a timer and reports the result once. A load that fails switches the object to
 * memory only, after which neither loads nor stores start a job. The destructor waits on the count
 * of open writes.
 */
#include "platform/storage/keychain_storage.h"

#include "engine/log.h"
#include "platform/call_soon.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

constexpr auto service = "Tiffin";

// Sixteen hex digits, 64 bits of the hash, over a cleaned absolute path: "data" and "./data/" give
// the same key. Another way of forming it would leave secrets already stored unfound.
QString folderDigest(const QString& folder)
{
    const QByteArray path = QDir::cleanPath(QDir(folder).absolutePath()).toUtf8();
    return QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16);
}

} // namespace

KeychainStorage::KeychainStorage(const QString& brand, const QString& dataFolder, std::chrono::milliseconds timeLimit)
    : m_keyPrefix(brand + '/' + folderDigest(dataFolder) + '/'), m_timeLimit(timeLimit)
{}

KeychainStorage::~KeychainStorage()
{
    if (m_writesUnderWay == 0)
        return;
    QEventLoop loop;
    connect(this, &KeychainStorage::allWritten, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void KeychainStorage::load(const QString& name, QObject* owner, std::function<void()> done)
{
    if (m_memoryOnly) {
        callSoon(owner, std::move(done));
        return;
    }
    // A value stored while the read was under way is newer, so it stays.
    auto* job = new QKeychain::ReadPasswordJob(service);
    run(job, name, [this, job, name, owner = QPointer(owner), done = std::move(done)](bool answered) {
        // A secret that could not be read may still be there, and this run's defaults must not overwrite it.
        if (!answered)
            m_memoryOnly = true;
        else if (job->error() == QKeychain::NoError && !m_values.contains(name))
            m_values.insert(name, job->textData());
        if (owner)
            callSoon(owner, done);
    });
}

std::optional<QString> KeychainStorage::value(const QString& name) const
{
    return m_values.contains(name) ? std::optional(m_values.value(name)) : std::nullopt;
}

void KeychainStorage::store(const QString& name, const QString& value, QObject* owner, std::function<void()> kept)
{
    m_values.insert(name, value);
    if (m_memoryOnly)
        return;
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setTextData(value);
    ++m_writesUnderWay;
    run(job, name, [this, job, owner = QPointer(owner), kept = std::move(kept)](bool answered) {
        if (answered && job->error() == QKeychain::NoError && owner && kept)
            callSoon(owner, kept);
        if (--m_writesUnderWay == 0)
            emit allWritten();
    });
}

void KeychainStorage::run(QKeychain::Job* job, const QString& name, std::function<void(bool)> ended)
{
    auto* timeLimit = new QTimer(this);
    // Whichever comes first, answer or time-out, cuts off the other: a job that finishes late
    // finds its connection gone, so `ended` does not run twice.
    const auto end = [this, job, timeLimit, ended = std::move(ended),
                      pending = std::make_shared<PendingWork>()](bool answered) {
        job->disconnect(timeLimit);
        timeLimit->stop();
        timeLimit->deleteLater();
        if (!answered)
            reportUnavailable();
        ended(answered);
    };
    connect(timeLimit, &QTimer::timeout, this, [end] { end(false); });
    // A missing entry is an answer too; otherwise a first start, with nothing stored, would switch
    // to memory only.
    connect(job, &QKeychain::Job::finished, timeLimit,
            [end, job] { end(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound); });
    // The limit also covers the time that a job waits behind earlier ones.
    timeLimit->start(m_timeLimit);

    // The library runs its jobs one by one in the order of starting, and deletes each when it has finished.
    job->setKey(m_keyPrefix + name);
    job->start();
}

void KeychainStorage::reportUnavailable()
{
    if (!std::exchange(m_reported, true))
        qCWarning(appLog, "No keychain answers: the sign-in lasts until the app is closed");
}
