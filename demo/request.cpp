/*
 * Splits a submitted form into decoded name and value pairs, kept in the order sent, and looks
 * them up by exact name.
 */
#include "demo/request.h"

#include <QUrl>

namespace demo {

Request::Fields Request::decodeForm(QByteArray form)
{
    Fields decoded;
    // Plus signs become spaces before percent-decoding, so an encoded "%2B" still comes out as a
    // plus.
    for (const QByteArray& pair : form.replace('+', ' ').split('&')) {
        // Only the first equals sign splits: "a=b=c" gives "a" and "b=c".
        if (const auto equals = pair.indexOf('='); equals >= 0)
            decoded.append(
                {QUrl::fromPercentEncoding(pair.left(equals)), QUrl::fromPercentEncoding(pair.mid(equals + 1))});
    }
    return decoded;
}

QString Request::field(const QString& name) const
{
    for (const auto& [key, value] : fields) {
        if (key == name)
            return value;
    }
    return {};
}

QStringList Request::fieldNames() const
{
    QStringList names;
    for (const auto& pair : fields)
        names.append(pair.first);
    return names;
}

} // namespace demo
