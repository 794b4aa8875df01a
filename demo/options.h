#pragma once

#include <QString>

#include <functional>

namespace demo {

inline const QString guestToken = "vtvbf_kifox";
/// The token and number of the customer who exists from the start.
inline const QString customerToken = "demo_customer_token";
inline const QString customerPhone = "+79001234567";
/// The code in every text message.
inline const QString smsCode = "1234";

/// What a back end serves.
struct Options {
    QString brand = "bistro"; ///< bistro, cafe or shop
    int port = 0;             ///< 0 takes a free one
    int generatedDishes = 0;  ///< above 0, a made-up menu of that size replaces the usual one
    int generatedCategories = 1;
    std::function<void(const QString& phone, const QString& code)> onSms; ///< called on a server thread
};

} // namespace demo
