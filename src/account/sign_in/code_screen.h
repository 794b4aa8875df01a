#pragma once

#include "account/sign_in/registration_form.h"

/// Takes the code from the SMS. The device compares nothing: the code goes to the server as the proof of the number.
class EnterCode : public SignInStep {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, inputCode)
    SCENE_REF(EnterData, enterDataWindow)
    SCENE_REF(Node, enterPhoneWindow)
    /// Seconds before another SMS may be asked for.
    SCENE_VALUE(double, maxTimer, 60)
    SCENE_STATE(QString, phoneNumber)
    /// The number as the phone screen wrote it.
    SCENE_STATE(QString, shownNumber)
    SCENE_STATE(bool, incorrectBorder)
    SCENE_STATE(bool, isSent)
    SCENE_STATE(QString, waitTimeText)
public:
    void OpenWindow(const QString& number, bool isHaveAccount, const QString& shown = {});
    /// The countdown stands still while the screen is hidden.
    bool isCountingDown() const { return m_timer > 0; }
    Q_INVOKABLE void SendCode();
    /// After a lost answer to asking for an SMS: it may come, and another can be asked for once the countdown ends.
    void sayCodeMayBeSent();
    void OnClickBack() override;

protected:
    void onCreated() override;
    void onShown() override;
    void onFrame(double frameTime) override;
    void fail(const QString& message) override;

private:
    /// Pressing the message's button takes the focus from the field, so the field is emptied and given it back as
    /// soon as the message begins to close: keys typed while it fades out reach the field.
    void giveFieldBackAfterMessage();
    void CheckCode();
    void setTimer(double seconds);

    double m_timer = 0;
    bool m_isHaveAccount = false;
};
