#pragma once

#include <QJsonObject>

#include <memory>

namespace demo {

enum class Delivery {
    Whole,
    CutShort,
    Dropped,
    Endless,   ///< The answer, then blanks for as long as the client takes them, with no length announced.
    Trickle,   ///< A byte now and then.
    Inflating, ///< The answer compressed, and after it blanks that inflate to far more than any client takes.
};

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
    /// Lives as long as the answer is being sent.
    std::shared_ptr<void> whileSent;
};

} // namespace demo
