/*
 * Holds an action back until the customer has confirmed how the order will be received, and notes
 * the confirmation in the preferences so that later orders go straight on. confirmIfNeeded either
 * runs the action at once or hands it to Open, which keeps it for OnConfirmClick.
 */
#include "places/choice/address_confirmation.h"

#include "foundation/shell/backdrop.h"
#include "platform/storage/preferences.h"

namespace {

constexpr auto confirmedKey = "wasShownConfirmAdress";

} // namespace

void AdressConfirmScript::confirmIfNeeded(const QString& type, const QString& adress, const QString& preorder,
                                          Action successAction)
{
    auto& preferences = service<Preferences>();
    // Forgotten, so that a brand that switches the question back on asks again.
    if (!isNeedConfirmAdress.targetBool)
        preferences.remove(confirmedKey);
    else if (preferences.integer(confirmedKey) != 1)
        return Open(type, adress, preorder, std::move(successAction));
    successAction();
}

void AdressConfirmScript::Open(const QString& type, const QString& adress, const QString& preorder,
                               Action successAction)
{
    m_onConfirm = std::move(successAction);
    typeText = type;
    adressText = adress;
    preorderText = preorder;
    BlitBlurShader::instance()->OpenPopUp(popUpObject);
}

void AdressConfirmScript::OnConfirmClick()
{
    service<Preferences>().set(confirmedKey, 1);
    BlitBlurShader::instance()->ClosePopUp(popUpObject);
    // The action is moved out before it runs, so it runs once per opening and may itself call Open
    // without its new action being wiped.
    if (const Action onConfirm = std::exchange(m_onConfirm, {}))
        onConfirm();
}

void AdressConfirmScript::OnCancelClick()
{
    // Nothing is noted in the preferences, so the next order asks again.
    BlitBlurShader::instance()->ClosePopUp(popUpObject);
}
