#pragma once

#include <QUrl>

#include <optional>

/// Hands an address to the system's browser, dialler or whichever app takes it.
class Opener {
public:
    virtual ~Opener() = default;
    /// A web, phone or mail link; anything else is refused.
    virtual void open(const QString& address) = 0;
    /// A link to the app that claims its scheme, such as a bank's. The caller lets through only the schemes it
    /// expects.
    virtual void openAppLink(const QString& address) = 0;
};

/// Opens addresses with the desktop's default applications.
class DesktopOpener : public Opener {
public:
    void open(const QString& address) override;
    void openAppLink(const QString& address) override;

    /// The address as the desktop takes it: an http or https address, a number to dial, or a mail without
    /// attachments. Links come from the server, and a program that takes any other scheme may run or read
    /// whatever the link names.
    static std::optional<QUrl> externalUrl(const QString& address);
};
