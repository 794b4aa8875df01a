#pragma once

#include "demo/model/brand.h"
#include "demo/model/customer.h"

namespace demo {

/// The sums of a customer's cart, by the rules in data/cart.json.
struct Pricing {
    Pricing(const Customer& customer, const Brand& brand);

    /// The rule of a promo code, whatever its case; empty if there is no such code.
    static QJsonObject promoRule(const QString& code);
    /// A plain number of the rules.
    static double rule(const QString& name);

    double dishes = 0;
    double bonusDishes = 0; ///< in points
    double additions = 0;
    double delivery = 0;
    double minimum = 0;
    double pickUpPercent = 0;
    QJsonObject promo; ///< empty while no code applies
    double promoDiscount = 0;
    double mostBonuses = 0;
    double bonusesToPay = 0; ///< what is written off if the customer chooses to
    double bonusesSpent = 0;
    double bonusesEarned = 0;
    double fullPrice = 0;
    double total = 0;
    QList<QJsonObject> giftsEarned;
    bool canOrder = false;
};

} // namespace demo
