/*
 * Places orders and answers requests about them. createOrder prices the cart, moves it into a new
 * Order and takes the money if the payment is online. The stage of an order is not stored: stageOf
 * derives it from the clock and the payment whenever a record is made. Requests about a single
 * order go through aboutOrder, which finds it among the caller's own orders before the handler
 * runs.
 */
#include "demo/model/pricing.h"
#include "demo/requests/cart_record.h"
#include "demo/requests/families.h"

namespace demo {
namespace {

/// Orders move on by themselves as the clock runs.
QJsonObject stageOf(const Call& call, const Order& order)
{
    const QList<QJsonObject> stages = objects(content("cart").value("orderStages"));
    QJsonObject reached = stages.value(0);
    // An unpaid online order stays at this stage however much time passes. Once paid, it jumps to
    // the stage for the time since it was placed, not since the payment.
    if (order.payType == Online && !order.isPaid)
        return content("cart").value("unpaidStage").toObject();
    // The last stage whose time has come wins, so the list must be sorted by minutes. With stages
    // at 0, 10 and 40, an order placed 15 minutes ago is at the second.
    for (const QJsonObject& stage : stages) {
        if (order.placed.secsTo(call.world.now()) >= stage["minutes"].toInt() * 60)
            reached = stage;
    }
    return reached;
}

bool isCompleted(const Call& call, const Order& order)
{
    return stageOf(call, order).value("completed").toBool();
}

QJsonObject orderRecord(const Call& call, int id, const Order& order)
{
    const QJsonObject stage = stageOf(call, order);
    // The isPaid flag set by online payment stays false for an order paid on receipt, so a
    // completed order counts as paid too.
    return {{"error", false},
            {"orderID", id},
            {"status", call.text(stage["name"])},
            {"color", stage["colour"]},
            {"isPaid", order.isPaid || isCompleted(call, order)},
            {"price", order.fullPrice},
            {"salePrice", order.total},
            {"bonusesSpent", order.bonusesSpent},
            {"bonusesRecieved", order.bonusesEarned},
            {"deliveryType", order.choice.type},
            {"deliveryAddress", call.choiceName(order.choice)},
            {"payType", order.payType},
            {"orderDate", order.cart.dateTime},
            {"dateCreated", order.placed.toString("dd.MM.yyyy HH:mm")},
            {"plates", orderLines(call, order)}};
}

Reply createOrder(Call& call)
{
    Customer& customer = call.customer;
    const Pricing pricing(customer, call.world.brand);
    if (!pricing.canOrder)
        return QJsonObject{{"error", false}, {"canOrder", false}};

    // The code must be read before the cart is moved out below, since the exchange leaves an empty
    // cart behind.
    if (!pricing.promo.isEmpty())
        customer.usedPromoCodes.insert(customer.cart.promoCode);
    // Spending and earning are settled together: a balance of 200 with 50 spent and 12 earned
    // becomes 162. The order keeps both numbers for its record.
    customer.bonuses += pricing.bonusesEarned - pricing.bonusesSpent;
    // The counter belongs to the world, so ids are unique across customers and rise with time;
    // history and the last payment type rely on that.
    const int id = ++call.world.lastOrderId;
    Order& order = customer.orders[id];
    order = {.placed = call.world.now(),
             .cart = std::exchange(customer.cart, {}),
             .choice = customer.choice,
             .payType = call.number("PayType"),
             .fullPrice = pricing.fullPrice,
             .total = pricing.total,
             .bonusesSpent = pricing.bonusesSpent,
             .bonusesEarned = pricing.bonusesEarned};

    // The callback may run long after this request, when the customer confirms, and it refers to
    // the order inside the map. So the order is stored before charging and must stay there. Other
    // payment types get a default Charge, with no page to open.
    const Charge outcome =
        order.payType == Online ? charge(call, order.total, [&order] { order.isPaid = true; }) : Charge();
    return QJsonObject{{"error", false},
                       {"canOrder", true},
                       {"orderID", id},
                       {"isNeedToPay", !outcome.pageUrl.isEmpty()},
                       {"payLink", outcome.pageUrl},
                       {"isReccurent", outcome.usedSavedCard},
                       {"isPaidReccurent", outcome.usedSavedCard && outcome.isPaid},
                       {"showPopUp", false},
                       {"canStillOrder", true}};
}

Reply history(Call& call)
{
    QJsonArray orders;
    // The map runs from the lowest id to the highest, and prepending puts the newest order first.
    for (const auto& [id, order] : call.customer.orders)
        orders.prepend(orderRecord(call, id, order));
    return QJsonObject{{"error", false}, {"orders", orders}};
}

Reply unrated(Call& call)
{
    const auto chips = [&](const QString& key) {
        return mapped(content("cart").value(key).toArray(), [&](const QJsonValue& chip) { return call.text(chip); });
    };
    QJsonArray orders;
    for (const auto& [id, order] : call.customer.orders) {
        if (order.awaitsRating && isCompleted(call, order))
            orders.append(QJsonObject{{"orderID", id},
                                      {"price", QString::number(order.total, 'g', 12)},
                                      {"positiveOptions", chips("praise")},
                                      {"negativeOptions", chips("complaints")}});
    }
    return QJsonObject{{"error", false}, {"orders", orders}};
}

QJsonObject details(Call& call, Order& order)
{
    // An Order does not hold its own id, so it is read from the request again.
    return orderRecord(call, call.number("OrderID"), order);
}

QJsonObject repeat(Call& call, Order& order)
{
    // Only the lines are copied; the comment, sauces, gifts and promo code start empty, and the
    // caller's present cart is replaced. Dishes taken for bonuses are dropped, while the others
    // keep the price they were ordered at.
    Cart cart{.lines = order.cart.lines};
    cart.lines.removeIf([](const CartLine& line) { return line.isForBonuses; });
    call.customer.cart = cart;
    return done();
}

QJsonObject payAgain(Call& call, Order& order)
{
    const Payment payment{.sum = order.total, .complete = [&order] { order.isPaid = true; }};
    return {{"error", false}, {"url", openPayment(call.world, payment)}};
}

QJsonObject paymentStatus(Call&, Order& order)
{
    // This is the bare payment flag, unlike orderRecord, which also counts a completed order as
    // paid.
    return {{"error", false}, {"isPaid", order.isPaid}};
}

QJsonObject stopOfferingRating(Call&, Order& order)
{
    order.awaitsRating = false;
    return done();
}

/// A request about the caller's order "OrderID".
Route aboutOrder(const QString& name, QJsonObject (*answer)(Call&, Order&))
{
    return {"POST", "NewApi/Orders/" + name + ".php", [answer](Call& call) {
                // An unknown id and the id of another customer's order get the same refusal, so
                // the handlers can count on a valid order.
                const auto found = call.customer.orders.find(call.number("OrderID"));
                return found == call.customer.orders.end() ? refusal() : answer(call, found->second);
            }};
}

} // namespace

Routes orderRoutes()
{
    return {{"POST", "NewApi/Orders/CreateOrder.php", createOrder, Access::Customer},
            {"GET", "NewApi/Orders/GetOrdersData.php", history},
            {"GET", "NewApi/Orders/GetUnratedOrders.php", unrated},
            aboutOrder("GetOrderData", details),
            aboutOrder("RepeatOrder", repeat),
            aboutOrder("CreateOrderPayment", payAgain),
            aboutOrder("CheckOrderPaymentStatus", paymentStatus),
            aboutOrder("RateOrder", stopOfferingRating),
            aboutOrder("DontShowOrderRateProposal", stopOfferingRating)};
}

} // namespace demo
