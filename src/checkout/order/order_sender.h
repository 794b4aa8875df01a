#pragma once

#include "checkout/history/order_panel.h"
#include "checkout/order/order_result.h"
#include "checkout/order/payment_form.h"

/// The server's answer to an order.
struct CreateOrderResponce {
    Refusal error;
    bool canOrder = false;
    int orderID = 0;
    bool isNeedToPay = false;
    QString payLink;
    /// A saved card was charged at once, and whether that succeeded.
    bool isReccurent = false;
    bool isPaidReccurent = false;
    bool showPopUp = false;
    QString popUpTitle;
    QString popUpMessage;
    /// The order goes on after the pop-up.
    bool canStillOrder = false;
    RECORD(error, canOrder, orderID, isNeedToPay, payLink, isReccurent, isPaidReccurent, showPopUp, popUpTitle,
           popUpMessage, canStillOrder)
};

/// Sends an order, takes the customer through its payment and shows how it has ended.
class ConfirmAndPayOrderScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PaymentForm, createOrderPanel)
    SCENE_REF(OrderResult, orderCreatedWindow)
    SCENE_REF(OrderPanel, orderPanel)
public:
    void CreateOrder(const QString& userName, const QString& userPhone, const QString& userEmail, int payType,
                     const QString& countCashChange, const PaymentProof& proof);

private:
    /// Its result window and order details are made when first opened, at the first order.
    void showResult();
    void detailsPaid();
    void takeAnswer(const CreateOrderResponce& answer);
    void PayForOrder(int orderID, const QString& payLink);
    void CheckPayment(int orderID, int count);
    void OpenOrder(int orderID);
    void showOrder(int orderID, const GetOrderResponceData& order);
    void showOutcome(bool isAccepted);
    /// The order was placed; what became of it could not be learnt.
    void showUnloaded(int orderID);
    /// The order was placed; whether its payment went through could not be learnt.
    void showUnconfirmed(int orderID);
    void showUnknown(int orderID, const QString& hint, std::function<void()> checkAgain);
    void loseAnswer();

    /// The order that the result window stands for; a late answer about an earlier one is dropped.
    int lastOrder = 0;
};
