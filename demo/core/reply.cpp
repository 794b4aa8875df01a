/*
 * Builds the answers that the server sends, either from JSON or from bytes with a media type.
 */
#include "demo/core/reply.h"

#include <QHash>
#include <QJsonDocument>

namespace demo {

Reply::Reply(const QJsonObject& json) : body(QJsonDocument(json).toJson(QJsonDocument::Compact)) {}

Reply Reply::file(const QString& name, const QByteArray& bytes)
{
    static const QHash<QString, QByteArray> types{{"html", "text/html; charset=utf-8"},
                                                  {"js", "text/javascript"},
                                                  {"jpg", "image/jpeg"},
                                                  {"png", "image/png"},
                                                  {"gif", "image/gif"},
                                                  {"mp4", "video/mp4"}};
    Reply reply;
    // The lookup is case-sensitive and uses what follows the last dot; an unlisted extension
    // counts as plain text.
    reply.type = types.value(name.section('.', -1), "text/plain; charset=utf-8");
    reply.body = bytes;
    return reply;
}

Reply Reply::failure(int status)
{
    // No file is read; the name only selects the HTML type.
    Reply reply = file("error.html", "<h1>Error " + QByteArray::number(status) + "</h1>");
    reply.status = status;
    return reply;
}

} // namespace demo
