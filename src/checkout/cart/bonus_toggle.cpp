/*
 * Turns the cart's bonus figures into the toggle's texts and state, and passes a flip on either to
 * the cart manager or as a signal.
 */
#include "checkout/cart/bonus_toggle.h"

#include "checkout/cart/cart_manager.h"
#include "checkout/cart/cart_texts.h"
#include "engine/text/localisation.h"
#include "foundation/text/formats.h"

void CartBonusesScript::LoadData(const CartServerResponce& cart)
{
    // The number decides visibility and chooses the word, while its text is what is shown.
    SetData({cart.isCanPayByBonuses, cart.isPayingByBonuses, cart.bonusesToPay, numberText(cart.bonusesToPay),
             numberText(cart.maxBonusesToPay)});
}

void CartBonusesScript::SetData(const Offer& offer)
{
    node()->setActive(offer.isAllowed && offer.points > 0);
    SetSelectedState(offer.isTaken);
    spendBonusesText = localised("Comon/Spend", "Потратить") + ' ' + offer.pointsText + ' ' + bonusWord(offer.points);
    maxSpendBonusesText = localised("Comon/Maximum", "Максимум") + ' ' + offer.mostText;
}

void CartBonusesScript::ChangeState()
{
    SetSelectedState(!isSelected);
    // isSelected is already flipped here, so the server receives the new choice.
    CartManager::instance()->UseBonusesToPay(isSelected);
}

void CartBonusesScript::EventedChangeState()
{
    SetSelectedState(!isSelected);
    emit OnChangeToggle(isSelected);
}
