/*
 * Plain records for the state of an account: its cart, delivery choice, cards and orders. They
 * hold values rather than pointers, so an Order has a cart and choice of its own that later
 * changes to the customer's leave alone. Prices are not kept in the cart as totals; Pricing works
 * them out from it.
 */
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QSet>

#include <map>

namespace demo {

struct CartLine {
    int id = 0;
    int dishId = 0;
    int count = 0;
    // For one piece; Pricing multiplies it by the count.
    double price = 0;
    QString modifiers;
    QString mass;
    QString comment;
    bool isFromRecommendations = false;
    // The price is then in points, and Pricing keeps the line out of the sum of money.
    bool isForBonuses = false;
};

struct Cart {
    QList<CartLine> lines;
    QString dateTime = "now";
    QString comment;
    QString promoCode;
    QList<int> giftIds;
    QMap<int, int> cutlery;   ///< count by id
    QMap<int, int> additions; ///< count by id
    bool paysWithBonuses = false;
};

/// Where the next order goes.
struct DeliveryChoice {
    enum Type { None, Delivery, PickUp };

    int type = None;
    int addressId = 0;
    // Also set for a delivery, where it is the place that serves the address.
    int placeId = 0;
    QString name;
};

struct Card {
    int id = 0;
    QString network;
    // Text, so that leading zeros survive.
    QString lastDigits;
    bool isDeclined = false;
};

enum PayType { Cash, CardOnReceipt, Online };

struct Order {
    QDateTime placed;
    Cart cart;
    DeliveryChoice choice;
    int payType = Cash;
    double fullPrice = 0;
    double total = 0;
    double bonusesSpent = 0;
    double bonusesEarned = 0;
    bool isPaid = false;
    bool awaitsRating = true;
};

/// Everything kept about one account. All guests share one.
struct Customer {
    int id = 0;
    QString phone;
    QString name;
    QString birthday;
    QString email;
    double bonuses = 0;
    bool hasUnreadNotifications = false;
    QList<QJsonObject> notifications;
    DeliveryChoice choice;
    QList<QJsonObject> addresses;
    QSet<int> favourites;
    QSet<int> storiesSeen;
    QSet<QString> usedPromoCodes;
    Cart cart;
    QList<Card> cards;
    std::map<int, Order> orders;
    bool hasPaidBill = false;
};

} // namespace demo
