#pragma once

#include "account/sign_in/sign_in_step.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "foundation/settings/setting.h"
#include "foundation/toolkit/rows/element_script.h"
#include "places/choice/city_chooser.h"

class EnterDataSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingBools, isNeedCitySelector, "asksCityOnRegistration")
    SETTING(SettingBools, isAgeContolOnRegistration, "asksAgeOnRegistration")
};

/// The birth-date field.
class DatePicker : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// As it is shown; empty while no date is chosen.
    SCENE_STATE(QString, text)
public:
    /// As it is sent; empty while no date is chosen.
    QString date() const { return m_date.toString("yyyy.MM.dd"); }
    Q_INVOKABLE void SelectDate();
    void UnselectDate() { setDate({}); }

signals:
    /// The customer chose a date in the picker.
    void chosen();

private:
    void setDate(QDate date);

    QDate m_date;
};

/// Makes an account for a number that the server does not know.
class EnterData : public SignInStep {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(EnterDataSettings, settings)
    SCENE_REF(InputField, inputName)
    SCENE_REF(InputField, inputMiddleName)
    SCENE_REF(InputField, inputLastName)
    SCENE_REF(InputField, inputEmail)
    SCENE_REF(InputField, inputReferal)
    SCENE_REF(DatePicker, dateScript)
    SCENE_REF(ElementScript, male_toggle)
    SCENE_REF(ElementScript, female_toggle)
    SCENE_REF(Toggle, hasChildren)
    SCENE_REF(Node, enterPhoneWindow)
    SCENE_REF(ChooseCityScript, chooseCityWindow)
    SCENE_STATE(bool, incorrectNameBorder)
    SCENE_STATE(bool, incorrectMiddleBorder)
    SCENE_STATE(bool, incorrectDateBorder)
    SCENE_STATE(bool, incorrectEmailBorder)
public:
    /// Opens with what was typed for the same number before; empty for another number or another customer.
    void OpenWindow(const QString& phoneNumber, const PhoneProof& proof);
    Q_INVOKABLE void SaveData();
    void OnClickBack() override;

    static bool isEmail(const QString& text);

signals:
    /// The server refused the account, and the SMS code may be why: the customer goes back to type it again.
    void codeDoubted();

protected:
    void onCreated() override;

private:
    void ContinueWithValidate();
    void doubtCode();
    /// Signs in with the proof already given, for when the account may exist although its creation gave no token.
    /// Where there is none, a bare refusal of the creation may have been about the code.
    void signInInstead(bool mayDoubtCode);
    /// Nothing could be learnt of the account: it may have been made, and signing in finds out.
    void sayAccountMayBeMade();
    /// Leaves the form for the main window, or for the city chooser first where the brand asks for the city.
    void enter();

    QString m_phoneNumber;
    PhoneProof m_proof;
};
