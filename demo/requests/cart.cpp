/*
 * Changes the customer's cart: dish lines, promo code, gifts, cutlery, additions, time and
 * comments. Handlers work directly on call.customer.cart and mostly answer with a bare success or
 * refusal; cartRecord is routed here for reading the content. Requests about a dish carry no line
 * id, so namedLine() finds the line by its properties for both setCount() and addDish().
 */
#include "demo/model/pricing.h"
#include "demo/requests/cart_record.h"
#include "demo/requests/families.h"

namespace demo {
namespace {

/// The line that the request names. The mass is a label in the app's language, and the dish and its price tell
/// the portion already.
QList<CartLine>::iterator namedLine(Call& call)
{
    // The price arrives as text and is compared with a tolerance of half a hundredth, so rounding
    // in the conversion cannot hide a line. The iterator is good only until the list is next
    // appended to or erased from.
    return std::ranges::find_if(call.customer.cart.lines, [&](const CartLine& line) {
        return line.dishId == call.number("PlateID") && line.modifiers == call.field("Modifiers") &&
               std::abs(line.price - call.field("Price").toDouble()) < 0.005 &&
               line.isFromRecommendations == call.flag("IsFromRecomendations");
    });
}

/// A line that is already gone is no error: taps can outrun answers.
Reply setCount(Call& call, qint64 count)
{
    QList<CartLine>& lines = call.customer.cart.lines;
    if (const auto line = namedLine(call); line != lines.end()) {
        // A count of 0 or less removes the line; a larger one is capped at the dish's limit. The
        // cap is applied in 64 bits, before the value is narrowed to int.
        if (count > 0)
            line->count = int(std::min<qint64>(count, Menu::mostPerOrder(call.world.menu.dish(line->dishId))));
        else
            lines.erase(line);
    }
    return done();
}

Reply addDish(Call& call)
{
    const QJsonObject dish = call.world.menu.dish(call.number("PlateID"));
    // A missing or unreadable price also converts to 0, so this flag is what tells it from a real
    // price of 0, which is accepted.
    bool isNumber = false;
    const double price = call.field("Price").toDouble(&isNumber);
    if (dish.isEmpty() || !isNumber || price < 0 || call.number("Count") < 1)
        return refusal();

    QList<CartLine>& lines = call.customer.cart.lines;
    // An equal line grows instead of being doubled: 2 in the cart and a Count of 3 make 5, subject
    // to the cap in setCount(). The sum is taken in 64 bits because two ints could overflow.
    if (const auto line = namedLine(call); line != lines.end())
        return setCount(call, qint64(line->count) + call.number("Count"));
    lines.append({.id = call.world.newId(),
                  .dishId = call.number("PlateID"),
                  .count = std::min(call.number("Count"), Menu::mostPerOrder(dish)),
                  .price = price,
                  .modifiers = call.field("Modifiers"),
                  .mass = call.field("Mass"),
                  .isFromRecommendations = call.flag("IsFromRecomendations"),
                  .isForBonuses = dish["forBonuses"].toBool()});
    return done();
}

Reply commentLine(Call& call)
{
    for (CartLine& line : call.customer.cart.lines) {
        // Unlike the count requests, this one names the line by the id it got in addDish(). An
        // unknown id changes nothing and still succeeds.
        if (line.id == call.number("CartPlateID"))
            line.comment = call.field("Comment");
    }
    return done();
}

QJsonObject checkPromoCode(const Call& call)
{
    // Spaces around the code and its case do not matter: " sale " becomes "SALE". addPromoCode()
    // stores the code in the same form, which the look-ups rely on.
    const QString code = call.field("Promocode").trimmed().toUpper();
    const QJsonObject rule = Pricing::promoRule(code);
    const bool isUsedUp =
        rule["expired"].toBool() || (rule["once"].toBool() && call.customer.usedPromoCodes.contains(code));
    // The two flags tell the cases apart: a code without a rule has both false, a used-up one has
    // only isMaxLimit true, and a valid one has only isHave true.
    return {{"error", false},
            {"isHave", !rule.isEmpty() && !isUsedUp},
            {"isMaxLimit", isUsedUp},
            {"minPrice", call.money(rule["from"])}};
}

Reply addPromoCode(Call& call)
{
    const QJsonObject verdict = checkPromoCode(call);
    // A code that fails the check leaves the one already in the cart untouched; the verdict is
    // returned either way.
    if (verdict["isHave"].toBool())
        call.customer.cart.promoCode = call.field("Promocode").trimmed().toUpper();
    return verdict;
}

Reply addGifts(Call& call)
{
    QList<int>& ids = call.customer.cart.giftIds;
    // The request carries the whole selection, so it replaces the earlier one: "3,7" leaves gifts
    // 3 and 7.
    ids.clear();
    for (const QString& id : call.field("GiftID").split(','))
        ids.append(id.toInt());
    return done();
}

Reply setCounter(Call& call, const QString& kind, const QString& idField, QMap<int, int>& counts)
{
    const QJsonObject item = withId(content("cart").value(kind), call.number(idField));
    if (item.isEmpty())
        return refusal();
    // With a most of 5, a Count of 9 is stored as 5 and a negative one as 0. Setting 0 keeps the
    // entry in the map with that value.
    counts.insert(item["id"].toInt(), std::clamp(call.number("Count"), 0, item["most"].toInt()));
    return done();
}

Route route(const QString& name, std::function<Reply(Call&)> answer)
{
    return {"POST", "NewApi/Cart/" + name + ".php", std::move(answer)};
}

/// A request that cannot be refused.
Route edit(const QString& name, void (*change)(const Call&, Cart&))
{
    // The change is a plain function pointer, so a lambda passed to edit() cannot capture
    // anything; all it needs must come from the Call and the Cart.
    return route(name, [change](Call& call) {
        change(call, call.customer.cart);
        return done();
    });
}

} // namespace

Routes cartRoutes()
{
    // Removing a dish is setCount() with 0, so it follows the same rules as changing the count.
    return {
        route("GetCartContent", cartRecord),
        route("AddPlateToCart", addDish),
        route("RemovePlateFromCart", [](Call& call) { return setCount(call, 0); }),
        route("ChangePlateCount", [](Call& call) { return setCount(call, call.number("Count")); }),
        route("ChangePlateComment", commentLine),
        route("CheckPromocode", checkPromoCode),
        route("AddPromocode", addPromoCode),
        route("AddGift", addGifts),
        route("SetCutleryCount",
              [](Call& call) { return setCounter(call, "cutlery", "CutleryID", call.customer.cart.cutlery); }),
        route("SetAdditionsCount",
              [](Call& call) { return setCounter(call, "additions", "AdditionID", call.customer.cart.additions); }),
        edit("ClearCart", [](const Call&, Cart& cart) { cart = {}; }),
        edit("DeletePromocode", [](const Call&, Cart& cart) { cart.promoCode.clear(); }),
        edit("DeleteGift", [](const Call&, Cart& cart) { cart.giftIds.clear(); }),
        edit("SetOrderDateTime", [](const Call& call, Cart& cart) { cart.dateTime = call.field("DateTime"); }),
        edit("ChangeOrderComment", [](const Call& call, Cart& cart) { cart.comment = call.field("Comment"); }),
        edit("UseBonusesToPay", [](const Call& call, Cart& cart) { cart.paysWithBonuses = call.flag("IsUseBonuses"); }),
    };
}

} // namespace demo
