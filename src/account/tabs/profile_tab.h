#pragma once

#include "account/tabs/bonus_balance.h"
#include "foundation/server/user_records.h"
#include "foundation/settings/universal_settings.h"

/// The profile tab: who the customer is, the ways to their orders, addresses and cards, and signing out.
class ProfileScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UniversalSettings, universalSettings)
    SCENE_REF(BonusBalance, balance)
    /// The titles whose alignment follows the brand.
    SCENE_LIST(Label, aligmentsTitles)
    SCENE_STATE(QString, nameText)
    SCENE_STATE(QString, dateOfBirthText)
    SCENE_STATE(QString, phoneText)
    SCENE_STATE(QString, emailText)
    SCENE_STATE(QString, bonusScoreTitle)
    SCENE_STATE(bool, isBonusScoreClickable)
    /// The balance in the brand's colour for it; empty while the menu shows none.
    SCENE_STATE(QString, bonusesText)
public:
    void InitData(const UserDataResponce& user);

    Q_INVOKABLE void OpenLoyaltyCard();
    Q_INVOKABLE void ExitFromAccount();
    /// The back end has no request for it, so this too only signs out on the device.
    Q_INVOKABLE void DeleteAccount();

protected:
    void onMade() override;
    void onCreated() override;
    void onShown() override;

private:
    bool IsNeedAdditionalInfo() const { return universalSettings->isOn("hasDeleteMessageInfo"); }
};
