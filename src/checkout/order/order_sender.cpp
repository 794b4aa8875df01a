/*
 * Sends the order, then follows it through payment to a final text in the result window. A placed
 * order goes either to the payment page and a check of the payment, or straight to loading its
 * data; the check leads to the same loading once it has an answer. Answers come back at any time,
 * so those that write to the result window are held against lastOrder and the window being open.
 * When it is unclear whether the order was placed, the customer is sent to the history instead of
 * being invited to repeat it.
 */
#include "checkout/order/order_sender.h"

#include "catalogue/hub/menu_hub.h"
#include "checkout/cart/cart_manager.h"
#include "checkout/history/order_texts.h"
#include "checkout/payment/payment_page.h"
#include "checkout/payment/payment_status.h"
#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/shell/message_pop_up.h"

void ConfirmAndPayOrderScript::CreateOrder(const QString& userName, const QString& userPhone, const QString& userEmail,
                                           int payType, const QString& countCashChange, const PaymentProof& proof)
{
    // Marks the form as busy until an answer comes; the branches of takeAnswer() that leave the
    // form open have to clear it themselves.
    createOrderPanel->isSending = true;
    Request request = server().post("NewApi/Orders/CreateOrder.php");
    request.field("Name", userName)
        .field("Phone", userPhone)
        .field("Email", userEmail)
        .field("PayType", payType)
        .field("CountCashChange", countCashChange.toInt())
        .field("CreateNewCard", proof.isCreateNewCard)
        .field("cryptogram", proof.cryptogram)
        .field("selectedCardID", proof.selectedCardID)
        .field("transactionId", proof.transactionID);
    CartManager::addBinding(request);
    // A lost, failed or unreadable answer does not prove that nothing was ordered, so these cases
    // end in loseAnswer() and not in a plain error.
    request.then<CreateOrderResponce>(this, std::bind_front(&ConfirmAndPayOrderScript::takeAnswer, this))
        .unreadableFails()
        .unlessCustomerChanged()
        .changes(AfterLoss::SayItMayBeDone, [this] { loseAnswer(); })
        .failedWith([this](const QString&) { loseAnswer(); });
}

void ConfirmAndPayOrderScript::showResult()
{
    // An unpaid order can be paid from its details, which lie over the result window.
    connect(orderPanel, &OrderPanel::paid, this, &ConfirmAndPayOrderScript::detailsPaid, Qt::UniqueConnection);
    // showResult() runs for each order placed, and the unique connection keeps one signal from
    // being handled several times.
    connect(orderPanel, &OrderPanel::paymentUnconfirmed, this, &ConfirmAndPayOrderScript::showUnconfirmed,
            Qt::UniqueConnection);
    orderCreatedWindow->Open();
}

void ConfirmAndPayOrderScript::detailsPaid()
{
    // The details can also report a payment after the result window has been closed, when there is
    // nothing left to update.
    if (orderCreatedWindow->isShown())
        showOutcome(true);
}

void ConfirmAndPayOrderScript::takeAnswer(const CreateOrderResponce& answer)
{
    if (answer.error) {
        showNoAccountError(answer);
        createOrderPanel->isSending = false;
        return;
    }
    if (!answer.canOrder) {
        showError(
            localised("CreateOrder/CantCreate", "Вы не можете оформить этот заказ. Пожалуйста перезайдите в корзину"));
        // The form's cart no longer matches what the server will accept, so a fresh one is
        // fetched.
        CartManager::instance()->GetCartData();
        createOrderPanel->isSending = false;
        return;
    }
    // A message alone does not stop the order: with canStillOrder set, the code goes on below as
    // if there had been none.
    if (answer.showPopUp) {
        ShowMessage::instance()->Show(answer.popUpMessage, answer.popUpTitle);
        if (!answer.canStillOrder) {
            // Nothing is on its way, though the order cannot go on from this form.
            createOrderPanel->isSending = false;
            createOrderPanel->canSend = false;
            return;
        }
    }

    // Taken without its number, the order cannot be named, followed or paid: the history tells whether it went.
    if (answer.orderID <= 0)
        return loseAnswer();
    // Set before anything is opened or loaded, because later answers are compared with it and
    // dropped when they differ.
    lastOrder = answer.orderID;
    createOrderPanel->Close();
    showResult();
    // Without a page to pay on, the order's details offer the payment.
    if (answer.isNeedToPay && !answer.payLink.isEmpty()) {
        PayForOrder(answer.orderID, answer.payLink);
    } else {
        // A recurring charge that failed is reported, yet the order exists, so its details are
        // still loaded and shown.
        if (answer.isReccurent && !answer.isPaidReccurent)
            showError(localised("CreateOrder/CheckMoney", "Заказ не оплачен! Проверьте наличие средств на карте"));
        OpenOrder(answer.orderID);
    }
    // Runs on both paths, once the order has its number: the menu's and the cart's data still
    // describe the cart before the order.
    MainMenuScript::instance()->ClearData();
    CartManager::instance()->GetCartData();
}

void ConfirmAndPayOrderScript::PayForOrder(int orderID, const QString& payLink)
{
    WebViewPayment::instance()->OpenWebView(payLink, [this, orderID](int count) { CheckPayment(orderID, count); });
}

void ConfirmAndPayOrderScript::CheckPayment(int orderID, int count)
{
    const auto unconfirmed = [this, orderID] {
        // The details panel is told first and for any order, while showUnconfirmed() may do
        // nothing if the result window has moved on.
        orderPanel->setUnconfirmed(orderID, true);
        showUnconfirmed(orderID);
    };
    // The result of the check is ignored on purpose: an answer of either kind ends the doubt, and
    // the order's own data, loaded next, decides between accepted and unpaid.
    const auto answered = [this, orderID](bool) {
        orderPanel->setUnconfirmed(orderID, false);
        OpenOrder(orderID);
    };
    checkOrderPayment(this, orderID, count, answered, unconfirmed);
}

void ConfirmAndPayOrderScript::showUnconfirmed(int orderID)
{
    showUnknown(orderID,
                localised("CreateOrder/PaymentUnconfirmed", "Его оплату пока не удалось подтвердить. Проверьте ещё "
                                                            "раз или найдите заказ в истории заказов."),
                [this, orderID] { CheckPayment(orderID, 1); });
}

void ConfirmAndPayOrderScript::OpenOrder(int orderID)
{
    server()
        .post("NewApi/Orders/GetOrderData.php")
        .withLanguage()
        .field("OrderID", orderID)
        .then<GetOrderResponceData>(this, std::bind_front(&ConfirmAndPayOrderScript::showOrder, this, orderID))
        .failed([this, orderID] { showUnloaded(orderID); })
        .unreadableFails()
        .unlessCustomerChanged();
}

void ConfirmAndPayOrderScript::showOrder(int orderID, const GetOrderResponceData& order)
{
    // An answer about another order, or none, does not describe this one.
    if (order.error || order.orderID != orderID) {
        if (order.error)
            showNoAccountError(order);
        showUnloaded(orderID);
        return;
    }
    // If order 41 answers when 42 is the last one placed, or after the window was closed, the
    // answer is dropped and does not overwrite what is shown.
    if (orderID != lastOrder || !orderCreatedWindow->isShown())
        return;
    // Unpaid counts against the order for online payment alone: type 2 without payment reads as
    // not paid, while unpaid cash on receipt reads as accepted.
    showOutcome(!order.awaitsOnlinePayment());
    orderPanel->OpenOrder(order, true);
}

void ConfirmAndPayOrderScript::showOutcome(bool isAccepted)
{
    const QString outcome =
        isAccepted ? localised("CreateOrder/Accepted", "принят") : localised("Vantrel/NotPaid", "не оплачен");
    // Names lastOrder, which callers have matched to their order or, after a payment in the
    // details, take to be the one shown.
    orderCreatedWindow->showOutcome(isAccepted, orderTitle(lastOrder) + ' ' + outcome);
}

void ConfirmAndPayOrderScript::showUnloaded(int orderID)
{
    showUnknown(orderID,
                localised("CreateOrder/DetailsUnloaded",
                          "Не удалось загрузить его данные. Проверьте ещё раз или найдите заказ в истории заказов."),
                [this, orderID] { OpenOrder(orderID); });
}

void ConfirmAndPayOrderScript::showUnknown(int orderID, const QString& hint, std::function<void()> checkAgain)
{
    // The same test as in showOrder(), needed here because failures and payment checks arrive
    // without passing through it.
    if (orderID != lastOrder || !orderCreatedWindow->isShown())
        return;
    orderCreatedWindow->showUnknown(orderTitle(orderID) + ' ' + localised("CreateOrder/Placed", "оформлен"), hint,
                                    std::move(checkAgain), orderID);
}

void ConfirmAndPayOrderScript::loseAnswer()
{
    // The order may have been placed, and the server has emptied the cart if so. Sending again could place it twice.
    CartManager::instance()->GetCartData();
    // The text goes to the form as well as to the error message, so the warning against ordering
    // twice is not left to the message alone.
    const QString text = localised("CreateOrder/AnswerLost", "Не удалось узнать, принят ли заказ. Прежде чем "
                                                             "заказывать снова, посмотрите его в истории заказов.");
    createOrderPanel->loseAnswer(text);
    showError(text);
}
