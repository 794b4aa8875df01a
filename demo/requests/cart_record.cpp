/*
 * Turns the caller's cart, and orders already placed, into the JSON that the app shows. cartRecord
 * prices the cart once and hands that one Pricing to six section functions, whose keys are merged
 * into a single flat object, so the sums in different sections agree with each other. orderLines
 * instead prices a stored order again to learn which gifts and promo dish belong to it. Both paths
 * word a portion through lineMass, and the fixed rules come from the "cart" content by way of
 * rules.
 */
#include "demo/requests/cart_record.h"

#include "demo/model/pricing.h"
#include "demo/requests/families.h"

namespace demo {
namespace {

QJsonValue rules(const QString& key)
{
    return content("cart").value(key);
}

// The price here is for one piece, as stored in the line; orderLines is where it gets multiplied
// by the count. The mass is worked out again by lineMass instead of echoing what the line holds.
QJsonObject lineRecord(const Call& call, const CartLine& line)
{
    const QJsonObject dish = call.world.menu.dish(line.dishId);
    const auto gift = [&](const QJsonValue& id) {
        const QJsonObject given = call.world.menu.dish(id.toInt());
        return QJsonObject{{"id", id}, {"name", call.text(given["name"])}, {"picture_url", call.picture(given["art"])}};
    };
    return {{"id", line.id},
            {"plateID", line.dishId},
            {"count", line.count},
            {"price", line.price},
            {"modifiers", line.modifiers},
            {"mass", lineMass(call, line)},
            {"comment", line.comment},
            {"needToDelete", false},
            {"isForBonuses", line.isForBonuses},
            {"isFromRecomendations", line.isFromRecommendations},
            {"maxCount", Menu::mostPerOrder(dish)},
            {"plateName", call.text(dish["name"])},
            {"thumbnailPicture", call.picture(dish["art"])},
            {"gifts", mapped(dish["comesWith"].toArray(), gift)}};
}

// Lists the whole rule list, not just what the cart holds: an id missing from counts gets 0 from
// QMap::value, so the app can still draw its stepper.
QJsonArray counters(const Call& call, const QString& kind, const QMap<int, int>& counts)
{
    return mapped(objects(rules(kind)), [&](const QJsonObject& item) {
        return QJsonObject{{"id", item["id"]},
                           {"title", call.text(item["name"])},
                           {"maxCount", item["most"]},
                           {"count", counts.value(item["id"].toInt())}};
    });
}

QJsonArray offers(const Call& call, const QString& kind)
{
    return mapped(rules(kind).toArray(), [&](const QJsonValue& id) {
        const QJsonObject dish = dishRecord(call, call.world.menu.dish(id.toInt()));
        // A dish counts as taken from this list only if its line carries the recommendation flag.
        // The same dish added from the menu leaves isHaveInCart false.
        const bool isInCart = std::ranges::any_of(call.customer.cart.lines, [&](const CartLine& line) {
            return line.dishId == id.toInt() && line.isFromRecommendations;
        });
        // Price and mass are those of the first entry that valueRecords made, so a dish with
        // several portions or sizes is offered by its first one.
        return QJsonObject{{"plateID", id},
                           {"isHaveInCart", isInCart},
                           {"name", dish["name"]},
                           {"thumbnailPicture", dish["thumbnailPicture"]},
                           {"price", dish["values"][0]["price"]},
                           {"mass", dish["values"][0]["mass"]}};
    });
}

QJsonObject contents(const Call& call, const Pricing& pricing)
{
    const Cart& cart = call.customer.cart;
    return {{"plates", mapped(cart.lines, [&](const CartLine& line) { return lineRecord(call, line); })},
            {"platesPrice", pricing.dishes},
            {"orderComment", cart.comment},
            {"additions", counters(call, "additions", cart.additions)},
            {"canAddForFree", rules("freeAdditions")},
            {"additionsPrice", pricing.additions},
            {"cutlery", counters(call, "cutlery", cart.cutlery)},
            {"recomendations", offers(call, "recommended")},
            {"pelmarCutlery", call.world.brand.subBrands.isEmpty() ? QJsonArray() : offers(call, "tableware")}};
}

QJsonObject delivery(const Call& call, const Pricing& pricing)
{
    const DeliveryChoice& choice = call.customer.choice;
    const bool isDelivered = choice.type == DeliveryChoice::Delivery;
    QJsonArray times = call.timeSlots(3);
    // The current time goes in front of the computed slots and is the one entry marked isNow here.
    times.prepend(QJsonObject{{"datetime", call.world.now().toString("yyyy-MM-dd HH:mm")}, {"isNow", true}});
    const auto step = [&](const QJsonObject& rule) {
        return QJsonObject{{"minPrice", call.money(rule["from"])}, {"deliveryPrice", call.money(rule["price"])}};
    };
    // Any type other than Delivery is reported as PickUp, so the app gets one of two values even
    // if the choice holds something else.
    return {{"deliveryType", isDelivered ? DeliveryChoice::Delivery : DeliveryChoice::PickUp},
            {"addressName", call.choiceName(choice)},
            {"orderDateTime", call.customer.cart.dateTime},
            {"allowedOrderTimeList", times},
            {"canOrderFromHere", true},
            {"isClosed", false},
            {"canPreorder", true},
            {"orderDeliveryTime", isDelivered ? 45 : 20},
            {"orderMinPrice", pricing.minimum},
            {"localOrderSale", pricing.pickUpPercent},
            {"deliveryPrice", pricing.delivery},
            {"deliveryPriceSteps", mapped(objects(rules("deliverySteps")), step)}};
}

QJsonObject bonuses(const Call& call, const Pricing& pricing)
{
    const auto bonusDish = [&](const QJsonObject& dish) { return dishRecord(call, dish); };
    // The balance is shown with the bonus dishes in the cart already taken off: with 300 bonuses
    // and dishes worth 120 it reads 180. The stored balance changes only in createOrder. The
    // yes-or-no keys are derived from the sums beside them, so the two cannot disagree.
    return {{"userBonuses", call.customer.bonuses - pricing.bonusDishes},
            {"isCanPayByBonuses", pricing.bonusesToPay > 0},
            {"isPayingByBonuses", call.customer.cart.paysWithBonuses},
            {"bonusesToPay", pricing.bonusesToPay},
            {"maxBonusesToPay", pricing.mostBonuses},
            {"isCanGetBonuses", pricing.bonusesEarned > 0},
            {"bonusesToGet", pricing.bonusesEarned},
            {"havePlateForBonuses", pricing.bonusDishes > 0},
            {"bonusesPlates", mapped(objects(content("menu").value("bonusDishes")), bonusDish)}};
}

// Goes through the earned gifts once and fills two results: the offer, with all of them, and the
// names and pictures of those the customer has picked.
QJsonObject gifts(const Call& call, const Pricing& pricing)
{
    QStringList names;
    QStringList pictures;
    QJsonArray offered;
    for (const QJsonObject& gift : pricing.giftsEarned) {
        const QJsonObject dish = call.world.menu.dish(gift["dish"].toInt());
        offered.append(QJsonObject{{"id", gift["id"]},
                                   {"name", call.text(dish["name"])},
                                   {"price", call.money(gift["from"])},
                                   {"is_always_show", true}});
        // A picked gift that the cart no longer earns is not reached by this loop, so its id may
        // stay in giftIds without showing. Names and pictures are appended together because the
        // app gets them as two strings joined by '|', matched by position.
        if (call.customer.cart.giftIds.contains(gift["id"].toInt())) {
            names.append(call.text(dish["name"]));
            pictures.append(call.picture(dish["art"]));
        }
    }
    // Both price keys come from the first gift rule without comparing it with the others, so the
    // order of that list decides what is shown.
    const double threshold = call.money(rules("gifts")[0]["from"]);
    return {{"canHaveGift", true},
            {"isHaveMultipleGifts", call.world.brand.givesSeveralGifts},
            {"giftLowestPrice", threshold},
            {"giftMinPrice", threshold},
            {"availableGifts", !offered.isEmpty()},
            {"availableGiftList", offered},
            {"availableGiftPicture", call.picture(rules("giftArt"))},
            {"activatedGift", !names.isEmpty()},
            {"activatedGiftName", names.join('|')},
            {"activatedGiftImages", pictures.join('|')}};
}

QJsonObject promoCode(const Call& call, const Pricing& pricing)
{
    const QJsonObject gift = call.world.menu.dish(pricing.promo["dish"].toInt());
    // The code is echoed only when Pricing found a promo for it; otherwise the app gets an empty
    // string, whatever the cart holds. The picture is likewise requested only when the promo's
    // dish exists.
    return {{"canHavePromocode", true},
            {"promocode", pricing.promo.isEmpty() ? QString() : call.customer.cart.promoCode},
            {"promocodeType", pricing.promo["type"].toInt()},
            {"promocodeSale", pricing.promoDiscount},
            {"promocodeGift", call.text(gift["name"])},
            {"promocodeGiftPicture", gift.isEmpty() ? QString() : call.picture(gift["art"])}};
}

QJsonObject payment(const Call& call, const Pricing& pricing)
{
    const Customer& customer = call.customer;
    const auto payType = [](PayType type) {
        return QJsonObject{
            {"paymentType", type}, {"isNeedToChangeCash", type == Cash}, {"isOnlinePayment", type == Online}};
    };
    // The last payment type is read from the order with the highest id, which is the newest
    // because createOrder hands out rising ids. Without orders it falls back to Cash. The name is
    // cut at the first space.
    return {{"lastOrderName", customer.name.section(' ', 0, 0)},
            {"lastOrderPhone", customer.phone},
            {"lastOrderEmail", customer.email},
            {"lastOrderPaymentType", customer.orders.empty() ? Cash : customer.orders.rbegin()->second.payType},
            {"publicId", merchantId},
            {"applePayUrl", call.world.url + "pay/apple"},
            {"savedCards", savedCards(customer)},
            {"orderPaymentTypes", mapped(QList{Cash, CardOnReceipt, Online}, payType)},
            {"canOrder", pricing.canOrder},
            {"totalPrice", pricing.total},
            {"saleTotalPrice", pricing.fullPrice}};
}

// The price is for the whole line and is worked out by the caller. Any object with "name" and
// "art" will do as the dish, which is how sauces from the rules pass through here too.
QJsonObject orderLine(const Call& call, const QJsonObject& dish, int count, double price, const QString& mass)
{
    return {{"name", call.text(dish["name"])},
            {"thumbnailPicture", call.picture(dish["art"])},
            {"count", count},
            {"price", price},
            {"mass", mass}};
}

} // namespace

QString lineMass(const Call& call, const CartLine& line)
{
    const QJsonObject dish = call.world.menu.dish(line.dishId);
    const QString unit = call.text(dish["drink"].toBool() ? "мл|мл|ml" : "г|г|g");
    const auto weight = [&](const QJsonValue& portion) { return QString::number(portion[0].toInt()) + ' ' + unit; };
    if (const QJsonArray sizes = dish["sizes"].toArray(); !sizes.isEmpty()) {
        // The lookup gives the base dish even for the id of a size, and the distance between the
        // two ids, in steps of 1000, is the index of the size. Line id 2012 with dish id 12 gives
        // 2, the third size. The clamp keeps an odd id inside the list: with two sizes the same
        // line gets index 1.
        const QJsonValue size = sizes[std::clamp((line.dishId - dish["id"].toInt()) / 1000, 0, int(sizes.size()) - 1)];
        return call.text(size["name"]) + ", " + weight(size["portion"]);
    }
    // A dish of several portions is ordered by one of them, in whatever language the app wrote its weight.
    const int amount = line.mass.section(' ', 0, 0).toInt();
    // Only the leading number is compared, so "300 г" finds the portion of 300 and comes back with
    // the unit in the caller's language.
    for (const QJsonValue& portion : dish["portions"].toArray()) {
        if (portion[0].toInt() == amount)
            return weight(portion);
    }
    // With no matching portion, the stored text is returned unchanged.
    return line.mass;
}

QJsonArray orderLines(const Call& call, const Order& order)
{
    const Menu& menu = call.world.menu;
    const Cart& cart = order.cart;
    // Pricing takes a Customer, so a temporary one is filled with the order's own cart and choice.
    // Its other fields keep their defaults, including usedPromoCodes, where createOrder has put
    // this order's code for the real customer. Read just the gifts and the promo from this
    // Pricing; the sums actually charged are stored in the order.
    Customer placed;
    placed.cart = cart;
    placed.choice = order.choice;
    const Pricing pricing(placed, call.world.brand);

    QJsonArray lines;
    for (const CartLine& line : cart.lines) {
        const QJsonObject dish = menu.dish(line.dishId);
        lines.append(
            orderLine(call, dish, line.count, line.isForBonuses ? 0 : line.price * line.count, lineMass(call, line)));
    }
    // A second pass keeps the free companions below all the ordered dishes. They take the count of
    // the line that brought them: two such dishes bring two of each.
    for (const CartLine& line : cart.lines) {
        for (const QJsonValue& id : menu.dish(line.dishId)["comesWith"].toArray())
            lines.append(orderLine(call, menu.dish(id.toInt()), line.count, 0, {}));
    }
    for (const QJsonObject& gift : pricing.giftsEarned) {
        if (cart.giftIds.contains(gift["id"].toInt()))
            lines.append(orderLine(call, menu.dish(gift["dish"].toInt()), 1, 0, {}));
    }
    if (pricing.promo["type"].toInt() == 3)
        lines.append(orderLine(call, menu.dish(pricing.promo["dish"].toInt()), 1, 0, {}));

    // The first pieces of the sauces are free, and each one after them costs the same.
    int freeLeft = int(Pricing::rule("freeAdditions"));
    for (const QJsonObject& item : objects(rules("additions"))) {
        const int count = cart.additions.value(item["id"].toInt());
        if (count <= 0)
            continue;
        // The free allowance is shared by all sauces and used up in the order of the rule list.
        // With 3 free and counts of 2 and 4, the first sauce costs nothing and leaves 1, and the
        // second is charged for 3. The charge has to be computed before freeLeft is lowered.
        const int paid = std::max(0, count - freeLeft);
        freeLeft = std::max(0, freeLeft - count);
        lines.append(orderLine(call, item, count, paid * call.money(rules("additionPrice")), {}));
    }
    return lines;
}

QJsonObject cartRecord(const Call& call)
{
    const Pricing pricing(call.customer, call.world.brand);
    QJsonObject record{{"error", false}};
    // The sections share one signature, which lets them stand in one list; a new section needs the
    // same. Inserting replaces an existing key, so a key used by two sections would keep the later
    // value.
    for (const auto section : {contents, delivery, bonuses, gifts, promoCode, payment}) {
        const QJsonObject keys = section(call, pricing);
        for (auto key = keys.begin(); key != keys.end(); ++key)
            record.insert(key.key(), key.value());
    }
    return record;
}

} // namespace demo
