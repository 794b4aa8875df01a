#pragma once

#include <QUrl>

#include <optional>

/// Hands an address to the system's browser, dialler or whichever app takes it.
class Opener {
public:
    virtual ~Opener() = default;
    /// A web, phone or mail link; anything else is refused. Returns whether something on the device took it, so that
    /// a link that leads nowhere can be told.
    [[nodiscard]] virtual bool open(const QString& address) = 0;
    /// A link to the app that claims its scheme, such as a bank's. The caller lets through only the schemes it
    /// expects. Returns whether an app took it.
    [[nodiscard]] virtual bool openAppLink(const QString& address) = 0;
};

/// Opens addresses with the desktop's default applications.
class DesktopOpener : public Opener {
public:
    bool open(const QString& address) override;
    bool openAppLink(const QString& address) override;

    /// The address as the desktop takes it: an http or https address, a number to dial, or a mail without
    /// attachments. Links come from the server, and a program that takes any other scheme may run or read
    /// whatever the link names.
    static std::optional<QUrl> externalUrl(const QString& address);
};
