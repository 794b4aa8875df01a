/*
 * Builds a script that stops a page's navigations and window.open calls to the chosen schemes, and
 * logs each such address behind a random mark. The mark is made per filter, so reportedAddress()
 * knows only the messages of its own filter's script.
 */
#include "platform/web/scheme_filter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace {
// The %1 becomes a JSON array: the mark, then schemes such as "redirect:". An address without a
// colon gives an empty prefix, which matches none of them.
constexpr auto scriptTemplate = R"js((() => {
    const [mark, ...schemes] = %1;
    const log = console.log.bind(console);
    const intercept = address => {
        const caught = schemes.includes(address.slice(0, address.indexOf(':') + 1).toLowerCase());
        if (caught)
            log(mark + address);
        return caught;
    };
    window.navigation?.addEventListener('navigate', event => {
        if (event.cancelable && intercept(event.destination.url))
            event.preventDefault();
    });
    const open = window.open.bind(window);
    window.open = (address, ...rest) => intercept(String(address)) ? null : open(address, ...rest);
})();)js";
}

SchemeFilter::SchemeFilter(const QStringList& schemes) : m_mark(QUuid::createUuid().toString())
{
    // Lower case, as QUrl gives a scheme and as the script compares it.
    for (const QString& scheme : schemes)
        m_schemes << scheme.toLower();
}

QString SchemeFilter::script() const
{
    QJsonArray values{m_mark};
    for (const QString& scheme : m_schemes)
        values << scheme + ':';
    return QString(scriptTemplate).arg(QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact)));
}

std::optional<QString> SchemeFilter::reportedAddress(const QString& message) const
{
    if (!message.startsWith(m_mark))
        return std::nullopt;
    return message.mid(m_mark.size());
}
