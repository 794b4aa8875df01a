#pragma once

#include <QUrl>

#include <optional>

/// Hands an address to the system's browser, dialler or whichever app takes it.
class Opener {
public:
    virtual ~Opener() = default;
    virtual void open(const QString& address) = 0;
};

/// Opens addresses with the desktop's default applications.
class DesktopOpener : public Opener {
public:
    void open(const QString& address) override;

    /// The address as the desktop takes it. Links come from the server, so one to a local file has none.
    static std::optional<QUrl> externalUrl(const QString& address);
};
