#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>

/// Catches addresses of chosen schemes inside the page, since the engine's own signals hand them over mangled
/// (`redirect://ABC123` as `abc123`). Its script reports them through the page's console.
class SchemeFilter {
public:
    explicit SchemeFilter(const QStringList& schemes);

    bool intercepts(const QUrl& address) const { return m_schemes.contains(address.scheme()); }
    /// To be run in every frame before the page's own scripts.
    QString script() const;
    /// The address in a console message of the script; none for anything that the page itself logs.
    std::optional<QString> reportedAddress(const QString& message) const;

private:
    QStringList m_schemes;
    QString m_mark;
};
