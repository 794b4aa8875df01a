/*
 * Keeps the promo-code field in step with the cart and takes a code through its check.
 * CheckPromocode() locks the field, and a code that passes goes to the cart manager; show() then
 * draws the result from the cart it is given. The methods change the state through enter(), which
 * sets the status text, its colour and the lock together.
 */
#include "checkout/cart/promo_code_panel.h"

#include "checkout/cart/cart_manager.h"
#include "engine/text/localisation.h"
#include "foundation/text/formats.h"

namespace {
// The order is that of the numbers in the cart's promocodeType, from 0 for None to 3 for Gift.
enum PromoKind { None, Percentage, Sum, Gift };
} // namespace

void PromoCodePanel::show(const CartServerResponce& cart)
{
    node()->setActive(cart.canHavePromocode);
    // What the customer is typing is newer than the answer.
    if (!promocodeInput->isSelected())
        promocodeInput->setText(cart.promocode);

    const QString applied = localised("Vantrel/PromocodeAplyed", "Промокод применен!") + ' ';
    switch (cart.promocodeType) {
    case None:
        enter(Idle);
        promocodeGift->fold();
        break;
    case Percentage:
    case Sum:
        enter(Applied, applied + localised("Vantrel/Discount", "Скидка") + ' ' + moneyText(cart.promocodeSale));
        promocodeGift->foldAtOnce();
        break;
    case Gift:
        enter(Applied, applied + localised("Vantrel/GiftAdded", "Подарок добавлен"));
        promocodeGift->unfoldAfresh();
        promocodeGiftManager->Init(cart.promocodeGift, cart.promocodeGiftPicture);
        break;
    }
}

void PromoCodePanel::CheckPromocode()
{
    // While the field is selected show() leaves its text alone, so it is released before the
    // cart's answer comes.
    promocodeInput->deselect();
    enter(Checking);
    CartManager* manager = CartManager::instance();
    // Kept here, since a cart answer may empty the field while the code is being checked.
    const QString code = promocodeInput->text();
    const auto answer = [this, manager, code](bool isHave, bool isMaxLimit, int minPrice) {
        // The total must exceed the minimum: with minPrice 500, a cart of 500 is refused and one
        // of 501 passes.
        if (isHave && manager->cart().totalPrice > minPrice)
            manager->AddPromocode(code);
        else if (isHave)
            enter(Idle,
                  formatted(localised("Vantrel/OrdeMustBe", "Заказ должен быть больше {0}"), {moneyText(minPrice)}));
        else if (isMaxLimit)
            enter(Idle, localised("Vantrel/NoMorePromocode", "Вы больше не можете использовать этот промокод"));
        else
            enter(Idle, localised("Vantrel/NoPromoTitle", "Промокод не найден"));
    };
    // After a failed check the code may be sent again.
    manager->CheckPromocode(code, answer, [this] { enter(Idle); });
}

void PromoCodePanel::DeletePromocode()
{
    promocodeGift->fold();
    promocodeInput->setText({});
    enter(Idle);
    CartManager::instance()->DeletePromocode();
}

void PromoCodePanel::enter(State next, const QString& status)
{
    state = next;
    // An omitted status clears the former message.
    promocodeText = status;
    promocodeColor =
        (next == Applied ? settings->correctPromocodeColor : settings->incorrectPromocodeColor).targetColor;
    promocodeInput->interactable = next != Checking;
}
