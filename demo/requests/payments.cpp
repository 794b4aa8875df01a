/*
 * Reads card data, charges for orders and runs the pages where a payment is confirmed. A payment
 * awaiting confirmation lives in world.payments under an id that ends its page's address: bankPage
 * shows it, and confirm removes it and runs its callback. Saved cards and Apple Pay are settled at
 * once in charge, without such a page.
 */
#include "demo/requests/families.h"

#include <QRegularExpression>

#include <optional>

namespace demo {
namespace {

/// What data/apple_pay.html reports. Its mixed case shows whether the id arrives unchanged.
const QString applePayTransaction = "ApTx9fK2Qz";

/// Reads a cryptogram made by data/checkout.js.
std::optional<Card> cardOf(Call& call)
{
    // The pattern must match what data/checkout.js writes, so change them together. The four
    // digits also decide the outcome: 0002 gives a card that is declined.
    const auto match = QRegularExpression(R"(^01TfN\+(\w+)/(\d{4})/aZ==$)").match(call.field("cryptogram"));
    if (!match.hasMatch())
        return {};
    return Card{call.world.newId(), match.captured(1), match.captured(2), match.captured(2) == "0002"};
}

void save(Customer& customer, const Card& card)
{
    // A card with the same last four digits is replaced, so adding it again leaves one entry, with
    // the new id, at the end.
    customer.cards.removeIf([&](const Card& saved) { return saved.lastDigits == card.lastDigits; });
    customer.cards.append(card);
}

QString openPage(World& world, const QString& kind, Payment payment)
{
    const int id = world.newId();
    world.payments.insert(id, std::move(payment));
    return world.url + "pay/" + kind + '/' + QString::number(id);
}

Reply cardList(Call& call)
{
    return QJsonObject{{"error", false}, {"publicId", merchantId}, {"data", savedCards(call.customer)}};
}

Reply addCard(Call& call)
{
    const auto card = cardOf(call);
    if (!card || call.field("publicId") != merchantId)
        return refusal("Не удалось прочитать данные карты");
    if (card->isDeclined)
        return refusal("Банк отклонил карту");
    // The card is saved only on confirmation. The callback owns a copy of it, because it outlives
    // this request, but refers to the customer.
    const Payment check{.sum = 1, .complete = [&customer = call.customer, card] { save(customer, *card); }};
    return QJsonObject{{"error", false}, {"success", true}, {"url", openPage(call.world, "secure", check)}};
}

Reply deleteCard(Call& call)
{
    call.customer.cards.removeIf([&](const Card& card) { return card.id == call.number("cardId"); });
    return cardList(call);
}

Reply bankPage(const Call& call, const QString& name)
{
    const int id = call.rest.toInt();
    if (!call.world.payments.contains(id))
        return Reply::failure(404);
    // The payment is read without being removed, so the page can be reloaded until it is
    // confirmed.
    const QString sum = QString::number(call.world.payments.value(id).sum, 'g', 12);
    return call.page(name, {{"id", QString::number(id)},
                            {"sum", sum + ' ' + call.world.brand.currency},
                            {"merchant", call.world.brand.name}});
}

Reply confirm(Call& call)
{
    // Taking the payment out makes it usable once: a second request gets a default Payment with no
    // callback and is refused. A declined one is used up as well.
    const Payment payment = call.world.payments.take(call.rest.toInt());
    if (!payment.complete || payment.isDeclined)
        return refusal();
    payment.complete();
    return done();
}

} // namespace

QJsonArray savedCards(const Customer& customer)
{
    return mapped(customer.cards, [](const Card& card) {
        return QJsonObject{{"id", card.id}, {"cardMask", "•••• " + card.lastDigits}, {"cardType", card.network}};
    });
}

QString openPayment(World& world, Payment payment)
{
    return openPage(world, "page", std::move(payment));
}

Charge charge(Call& call, double sum, std::function<void()> onPaid)
{
    Customer& customer = call.customer;
    Charge outcome;
    if (!call.flag("CreateNewCard")) {
        outcome.usedSavedCard = true;
        // The id is looked for among the caller's own cards, so an unknown one leaves the charge
        // unpaid.
        outcome.isPaid = std::ranges::count(customer.cards, call.number("selectedCardID"), &Card::id) > 0;
    } else if (call.field("cryptogram") == "applepay") {
        outcome.isPaid = call.field("transactionId") == applePayTransaction;
    } else if (const auto card = cardOf(call)) {
        // A new card is paid for later, so onPaid is copied into the callback and isPaid stays
        // false here. A cryptogram that cannot be read gives neither a payment nor a page.
        const auto complete = [&customer, card, onPaid] {
            save(customer, *card);
            onPaid();
        };
        outcome.pageUrl = openPayment(call.world, {sum, card->isDeclined, complete});
    }
    if (outcome.isPaid)
        onPaid();
    return outcome;
}

Routes paymentRoutes()
{
    const auto script = [](Call&) { return Reply::file("checkout.js", dataFile("checkout.js")); };
    const auto applePay = [](Call& call) {
        return call.page("apple_pay.html", {{"transaction", applePayTransaction}});
    };
    // Paths ending in a slash are followed by the payment id that openPage appended, which
    // bankPage and confirm read from call.rest.
    return {{"GET", "NewApi/Card/cardGet.php", cardList},
            {"POST", "NewApi/Card/cardAdd.php", addCard, Access::Customer},
            {"POST", "NewApi/Card/cardDelete.php", deleteCard, Access::Customer},
            {"GET", "pay/checkout.js", script, Access::Anyone},
            {"GET", "pay/apple", applePay, Access::Anyone},
            {"GET", "pay/page/", [](Call& call) { return bankPage(call, "payment.html"); }, Access::Anyone},
            {"GET", "pay/secure/", [](Call& call) { return bankPage(call, "secure.html"); }, Access::Anyone},
            {"POST", "pay/confirm/", confirm, Access::Anyone}};
}

} // namespace demo
