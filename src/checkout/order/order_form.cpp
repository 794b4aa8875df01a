/*
 * Fills the order form from the cart answer, checks what the customer entered and hands it over
 * for sending. The form holds on to the answer it was opened with, and prices, payment types and
 * cards are read from there. Choosing a payment type decides whether change is asked for and
 * whether the cards matter. Pressing the order button then sends at once, or first gets a proof of
 * payment from Apple Pay or the new card form, whose callback sends.
 */
#include "checkout/order/order_form.h"

#include "checkout/cart/cart_manager.h"
#include "checkout/history/order_texts.h"
#include "checkout/payment/new_card_form.h"
#include "engine/text/localisation.h"
#include "foundation/text/formats.h"

void OrderDeliveryInfoPanel::ShowData()
{
    deliveryTypeText = cartWindow->deliveryTypeText.value();
    deliveryDetailsText = cartWindow->deliveryDetailsText.value();
    deliveryTimeText = cartWindow->deliveryTimeText.value();
}

void CreateOrderScript::OpenCreateOrder()
{
    const auto cart = CartManager::instance()->cartData;
    if (!cart)
        return;
    // The customer's choice of payment type lasts as long as the cart answer does.
    if (std::exchange(m_cart, cart) != cart)
        m_payType = cart->lastOrderPaymentType;

    Open();
    deliveryInfoPanel->ShowData();
    inputName->setText(cart->lastOrderName);
    inputPhone->setText(cart->lastOrderPhone);
    inputEmail->setText(cart->lastOrderEmail);
    inputChangeCash->setText({});
    changeFault = QString();
    marksEmptyFields = false;
    priceText = moneyText(cart->totalPrice);
    // Comes last because it needs m_cart and m_payType as set above, and loads the card tiles.
    choosePayType();
}

void CreateOrderScript::OpenPayTypes()
{
    // The sheet is made at its first opening.
    connect(selectPayTypes, &SelectPayTypeScript::chosen, this, &CreateOrderScript::ChangePayType,
            Qt::UniqueConnection);
    selectPayTypes->Open(m_cart->orderPaymentTypes, m_payType);
    // An Apple Pay page belongs to online payment, which the customer may be about to leave. It is
    // closed, and the selection goes back to the remembered card.
    if (cards->isApplePaySelected()) {
        applePayScript->Close();
        cards->selectRemembered();
    }
}

void CreateOrderScript::ChangePayType(int id)
{
    // The id is a position in the list, not a payment type: with two types on offer, 0 and 1 are
    // accepted and 2 is ignored.
    if (id < 0 || id >= m_cart->orderPaymentTypes.size())
        return;
    const CartServerResponcePaymentType& type = m_cart->orderPaymentTypes.at(id);
    showPayType(type.paymentType, type.isNeedToChangeCash);
}

void CreateOrderScript::CreateOrder()
{
    marksEmptyFields = true;
    // Worked out before the condition, where an empty name would end the evaluation early and
    // leave changeFault out of date.
    const bool isChangeCovering = changeCovers();
    if (inputName->text().isEmpty() || inputPhone->text().isEmpty() || inputEmail->text().isEmpty() ||
        !isChangeCovering)
        return;
    if (isOnline && cards->isApplePaySelected()) {
        // The page is gone after a refused order, and the tile alone is nothing to charge.
        openApplePay();
    } else if (isOnline && cards->selectedCardID == CardElementScript::NewCard) {
        CardCreationScript::instance()->Open(
            m_cart->publicId, [this](const QString& cryptogram) { send(PaymentProof::ofNewCard(cryptogram)); });
    } else {
        // Saved cards and payment on receipt come here: neither needs a further step before
        // sending.
        cards->rememberSelection();
        send(PaymentProof::ofTile(cards->selectedCardID));
    }
}

void CreateOrderScript::LookUp()
{
    Close();
    emit orderHistoryRequested();
}

void CreateOrderScript::openApplePay()
{
    applePayScript->Open(m_cart->applePayUrl,
                         [this](const QString& transactionId) { send(PaymentProof::ofApplePay(transactionId)); });
}

void CreateOrderScript::choosePayType()
{
    const QList<CartServerResponcePaymentType>& types = m_cart->orderPaymentTypes;
    const std::optional<QString> reason = onlineOnlyReason(*m_cart);
    payTypeInfoText = reason.value_or(QString());
    canChoosePayType = !reason && !types.isEmpty();
    // A reason to pay online is enough to send, even when the cart lists no payment types, since
    // the type is then fixed.
    canSend = reason || !types.isEmpty();
    if (reason) {
        showPayType(OnlinePayment, false);
    } else if (types.isEmpty()) {
        payTypeText = localised("CreateOrder/NoPayTypes", "Нет доступных способов оплаты");
        asksForChange = false;
        isOnline = false;
    } else {
        // The first type stands in when the earlier choice is no longer offered: with types 0 and
        // 2 on offer and m_payType at 1, type 0 is shown.
        const CartServerResponcePaymentType* target = &types.first();
        for (const CartServerResponcePaymentType& type : types)
            if (type.paymentType == m_payType)
                target = &type;
        showPayType(target->paymentType, target->isNeedToChangeCash && target->paymentType == CashOnReceipt);
    }
}

bool CreateOrderScript::changeCovers()
{
    const QString change = inputChangeCash->text();
    // An empty field means that no change is needed. For a total of 1250, "1000" fails and "1250"
    // passes; a text that is no whole number reads as 0 and fails against a positive total.
    const bool covers = !asksForChange || change.isEmpty() || change.toLongLong() >= m_cart->totalPrice;
    changeFault = covers ? QString()
                         : formatted(localised("Faults/Change", "Сумма должна быть не меньше {0}"),
                                     {moneyText(m_cart->totalPrice)});
    return covers;
}

void CreateOrderScript::showPayType(int paymentType, bool withChange)
{
    m_payType = paymentType;
    payTypeText = payTypeTitle(paymentType);
    asksForChange = withChange;
    isOnline = paymentType == OnlinePayment;
    // Reloading also selects the remembered card again, so a tile pressed but not yet paid with is
    // given up when the payment type is set.
    cards->LoadCards(m_cart->savedCards);
}

void CreateOrderScript::send(const PaymentProof& proof)
{
    // The fields are read at this moment, which for Apple Pay and a new card is when their
    // callback arrives, not when the button was pressed.
    confirmAndPayOrder->CreateOrder(inputName->text(), inputPhone->text(), inputEmail->text(), m_payType,
                                    inputChangeCash->text(), proof);
}
