#pragma once

#include <QObject>

#include <functional>
#include <optional>

/// The device's storage for secrets.
class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    /// Fetches a secret, which may take a moment. `done` runs from the event loop, whatever the outcome.
    virtual void load(const QString& name, QObject* owner, std::function<void()> done) = 0;
    /// What was loaded or stored under that name in this run.
    virtual std::optional<QString> value(const QString& name) const = 0;
    virtual void store(const QString& name, const QString& value) = 0;
};
