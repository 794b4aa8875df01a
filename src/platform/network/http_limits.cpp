#include "platform/network/http_limits.h"

#include <QNetworkReply>

namespace {

// Kept on the reply, so that whoever reads the reply's outcome can tell.
constexpr auto largestKey = "largestAnswer";
constexpr auto exceededKey = "answerTooLarge";

void check(QNetworkReply& reply, qint64 bytes)
{
    if (bytes <= reply.property(largestKey).toLongLong() || reply.property(exceededKey).toBool())
        return;
    reply.setProperty(exceededKey, true);
    reply.abort();
}

} // namespace

void limitAnswerSize(QNetworkReply& reply, qint64 largest)
{
    const bool isLimited = reply.property(largestKey).isValid();
    reply.setProperty(largestKey, largest);
    if (isLimited)
        return;
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &reply,
                     [&reply] { check(reply, reply.header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    // Raised as the bytes arrive, before the reply holds them all.
    QObject::connect(&reply, &QNetworkReply::downloadProgress, &reply,
                     [&reply](qint64 received) { check(reply, received); });
}

bool wasTooLarge(const QNetworkReply& reply)
{
    return reply.property(exceededKey).toBool();
}
