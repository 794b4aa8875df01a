#pragma once

#include "checkout/bill/bill_records.h"

#include <functional>

class QObject;

/// What a brand's table codes name besides the organisation and the order.
enum class QRDataType { NoTableId, withTableID };

/// The three requests of a table bill. Empty callbacks are skipped, and all are dropped when their owner is gone.
struct ApiConnector {
    using Action = std::function<void()>;
    using TextAction = std::function<void(const QString&)>;

    /// A refusal and a failed request both reach `errorDataCallback` with the text to show; no message is shown here.
    static void CRMGetOrder(QObject* owner, QRDataType dataType, const QString& orgId, const QString& orderId,
                            const QString& tableId, std::function<void(const GetOrderCrmResponse&)> successCalback,
                            TextAction errorDataCallback);
    /// The answer is a refusal, with the text to show, a page to pay on, or done at once. A failed request runs
    /// `failedCallback` in place of its message, which is shown when there is none.
    static void CRMCreatePayment(QObject* owner, int OrderID, bool isCreateNewCard, const QString& cryptogram,
                                 int selectedCardID, const QString& transactionID, TextAction successCallbackUrl,
                                 TextAction errorCallback, Action successCallback, const QString& writeOffBonuses,
                                 Action failedCallback = {});
    /// The status is 1 when the bill is paid. A failed request shows its message and runs `failedCallback` instead.
    static void CRMCheckPayment(QObject* owner, int checkOrderID, std::function<void(int status)> callback,
                                Action failedCallback = {});
};
