/*
 * Sends the requests for a table bill and sorts each answer into the caller's callbacks. A refusal
 * arrives as a normal answer with `error` set, so it is handled apart from a request that failed.
 * Nothing is kept between calls: the caller passes the order id again and decides whether to ask
 * once more.
 */
#include "checkout/bill/bill_connector.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/shell/message_pop_up.h"

namespace {
// Creating and checking a payment both send this type, so the two requests speak of the same kind
// of order.
constexpr auto billType = "crm_order";

// Calling an empty `std::function` throws `std::bad_function_call`, so each optional callback goes
// through this test.
template <class Callback, class... Arguments>
void tell(const Callback& callback, const Arguments&... arguments)
{
    if (callback)
        callback(arguments...);
}
} // namespace

void ApiConnector::CRMGetOrder(QObject* owner, QRDataType dataType, const QString& orgId, const QString& orderId,
                               const QString& tableId, std::function<void(const GetOrderCrmResponse&)> successCalback,
                               TextAction errorDataCallback)
{
    Request request = server().post("NewAdminPanel/integration/getordercrm");
    request.withLanguage().field("org_id", orgId).field("order_id", orderId).field("IsUseBonuses", 0);
    // `tableId` is ignored for the other type of code.
    if (dataType == QRDataType::withTableID)
        request.field("table_id", tableId);
    // The callbacks are captured by value, because the answer comes after this function has
    // returned and its parameters are gone.
    const auto take = [successCalback, errorDataCallback](const GetOrderCrmResponse& bill) {
        if (bill.error)
            tell(errorDataCallback,
                 refusalText(bill, localised("Bill/NotFound", "Счёт не найден. Отсканируйте код ещё раз.")));
        else
            tell(successCalback, bill);
    };
    request.then<GetOrderCrmResponse>(owner, take)
        .unreadableFails()
        .failedWith([errorDataCallback](const QString& text) { tell(errorDataCallback, text); });
}

void ApiConnector::CRMCreatePayment(QObject* owner, int OrderID, bool isCreateNewCard, const QString& cryptogram,
                                    int selectedCardID, const QString& transactionID, TextAction successCallbackUrl,
                                    TextAction errorCallback, Action successCallback, const QString& writeOffBonuses,
                                    Action failedCallback)
{
    Request request = server().post("NewAdminPanel/payments/createPayment");
    request.withLanguage()
        .field("OrderID", OrderID)
        .field("Type", billType)
        .field("writeoff_bonuses", writeOffBonuses)
        .field("CreateNewCard", isCreateNewCard)
        .field("cryptogram", cryptogram)
        .field("selectedCardID", selectedCardID)
        .field("transactionId", transactionID)
        .unreadableFails()
        .then<CreatePaymentResponse>(owner, [=](const CreatePaymentResponse& answer) {
            // The refusal is tested first, so an address that came along with an error is not
            // opened. An answer with neither error nor address ends in `successCallback`, which
            // tells the caller only that the request was accepted without a page to pay on;
            // `BillForm` asks for the status then.
            if (answer.error)
                tell(errorCallback,
                     refusalText(answer, localised("Bill/PayRefused", "Платёж не прошёл. Попробуйте ещё раз.")));
            else if (!answer.url.isEmpty())
                tell(successCallbackUrl, answer.url);
            else
                tell(successCallback);
        });
    // The bill may have been paid, so the caller says so and does not pay it again unasked.
    request.changes(AfterLoss::SayItMayBeDone, [failedCallback] { tell(failedCallback); });
    // The handler takes the place of the usual message, so it is attached only when there is a
    // callback to run; otherwise a failure would pass in silence.
    if (failedCallback)
        request.failedWith([failedCallback](const QString&) { failedCallback(); });
}

void ApiConnector::CRMCheckPayment(QObject* owner, int checkOrderID, std::function<void(int)> callback,
                                   Action failedCallback)
{
    server()
        .post("NewAdminPanel/payments/checkPayment")
        .field("OrderID", checkOrderID)
        .field("Type", billType)
        .unreadableFails()
        .then<CheckOrderResponse>(
            owner,
            [callback, failedCallback](const CheckOrderResponse& answer) {
                // The status is handed over unjudged. An unpaid bill is also an answer, and
                // `callback` decides whether to ask again.
                if (!answer.error)
                    return tell(callback, answer.status);
                showError(answer.error.wordsOr(localised("Bill/CheckRefused", "Не удалось узнать, оплачен ли счёт")));
                // A refused check ends like a failed one: in both cases the caller learns that the
                // status is unknown, not that the bill is unpaid.
                tell(failedCallback);
            })
        .failed([failedCallback] { tell(failedCallback); });
}
