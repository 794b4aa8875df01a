#pragma once

#include "checkout/order/card_tiles.h"
#include "checkout/payment/apple_pay.h"
#include "foundation/toolkit/sheet/expanding_panel_movement.h"

/// What the server is to charge.
struct PaymentProof {
    /// Goes in the place of a cryptogram.
    static constexpr auto applePayMark = "applepay";

    bool isCreateNewCard = false;
    QString cryptogram;
    int selectedCardID = 0;
    QString transactionID;

    static PaymentProof ofTile(int cardID) { return {false, {}, cardID, {}}; }
    static PaymentProof ofNewCard(const QString& cryptogram) { return {true, cryptogram, 0, {}}; }
    static PaymentProof ofApplePay(const QString& transactionID) { return {true, applePayMark, 0, transactionID}; }
};

/// What the order form and the table-bill form share: a sheet with card tiles, and a button that Apple Pay can replace.
class PaymentForm : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_REF(ExpandingPanelMovement, sheet)
    SCENE_REF(CardTiles, cards)
    SCENE_REF(ApplePayScript, applePayScript)
    SCENE_STATE(QString, priceText)
    SCENE_STATE(bool, canSend)
    /// Guards against paying twice.
    SCENE_STATE(bool, isSending)
    /// Set when the answer to a payment was lost: what may have happened and where to look. The form sends no more.
    SCENE_STATE(QString, lostAnswerText)
public:
    Q_INVOKABLE void Close() { sheet->Close(); }
    void loseAnswer(const QString& text);
    /// Goes where the customer can see whether the lost payment went through.
    Q_INVOKABLE virtual void LookUp() = 0;

protected:
    void onMade() override;
    void Open();
    virtual void openApplePay() = 0;
};
