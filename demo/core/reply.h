#pragma once

#include <QJsonObject>

namespace demo {

enum class Delivery { Whole, CutShort, Dropped };

/// One answer, and how much of it reaches the client.
struct Reply {
    Reply() = default;
    Reply(const QJsonObject& json);

    /// Bytes whose media type follows from the name's extension.
    static Reply file(const QString& name, const QByteArray& bytes);
    static Reply failure(int status);

    int status = 200;
    QByteArray type = "application/json";
    QByteArray body;
    Delivery delivery = Delivery::Whole;
};

} // namespace demo
