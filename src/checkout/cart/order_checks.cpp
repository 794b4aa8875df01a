/*
 * Leads from the order button to orderFormRequested() through up to three questions, each going on
 * from the callback of the one before. PreCreateOrderCheck() asks about cutlery if the settings
 * want it, ConfirmAdress() has the address confirmed, and CreateOrder() reminds of a gift. Nothing
 * is kept between the steps: each reads the cart or its window anew, so changes made meanwhile
 * count.
 */
#include "checkout/cart/order_checks.h"

#include "checkout/cart/cart_manager.h"
#include "engine/text/localisation.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"
#include "places/choice/address_confirmation.h"

void OrderChecks::PreCreateOrderCheck()
{
    if (!universalSettings->isOn("needConfirmCurtles"))
        return ConfirmAdress();

    QString list;
    // No selected cutlery leaves the text empty, and that is what picks the question below.
    for (const auto& [title, count] : cartWindow->cutleryManager->SelectedCurtley())
        list += formatted(localised("Cart/CutleryLine", "{0}  -  {1} шт.") + '\n', {title, QString::number(count)});
    const auto ask = [this](const QString& message, const QString& title, const QString& goOn) {
        ShowMessage::instance()->Show(
            message, title, goOn, localised("Cart/GoBack", "Вернуться"), [this] { ConfirmAdress(); }, {}, true);
    };
    if (list.isEmpty())
        ask(localised("Cart/NoCutlery", "Вы не добавили ни одного столового прибора"),
            localised("Cart/NoCutleryTitle", "Не выбраны приборы"), localised("Cart/GoOn", "Продолжить"));
    else
        ask(list, localised("Cart/ConfirmCutlery", "Подтвердите выбор столовых приборов"),
            localised("MessagePopup/Confirm", "Подтвердить"));
}

void OrderChecks::ConfirmAdress()
{
    // An empty time stands for an order for now; otherwise the time shown in the cart window is
    // passed on.
    const QString preorder =
        CartManager::instance()->cart().isForNow() ? QString() : cartWindow->deliveryTimeText.value();
    AdressConfirmScript::instance()->confirmIfNeeded(cartWindow->deliveryTypeText, cartWindow->deliveryDetailsText,
                                                     preorder, [this] { CreateOrder(); });
}

void OrderChecks::CreateOrder()
{
    const CartServerResponce& cart = CartManager::instance()->cart();
    const auto openForm = [this] { emit orderFormRequested(); };
    // Skipping goes on to the form, while the main button does not: it leads to the gifts or, with
    // an empty action, has nothing more to run.
    const auto remind = [&](const QString& message, const QString& button, ShowMessage::Action action) {
        ShowMessage::instance()->Show(message, localised("Vantrel/GiftQuestionTitle", "Не забудьте про подарок!"),
                                      button, localised("Vantrel/Skip", "Пропустить"), std::move(action), openForm,
                                      true);
    };
    // With gifts available and one activated, or with none available and a lowest price of 0, the
    // form is requested at once.
    if (cart.availableGifts && !cart.activatedGift)
        remind(localised("Vantrel/GiftQuestion", "Вам доступен подарок! Хотите его выбрать?"),
               localised("Vantrel/GoChoose", "Выбрать"), [this] { cartWindow->OpenGiftManager(); });
    else if (!cart.availableGifts && cart.giftLowestPrice > 0)
        remind(formatted(localised("Vantrel/GiftInfoFrom", "При заказе от {0}"), {moneyText(cart.giftLowestPrice)}) +
                   ' ' + localised("Vantrel/GiftInfoMessage", "Мы дарим подарок!"),
               localised("Vantrel/OrderElse", "Заказать еще"), {});
    else
        openForm();
}
