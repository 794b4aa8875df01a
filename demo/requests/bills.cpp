/*
 * Serves one table bill described in the cart content: looks it up, takes payment for it and
 * reports whether it is paid. Amounts are worked out from the menu on each call and stored
 * nowhere. The handlers are tied by the customer's hasPaidBill: lookUp() clears it, the callback
 * that pay() hands to charge() sets it, and status() reads it.
 */
#include "demo/model/pricing.h"
#include "demo/requests/families.h"

namespace demo {
namespace {

QJsonObject bill()
{
    return content("cart").value("tableBill").toObject();
}

QJsonArray billLines(const Call& call)
{
    // The content gives only dish and count; name, picture and price come from the menu, the price
    // from the dish's first value.
    return mapped(objects(bill().value("lines")), [&](const QJsonObject& line) {
        const QJsonObject dish = dishRecord(call, call.world.menu.dish(line["dish"].toInt()));
        return QJsonObject{{"id", QString::number(line["dish"].toInt())},
                           {"image", dish["thumbnailPicture"]},
                           {"name", dish["name"]},
                           {"count", line["count"]},
                           {"price", dish["values"][0]["price"]}};
    });
}

double billTotal(const Call& call)
{
    double total = 0;
    // Adds up the very lines that the customer is shown, so the total agrees with them.
    for (const QJsonObject& line : objects(billLines(call)))
        total += line["price"].toDouble() * line["count"].toInt();
    return total;
}

double percentOfBill(const Call& call, const QString& rule)
{
    // Rounds down to a whole amount: 5 percent of 1990 is 99.5 and gives 99.
    return std::floor(billTotal(call) * Pricing::rule(rule) / 100);
}

double bonusesToPay(const Call& call)
{
    // With a balance of 500 and a limit of 300, 300 can be paid; with a balance of 120, only 120.
    return std::min(call.customer.bonuses, percentOfBill(call, "bonusPaymentPercent"));
}

QJsonObject billRefusal(const QString& message)
{
    return {{"error", 1}, {"message", message}};
}

/// Each look-up opens the bill afresh, so that it can be paid again and again.
Reply lookUp(Call& call)
{
    const int id = bill().value("id").toInt();
    if (call.number("order_id") != id)
        return billRefusal(call.text("Счёт не найден|Шот табылмады|Bill not found"));
    call.customer.hasPaidBill = false;
    const QJsonObject bonuses{{"isCanPayByBonuses", bonusesToPay(call) > 0 ? 1 : 0},
                              {"isCanGetBonuses", 1},
                              {"isPayingByBonuses", "0"},
                              {"bonusesToPay", QString::number(bonusesToPay(call))},
                              {"maxBonusesToPay", QString::number(percentOfBill(call, "bonusPaymentPercent"))},
                              {"bonusesToGet", percentOfBill(call, "cashbackPercent")},
                              {"userBonuses", QString::number(call.customer.bonuses)}};
    return QJsonObject{{"error", 0},
                       {"id", QString::number(id)},
                       {"order_id", QString::number(id)},
                       {"order_number", QString::number(id)},
                       {"org_name", call.text(call.world.brand.place(call.number("org_id")).name)},
                       {"total_cost", billTotal(call)},
                       {"items", billLines(call)},
                       {"bonus_data", bonuses},
                       {"publicId", merchantId},
                       {"applePayUrl", call.world.url + "pay/apple"},
                       {"applePayUrlWithBonuses", call.world.url + "pay/apple?bonuses=1"},
                       {"savedCards", savedCards(call.customer)}};
}

Reply pay(Call& call)
{
    // The requested amount is held between 0 and what bonusesToPay() allows; unreadable text
    // counts as 0.
    const double writtenOff = std::clamp(call.field("writeoff_bonuses").toDouble(), 0.0, bonusesToPay(call));
    // A bill paid partly with bonuses earns none. Writing off 200 gives a change of -200; writing
    // off nothing gives the cashback.
    const double change = writtenOff > 0 ? -writtenOff : percentOfBill(call, "cashbackPercent");
    // A payment may wait on the bank's page after this call has ended. The callback therefore
    // copies the change and refers to the customer, not to the Call; World never removes
    // customers, so that reference stays good.
    const Charge outcome = charge(call, billTotal(call) - writtenOff, [&customer = call.customer, change] {
        customer.hasPaidBill = true;
        // The floor keeps the balance from going negative if bonuses were spent elsewhere while
        // the payment waited.
        customer.bonuses = std::max(0.0, customer.bonuses + change);
    });
    // Unpaid with a page address means that the customer must still confirm there; unpaid without
    // one means declined.
    if (!outcome.isPaid && outcome.pageUrl.isEmpty())
        return billRefusal(call.text("Платёж отклонён|Төлем қабылданбады|The payment was declined"));
    return QJsonObject{{"error", 0}, {"url", outcome.pageUrl}};
}

Reply status(Call& call)
{
    return QJsonObject{{"status", call.customer.hasPaidBill ? 1 : 0}};
}

} // namespace

Routes billRoutes()
{
    return {{"POST", "NewAdminPanel/integration/getordercrm", lookUp},
            {"POST", "NewAdminPanel/payments/createPayment", pay},
            {"POST", "NewAdminPanel/payments/checkPayment", status}};
}

} // namespace demo
