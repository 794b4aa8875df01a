/*
 * Polls the server for an order's payment by calling itself with a smaller count from the answer's
 * handler, so requests follow one another and never overlap.
 */
#include "checkout/payment/payment_status.h"

#include "foundation/server/request.h"
#include "foundation/shell/message_pop_up.h"

void checkOrderPayment(QObject* owner, int orderID, int count, std::function<void(bool)> done,
                       std::function<void()> failed)
{
    const auto giveUp = [failed] {
        if (failed)
            failed();
    };
    const auto read = [=](const CheckOrderPaymentResponce& answer) {
        if (answer.error) {
            showNoAccountError(answer);
            // With a count of 3, two unpaid answers lead to new requests and the third goes to
            // `done` whatever it says. A count below 1 still asks once.
            giveUp();
        } else if (!answer.isPaid && count > 1) {
            checkOrderPayment(owner, orderID, count - 1, done, failed);
        } else {
            done(answer.isPaid);
        }
    };
    server()
        .post("NewApi/Orders/CheckOrderPaymentStatus.php")
        .field("OrderID", orderID)
        .then<CheckOrderPaymentResponce>(owner, read)
        .failed(giveUp)
        .unreadableFails()
        .unlessCustomerChanged();
}
