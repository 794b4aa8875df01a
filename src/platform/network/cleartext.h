#pragma once

class QString;
class QUrl;

/// Whether the host is this machine: "localhost", 127.0.0.0/8 or ::1.
bool isLoopback(const QString& host);

/// Whether the app may go to this web address. Like a phone, it speaks plain http only to this machine: elsewhere
/// a server, a page or a script could be read and changed on the way.
bool isPermittedWebAddress(const QUrl& url);

/// Whether a redirect may be followed: to a permitted address, and never from https to plain http.
bool isPermittedRedirect(const QUrl& from, const QUrl& to);
