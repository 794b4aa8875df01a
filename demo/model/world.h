#pragma once

#include "demo/model/brand.h"
#include "demo/model/customer.h"
#include "demo/model/menu.h"

namespace demo {

/// A payment that waits on the bank's page for the customer.
struct Payment {
    double sum = 0;
    bool isDeclined = false;
    std::function<void()> complete;
};

/// All that the back end knows and remembers.
struct World {
    World(const Options& options, QString url);

    QDateTime now() const { return stoppedClock.isValid() ? stoppedClock : QDateTime::currentDateTime(); }
    int newId() { return ++lastId; }

    const QString url;
    const Brand brand;
    const Menu menu;
    const decltype(Options::onSms) onSms;
    QDateTime stoppedClock;
    int lastId = 1000;
    int lastOrderId = 1000;
    std::map<QString, Customer> customers; ///< by token; never removed, so references stay good
    QSet<QString> phonesSentCode;
    QMap<QString, QString> botPhones; ///< by the bot's token; empty until the customer confirms
    QMap<int, Payment> payments;
};

} // namespace demo
