#pragma once

#include "checkout/bill/qr_scanner.h"
#include "checkout/cart/bonus_toggle.h"
#include "checkout/history/order_panel.h"
#include "checkout/order/order_result.h"
#include "checkout/order/payment_form.h"

/// The form that pays a scanned table bill: always online, and in part with bonus points if the customer likes.
class BillForm : public PaymentForm {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QRScanner, qrscanner)
    SCENE_REF(VirtualRows, platesParent)
    SCENE_REF(CartBonusesScript, bonusesUI)
    SCENE_REF(OrderResult, createdOrderObj)
    SCENE_REF(OrderPanel, orderPanel)
    SCENE_STATE(QString, organisationText)
    /// The full total while points are spent, and the points to be earned while none are; otherwise empty.
    SCENE_STATE(QString, oldPriceLable)
    SCENE_STATE(QString, priceAddBonusesLable)
public:
    void OpenCreateOrder(const GetOrderCrmResponse& orderData);
    Q_INVOKABLE void CreateCrmOrder();
    void OnChangeUseBonusesForPay(bool value);
    void LookUp() override;

protected:
    void onMade() override;
    void openApplePay() override
    {
        payWithApplePay([this] { showResult(true); });
    }

private:
    using Action = std::function<void()>;

    void showSums();
    void payWithApplePay(const Action& onPaid);
    /// Takes the button and gives the bill's order id, or says that it has none.
    std::optional<int> beginPayment();
    void createPayment(int orderID, const PaymentProof& proof, const Action& onPaid);
    void PayForOrder(int orderID, const QString& payLink);
    void CheckCrmPayment(int orderID, int count);
    /// Asks at most `count` times whether the bill is paid.
    void confirmPaid(int orderID, int count, const Action& onPaid);
    void showResult(bool isPaid);
    void showUnconfirmed(int orderID);
    void showPaidBill();

    GetOrderCrmResponse currentOrderData;
    bool useBonuses = false;
};
