/*
 * Works out all sums of a cart in one pass through the constructor, with the rules read from the
 * cart data. The order of steps matters: the dishes come first, then extras and delivery, then
 * discounts, and the bonuses are taken from what is left. Rules in roubles pass through
 * Brand::money before they meet a sum of the cart.
 */
#include "demo/model/pricing.h"

#include "demo/core/content.h"

#include <numeric>

namespace demo {
namespace {

double share(double sum, double percent)
{
    // Rounds down to whole units: 5 percent of 999 is 49, not 49.95.
    return std::floor(sum * percent / 100);
}

double deliveryPrice(double dishes, const Brand& brand)
{
    double price = 0;
    for (const QJsonObject& step : objects(content("cart").value("deliverySteps"))) {
        // The last step reached wins, so the data must list the steps by rising "from". Below the
        // first step the price is 0.
        if (dishes >= brand.money(step["from"].toDouble()))
            price = brand.money(step["price"].toDouble());
    }
    return price;
}

} // namespace

QJsonObject Pricing::promoRule(const QString& code)
{
    return content("cart").value("promoCodes")[code.trimmed().toUpper()].toObject();
}

double Pricing::rule(const QString& name)
{
    return content("cart").value(name).toDouble();
}

Pricing::Pricing(const Customer& customer, const Brand& brand)
{
    const Cart& cart = customer.cart;
    for (const CartLine& line : cart.lines)
        (line.isForBonuses ? bonusDishes : dishes) += line.price * line.count;

    const int extras = std::accumulate(cart.additions.begin(), cart.additions.end(), 0);
    additions = std::max(0.0, extras - rule("freeAdditions")) * brand.money(rule("additionPrice"));

    if (customer.choice.type == DeliveryChoice::Delivery) {
        minimum = brand.money(rule("deliveryMinimum"));
        delivery = cart.lines.isEmpty() ? 0 : deliveryPrice(dishes, brand);
    } else {
        pickUpPercent = rule("pickUpPercent");
    }

    // Without a valid code the rule is empty and its threshold 0, so the branch runs but leaves
    // promo empty and the discount 0.
    if (const QJsonObject code = promoRule(cart.promoCode); dishes >= brand.money(code["from"].toDouble())) {
        promo = code;
        promoDiscount = share(dishes, code["percent"].toDouble()) + brand.money(code["sum"].toDouble());
    }
    // Both discounts are shares of the full dishes, not of each other: 1000 less 10 and 5 percent
    // is 850, not 855.
    const double discounted = dishes - promoDiscount - share(dishes, pickUpPercent);

    mostBonuses = share(discounted, rule("bonusPaymentPercent"));
    // Bonus dishes claim their points first: with 300 points, 100 of them for dishes, and a limit
    // of 255, 200 can be written off.
    bonusesToPay = std::max(0.0, std::min(mostBonuses, customer.bonuses - bonusDishes));
    const double writtenOff = cart.paysWithBonuses ? bonusesToPay : 0;
    bonusesSpent = writtenOff + bonusDishes;
    bonusesEarned = cart.paysWithBonuses || !promo.isEmpty() ? 0 : share(discounted, rule("cashbackPercent"));

    fullPrice = dishes + additions + delivery;
    total = discounted + additions + delivery - writtenOff;
    // The minimum is held against the dishes before discounts, and neither extras nor delivery
    // help to reach it.
    canOrder = !cart.lines.isEmpty() && dishes >= minimum && bonusDishes <= customer.bonuses;

    for (const QJsonObject& gift : objects(content("cart").value("gifts"))) {
        if (dishes >= brand.money(gift["from"].toDouble()))
            giftsEarned.append(gift);
    }
}

} // namespace demo
