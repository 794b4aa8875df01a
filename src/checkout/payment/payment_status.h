#pragma once

#include "engine/data/record.h"

#include <functional>

class QObject;

/// Whether an order is paid.
struct CheckOrderPaymentResponce {
    Refusal error;
    bool isPaid = false;
    RECORD(error, isPaid)
};

/// Where to pay an unpaid order again.
struct CreateOrderPaymentResponce {
    Refusal error;
    QString url;
    RECORD(error, url)
};

/// Asks whether the order is paid until it is, at most `count` times, and gives `done` the last answer. A refusal or a
/// failed request shows its message and runs `failed` instead.
void checkOrderPayment(QObject* owner, int orderID, int count, std::function<void(bool isPaid)> done,
                       std::function<void()> failed = {});
