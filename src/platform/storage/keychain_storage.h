#pragma once

#include "platform/storage/protected_storage.h"

#include <QHash>

#include <chrono>

namespace QKeychain {
class Job;
}

/// Secrets in the system keychain, apart for each brand and data folder; in memory only where no keychain answers.
class KeychainStorage : public QObject, public ProtectedStorage {
    Q_OBJECT
public:
    KeychainStorage(const QString& brand, const QString& dataFolder,
                    std::chrono::milliseconds timeLimit = std::chrono::seconds(5));
    /// Waits, within the time limit, for the writes that are under way.
    ~KeychainStorage() override;

    void load(const QString& name, QObject* owner, std::function<void()> done) override;
    std::optional<QString> value(const QString& name) const override;
    void store(const QString& name, const QString& value, QObject* owner, std::function<void()> kept) override;
    using ProtectedStorage::store;

signals:
    void allWritten();

private:
    /// Calls `ended` once: with true when the keychain has done the job, with false when it failed or took too long.
    void run(QKeychain::Job* job, const QString& name, std::function<void(bool)> ended);
    void reportUnavailable();

    QString m_keyPrefix;
    std::chrono::milliseconds m_timeLimit;
    QHash<QString, QString> m_values;
    int m_writesUnderWay = 0;
    bool m_memoryOnly = false;
    bool m_reported = false;
};
