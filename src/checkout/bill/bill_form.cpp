/*
 * Takes a scanned bill from its display to a confirmed payment. The bill and the choice to spend
 * points are kept as members, from which both the sums shown and the request sent are made. A
 * card, a saved tile and Apple Pay each yield a proof that goes through `createPayment`; the
 * outcome is then settled by asking the server for the status. `isSending` is set when a payment
 * begins and cleared on the ways out of it.
 */
#include "checkout/bill/bill_form.h"

#include "checkout/bill/bill_connector.h"
#include "checkout/payment/new_card_form.h"
#include "checkout/payment/payment_page.h"
#include "engine/text/localisation.h"
#include "foundation/shell/message_pop_up.h"

void BillForm::OpenCreateOrder(const GetOrderCrmResponse& orderData)
{
    // Stored first, since the sums and any payment started later read the bill from this member.
    currentOrderData = orderData;
    Open();
    const BonusesData& bonuses = orderData.bonus_data;
    const double points = bonuses.BonusesToPay();
    // Both amounts are shown as the server wrote them, as the one to spend also goes back.
    bonusesUI->SetData({bonuses.IsCanPayByBonuses(), bonuses.IsPayingByBonuses(), points, bonuses.bonusesToPay,
                        bonuses.maxBonusesToPay});
    // Set before `showSums`, which reads it. A bill marked as paid with points but with none to
    // spend starts without them.
    useBonuses = bonuses.IsPayingByBonuses() && points > 0;
    showSums();
    organisationText = orderData.org_name;
    platesParent->fill<OrderPlate>(orderData.plates(), std::mem_fn(&OrderPlate::Init));
    cards->LoadCards(orderData.savedCards);
}

void BillForm::CreateCrmOrder()
{
    if (cards->isApplePaySelected()) {
        // The page is gone after a refused payment, and the tile alone is nothing to charge.
        openApplePay();
        return;
    }
    const std::optional<int> orderID = beginPayment();
    if (!orderID)
        return;
    const auto pay = [this, orderID](const PaymentProof& proof) {
        createPayment(*orderID, proof, [this] { showResult(true); });
    };
    if (cards->selectedCardID == CardElementScript::NewCard) {
        // `beginPayment` has already set `isSending`, so the last callback clears it; without that
        // the form would stay busy with no payment under way.
        CardCreationScript::instance()->Open(
            currentOrderData.publicId, [pay](const QString& cryptogram) { pay(PaymentProof::ofNewCard(cryptogram)); },
            [this] { isSending = false; });
    } else {
        cards->rememberSelection();
        pay(PaymentProof::ofTile(cards->selectedCardID));
    }
}

void BillForm::OnChangeUseBonusesForPay(bool value)
{
    // The new choice must be stored before the sums are shown and the page is opened, as both read
    // it.
    useBonuses = value;
    showSums();
    if (cards->isApplePaySelected()) {
        // Apple Pay has a separate address for paying with points, so a page opened for the former
        // choice is closed and opened anew.
        applePayScript->Close();
        payWithApplePay([this] { showPaidBill(); });
    }
}

void BillForm::LookUp()
{
    Close();
    qrscanner->Restart();
}

void BillForm::onMade()
{
    PaymentForm::onMade();
    connect(qrscanner, &QRScanner::billFound, this, &BillForm::OpenCreateOrder);
    connect(bonusesUI, &CartBonusesScript::OnChangeToggle, this, &BillForm::OnChangeUseBonusesForPay);
}

void BillForm::showSums()
{
    const BonusesData& bonuses = currentOrderData.bonus_data;
    const double total = currentOrderData.total_cost;
    // A total of 500 with 120.5 points leaves 379.5. With 600 points the sum stops at 0 instead of
    // going negative, and `canSend` becomes false.
    const double totalCost = roundToEven(std::max(0.0, total - (useBonuses ? bonuses.BonusesToPay() : 0)), 2);
    // Points are earned only on a bill paid without spending any, so the two extra labels are
    // never filled together.
    const bool earns = !useBonuses && bonuses.IsCanGetBonuses() && bonuses.bonusesToGet > 0;
    priceText = moneyText(totalCost);
    oldPriceLable = useBonuses ? moneyText(total) : QString();
    priceAddBonusesLable = earns ? '+' + QString::number(bonuses.bonusesToGet) : QString();
    canSend = totalCost > 0;
}

void BillForm::payWithApplePay(const Action& onPaid)
{
    const QString& address = useBonuses ? currentOrderData.applePayUrlWithBonuses : currentOrderData.applePayUrl;
    applePayScript->Open(address, [this, onPaid](const QString& transactionId) {
        // The order id is taken only once the page has delivered a transaction, so `isSending`
        // stays untouched while the page is merely open.
        if (const std::optional<int> orderID = beginPayment())
            createPayment(*orderID, PaymentProof::ofApplePay(transactionId), onPaid);
    });
}

std::optional<int> BillForm::beginPayment()
{
    // The id arrives as text: "17" gives 17, while "A17" shows the error and leaves `isSending` as
    // it was.
    bool isNumber = false;
    const int orderID = currentOrderData.id.toInt(&isNumber);
    if (!isNumber) {
        showError(localised("Bill/OrderError", "Ошибка заказа"));
        return std::nullopt;
    }
    isSending = true;
    return orderID;
}

void BillForm::createPayment(int orderID, const PaymentProof& proof, const Action& onPaid)
{
    // An Apple Pay transaction has already been made on its own page, so the address is ignored
    // and only the status is asked. Other payments go on to the address.
    const auto confirm = [this, orderID,
                          isApplePay = proof.cryptogram == PaymentProof::applePayMark](const QString& address) {
        if (isApplePay)
            CheckCrmPayment(orderID, WebViewPayment::Finished);
        else
            PayForOrder(orderID, address);
    };
    // The form stays open with the bill in it, so the customer can try again or choose another
    // card.
    const auto refuse = [this](const QString& message) {
        showError(message);
        isSending = false;
    };
    const auto lose = [this] {
        // The bill may have been paid, so it is not paid again from here: a fresh look-up tells what is left.
        const QString text = localised("Bill/AnswerLost", "Не удалось узнать, прошла ли оплата. Отсканируйте счёт "
                                                          "снова: он покажет, что осталось оплатить.");
        loseAnswer(text);
        ShowMessage::instance()->Show(text, localised("Bill/AnswerLostTitle", "Оплата не подтверждена"));
    };
    // An answer that says neither where to pay nor why not is no word that the bill is paid: the status says.
    const auto done = [this, orderID, onPaid] { confirmPaid(orderID, WebViewPayment::Finished, onPaid); };
    // `confirm` and `refuse` have the same callback type, as do `done` and `lose`, so the compiler
    // would not notice if they were swapped. The points are sent as the server's own text, or as
    // "0" when none are spent.
    ApiConnector::CRMCreatePayment(this, orderID, proof.isCreateNewCard, proof.cryptogram, proof.selectedCardID,
                                   proof.transactionID, confirm, refuse, done,
                                   useBonuses ? currentOrderData.bonus_data.bonusesToPay : "0", lose);
}

void BillForm::PayForOrder(int orderID, const QString& payLink)
{
    // The `count` given by the web view becomes the number of times the status may be asked.
    WebViewPayment::instance()->OpenWebView(payLink, [this, orderID](int count) { CheckCrmPayment(orderID, count); });
}

void BillForm::CheckCrmPayment(int orderID, int count)
{
    confirmPaid(orderID, count, [this] { showResult(true); });
}

// Each further question is sent only after the previous answer. With a count of 3, the statuses 0,
// 0, 1 end in `onPaid`, and 0, 0, 0 end in `showResult(false)`. A failed check uses up no further
// tries and goes straight to `showUnconfirmed`.
void BillForm::confirmPaid(int orderID, int count, const Action& onPaid)
{
    const auto take = [this, orderID, count, onPaid](int status) {
        if (status == 1)
            onPaid();
        else if (count > 1)
            confirmPaid(orderID, count - 1, onPaid);
        else
            showResult(false);
    };
    ApiConnector::CRMCheckPayment(this, orderID, take, [this, orderID] { showUnconfirmed(orderID); });
}

void BillForm::showResult(bool isPaid)
{
    isSending = false;
    Close();
    createdOrderObj->Open();
    createdOrderObj->showOutcome(isPaid, isPaid ? localised("Bill/Paid", "Счёт оплачен")
                                                : localised("Bill/NotPaid", "Счёт не оплачен"));
}

// Kept apart from `showResult(false)`, because here nobody knows whether the money was taken. The
// action passed along asks for the status once more and creates no second payment.
void BillForm::showUnconfirmed(int orderID)
{
    isSending = false;
    Close();
    createdOrderObj->Open();
    createdOrderObj->showUnknown(localised("Bill/Unconfirmed", "Оплата счёта не подтверждена"),
                                 localised("Bill/UnconfirmedHint", "Проверьте ещё раз или отсканируйте счёт снова."),
                                 [this, orderID] { CheckCrmPayment(orderID, 1); });
}

// Reached through the `onPaid` that `OnChangeUseBonusesForPay` passes, when the payment's answer
// held no address and the status then came back as 1. It opens the bill itself, marked as paid, in
// place of the result window.
void BillForm::showPaidBill()
{
    isSending = false;
    Close();
    orderPanel->OpenOrder(currentOrderData, localised("Bill/PaidStatus", "Оплачен"), qrscanner, true);
}
