#pragma once

#include "platform/call_soon.h"
#include "platform/storage/protected_storage.h"
#include "platform/system/android_plugins.h"
#include "platform/system/keyboard.h"
#include "platform/system/opener.h"
#include "platform/system/push_client.h"
#include "platform/system/share_sheet.h"
#include "support/media_fakes.h"

#include <QHash>
#include <QStringList>

/// A keychain in memory. Hand the same one to a second app to test a restart.
class FakeProtectedStorage : public ProtectedStorage {
public:
    void load(const QString&, QObject* owner, std::function<void()> done) override { callSoon(owner, std::move(done)); }
    std::optional<QString> value(const QString& name) const override
    {
        for (const auto* kept : {&m_thisRunOnly, &secrets})
            if (kept->contains(name))
                return kept->value(name);
        return std::nullopt;
    }
    void store(const QString& name, const QString& value, QObject* owner, std::function<void()> kept) override
    {
        if (!writes) {
            m_thisRunOnly.insert(name, value);
            return;
        }
        m_thisRunOnly.remove(name);
        secrets.insert(name, value);
        if (owner && kept)
            callSoon(owner, std::move(kept));
    }
    using ProtectedStorage::store;
    /// What a keychain that refused or did not answer held only in memory is gone.
    void restart() { m_thisRunOnly.clear(); }

    QHash<QString, QString> secrets;
    /// False: like a keychain that fails or never answers, it holds what it is given for this run only.
    bool writes = true;

private:
    QHash<QString, QString> m_thisRunOnly;
};

/// Notes what would have been opened. With `opens` false the device has nothing that takes a link.
class FakeOpener : public Opener {
public:
    bool open(const QString& address) override
    {
        opened.append(address);
        return opens;
    }
    bool openAppLink(const QString& address) override
    {
        appLinks.append(address);
        return opens;
    }

    QStringList opened;
    QStringList appLinks;
    bool opens = true;
};

/// A push service that subscribes the device when the test grants the permission.
class FakePushClient : public PushClient {
public:
    void initialise(const QString& id) override { appId = id; }
    void requestPermission(QObject* owner, std::function<void()> done) override
    {
        ++permissionRequests;
        callSoon(owner, std::move(done));
    }
    QString subscriptionId() const override { return m_subscriptionId; }

    void grant(const QString& subscriptionId)
    {
        m_subscriptionId = subscriptionId;
        emit permissionChanged(true);
    }

    QString appId;
    int permissionRequests = 0;

private:
    QString m_subscriptionId;
};

/// Notes the plug-ins that were constructed and the addresses that were handed over.
class FakeAndroidPlugins : public AndroidPlugins {
public:
    void constructColorPlugin(const QString& className) override { constructed.append(className); }
    bool openIntent(const QString&, const QString& address) override
    {
        intents.append(address);
        return opens;
    }

    QStringList constructed;
    QStringList intents;
    /// False when no app on the device takes the address.
    bool opens = true;
};

/// Notes what was shared.
class FakeShareSheet : public ShareSheet {
public:
    Outcome share(const QString& text) override
    {
        shared.append(text);
        return outcome;
    }

    QStringList shared;
    Outcome outcome = Outcome::Copied;
};

/// A keyboard that the test raises and lowers.
class FakeKeyboard : public Keyboard {
public:
    using Keyboard::setHeight;
};
