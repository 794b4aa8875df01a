#pragma once

#include "platform/system/opener.h"

/// The two native Android plug-ins, each named by its class and given the current activity.
class AndroidPlugins {
public:
    virtual ~AndroidPlugins() = default;

    /// Constructs the plug-in that colours the system bars.
    virtual void constructColorPlugin(const QString& className) = 0;
    /// Hands the address to the bank or payment app that takes it. Returns whether one took it.
    [[nodiscard]] virtual bool openIntent(const QString& className, const QString& address) = 0;
};

/// A desktop has no system bars to colour, and an intent goes to its opener.
class DesktopAndroidPlugins : public AndroidPlugins {
public:
    explicit DesktopAndroidPlugins(Opener& opener) : m_opener(opener) {}

    void constructColorPlugin(const QString&) override {}
    bool openIntent(const QString&, const QString& address) override { return m_opener.openAppLink(address); }

private:
    Opener& m_opener;
};
