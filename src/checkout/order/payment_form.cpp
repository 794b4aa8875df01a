/*
 * Clears what the last payment left in the form whenever it opens, and swaps the order button for
 * Apple Pay while that tile is chosen, until another tile is chosen or the sheet starts to close.
 */
#include "checkout/order/payment_form.h"

void PaymentForm::onMade()
{
    connect(sheet, &ExpandingPanelMovement::closing, applePayScript, &ApplePayScript::Close);
    connect(cards, &CardTiles::chosen, this, [this] {
        if (cards->isApplePaySelected())
            openApplePay();
        else
            applePayScript->Close();
    });
}

void PaymentForm::Open()
{
    cards->selectedCardID = CardElementScript::NewCard;
    isSending = false;
    lostAnswerText = QString();
    applePayScript->Close();
    sheet->Open();
}

void PaymentForm::loseAnswer(const QString& text)
{
    isSending = false;
    lostAnswerText = text;
}
