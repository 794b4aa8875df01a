#pragma once

#include "checkout/cart/cart_window.h"
#include "checkout/order/order_sender.h"
#include "checkout/order/pay_types.h"

/// The summary at the top of the order form: the cart screen's delivery texts as they were when the form opened.
class OrderDeliveryInfoPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(CartWindow, cartWindow)
    SCENE_STATE(QString, deliveryTypeText)
    SCENE_STATE(QString, deliveryDetailsText)
    SCENE_STATE(QString, deliveryTimeText)
public:
    void ShowData();
};

/// The form that turns the cart into an order: contacts, the payment type and, for online payment, a card.
class CreateOrderScript : public PaymentForm {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(OrderDeliveryInfoPanel, deliveryInfoPanel)
    SCENE_REF(InputField, inputName)
    SCENE_REF(InputField, inputPhone)
    SCENE_REF(InputField, inputEmail)
    SCENE_REF(InputField, inputChangeCash)
    SCENE_REF(SelectPayTypeScript, selectPayTypes)
    SCENE_REF(ConfirmAndPayOrderScript, confirmAndPayOrder)
    /// An attempt to order has been made, so empty contact fields are framed.
    SCENE_STATE(bool, marksEmptyFields)
    SCENE_STATE(QString, payTypeText)
    SCENE_STATE(QString, payTypeInfoText)
    SCENE_STATE(bool, canChoosePayType)
    SCENE_STATE(bool, asksForChange)
    /// Said under the change field while it holds less than the sum to pay.
    SCENE_STATE(QString, changeFault)
    SCENE_STATE(bool, isOnline)
public:
    Q_INVOKABLE void OpenCreateOrder();
    Q_INVOKABLE void OpenPayTypes();
    /// Takes a position in the cart's `orderPaymentTypes`.
    void ChangePayType(int id);
    Q_INVOKABLE void CreateOrder();
    void LookUp() override;

signals:
    void orderHistoryRequested();

protected:
    void openApplePay() override;

private:
    void choosePayType();
    /// Whether the sum to give change from, if one is asked for and given, covers the order.
    bool changeCovers();
    void showPayType(int paymentType, bool withChange);
    void send(const PaymentProof& proof);

    /// The answer that the form was opened with; a later one must not change what the customer is confirming.
    std::shared_ptr<const CartServerResponce> m_cart;
    int m_payType = CashOnReceipt;
};
