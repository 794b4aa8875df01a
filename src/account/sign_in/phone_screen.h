#pragma once

#include "account/sign_in/code_screen.h"
#include "engine/widgets/button.h"
#include "foundation/settings/setting.h"
#include "places/map/device_location.h"

class EnterPhoneSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingActiveSceneObject, telegramPanel, "messengerSignIn")
};

/// The first step of signing in: the customer gives a number, to be confirmed by SMS, or lets the messenger bot give
/// it.
class EnterPhone : public SignInStep {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, inputPhone)
    SCENE_REF(Toggle, acceptToggle)
    SCENE_REF(EnterCode, enterCodeWindow)
    SCENE_REF(EnterData, enterDataWindow)
    SCENE_STATE(bool, incorrectBorder)
    SCENE_STATE(bool, incorrectToggle)
public:
    Q_INVOKABLE void PressNext();
    Q_INVOKABLE void SignWithTelegram();
    Q_INVOKABLE void OpenAgreement();
    /// A guest may go on without signing in.
    void OnClickBack() override;

protected:
    void onCreated() override;
    void onFrame(double frameTime) override;
    void onFocus(bool hasFocus) override { m_inBackground = !hasFocus; }
    void onHidden() override;

private:
    enum class Road { Sms, Bot };
    struct BotPoll {
        double sinceLast = 0;
        double sinceStart = 0;
    };

    bool hasConsent();
    void CheckPhone(const QString& phone, Road road, std::optional<GeoPoint> position = {});
    void refuseArea(const QString& message, const QString& title);
    void sendFirstCode(const QString& phone, bool isHaveAccount);
    /// "+7 (916) 111-22-33" while the field still holds the number, as the field writes it.
    QString shownNumber(const QString& phone) const;
    void continueWithBot(const QString& phone, bool isHaveAccount);
    void pollBot();

    QString m_telegramToken;
    std::optional<BotPoll> m_poll;
    Task m_locating;
    bool m_inBackground = false;
};
