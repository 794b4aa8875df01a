/*
 * Copies the user record into the profile's texts, opens the loyalty card and asks before signing
 * out. The texts are filled when the tab is made and on each loaded user record, and emptied when
 * the customer changes. Leaving and deleting the account differ in their words but end in the same
 * signOut call.
 */
#include "account/tabs/profile_tab.h"

#include "account/tabs/loyalty_card.h"
#include "engine/text/localisation.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/settings/business_kind.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"

namespace {
void signOut()
{
    AuthScript::instance()->DeleteAccount();
}
} // namespace

void ProfileScript::InitData(const UserDataResponce& user)
{
    nameText = user.name;
    dateOfBirthText = user.dateOfBirth;
    phoneText = user.phone;
    emailText = user.email;
}

void ProfileScript::OpenLoyaltyCard()
{
    // The profile hides only after a card was found and opened; without one the customer stays on
    // this tab.
    if (QRCodeWindow* card = QRCodeWindow::instance()) {
        card->OpenFromProfile();
        node()->hide();
    }
}

void ProfileScript::ExitFromAccount()
{
    const QString question = localised("Vantrel/AccountExitQuestion", "Вы уверены, что хотите выйти из аккаунта?");
    const QString title = localised("Vantrel/AccountExit", "Выход из аккаунта");
    // The order of the buttons depends on the setting. With it on, the first button stays and has
    // an empty action, and the second signs out; with it off, "yes" comes first and signs out.
    // Labels and actions must be swapped together, or the button for staying would sign the
    // customer out.
    if (IsNeedAdditionalInfo())
        ShowMessage::instance()->Show(question, title, localised("MessagePopup/Stay", "Остаться"),
                                      localised("MessagePopup/Exit", "Выйти"), {}, signOut, true);
    else
        ShowMessage::instance()->Show(question, title, localised("Vantrel/Yes", "Да"), localised("Vantrel/No", "Нет"),
                                      signOut, {}, true);
}

void ProfileScript::DeleteAccount()
{
    const QString title = localised("Vantrel/AccountDelete", "Удаление аккаунта");
    // The same pairing as in ExitFromAccount: the action of the cancelling button is the empty one
    // in both branches.
    if (IsNeedAdditionalInfo())
        ShowMessage::instance()->Show(localised("MessagePopup/DeleteInfo"), title,
                                      localised("MessagePopup/Cancel", "Отмена"),
                                      localised("MessagePopup/Delete", "Удалить"), {}, signOut, true);
    else
        ShowMessage::instance()->Show(
            localised("Vantrel/AccountDeleteQuestion", "Вы уверены, что хотите удалить аккаунт?"), title,
            localised("Vantrel/Yes", "Да"), localised("Vantrel/No", "Нет"), signOut, {}, true);
}

void ProfileScript::onMade()
{
    // The tab may be made after the user record came.
    if (const UserDataResponce* user = Constaints::instance()->GetUserData())
        InitData(*user);
    connect(Constaints::instance(), &Constaints::userLoaded, this, [this] {
        if (const UserDataResponce* user = Constaints::instance()->GetUserData())
            InitData(*user);
    });
    // An empty record blanks all four texts, so the last customer's details do not stay on screen.
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] { InitData({}); });
}

void ProfileScript::onCreated()
{
    // A missing setting counts as 0. Type 1 aligns left, 2 aligns right, and any other number
    // centres the title.
    const auto* setting = universalSettings->GetSetting<SettingInt>("plateWindowTitlesAlignType");
    const int type = setting ? setting->targetInt : 0;
    for (Label* title : std::as_const(aligmentsTitles))
        title->setAlign(type == 1 ? Qt::AlignLeft : type == 2 ? Qt::AlignRight : Qt::AlignHCenter);
    isBonusScoreClickable = ModGetValue::GetProfileBonuScoreClickable();
    // The balance in the brand's colour for it, following the menu's.
    bonusesText.setBinding([this] {
        // Reading the balance inside the binding makes this text follow each later change of it.
        // An empty balance gives an empty text, as otherwise the bonus sign would stand alone.
        const QString points = balance->text.value();
        return points.isEmpty()
                   ? QString()
                   : coloured(points, universalSettings->colorOr("Profile_BonusAmount_34408_graphic", Qt::white)) +
                         bonusSign;
    });
}

void ProfileScript::onShown()
{
    // The title is read at each showing, not once at creation.
    bonusScoreTitle = ModGetValue::GetBonusTitle();
}
