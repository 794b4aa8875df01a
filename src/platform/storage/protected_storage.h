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
    /// `kept` runs from the event loop once the storage has said that it holds the value, and never when it refused
    /// or did not answer: until then the value may last only as long as this run.
    virtual void store(const QString& name, const QString& value, QObject* owner, std::function<void()> kept) = 0;
    void store(const QString& name, const QString& value) { store(name, value, nullptr, {}); }
};
