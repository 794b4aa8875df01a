#pragma once

#include "engine/scene/component.h"
#include "foundation/shell/tab_bar.h"

/// Keeps the user token, which is the whole sign-in state, and switches between the main window and sign-in.
class AuthScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(AuthScript)
    SCENE_REF(Node, languageWindow)
    SCENE_OPTIONAL_REF(Node, phoneWindow)
    SCENE_REF(Node, mainWindow)
    /// One tab bar per style.
    SCENE_LIST(Node, lowerPanel)
    SCENE_REF(LowerPanelSetting, settings)
    SCENE_VALUE(bool, isTestAccount)
    SCENE_VALUE(QString, tokenTestAccount)
public:
    static constexpr auto tokenName = "UserToken";
    static constexpr auto guestToken = "vtvbf_kifox";

    /// Earlier versions kept the token among the preferences; run once the storage has loaded the token.
    static void MoveTokenFromPreferences();
    /// The empty text when none is stored.
    static QString GetToken();
    /// Whether any token is stored, a guest's included.
    static bool HaveAccount();
    static bool isGuest();
    void SaveToken(const QString& token);

    Node* GetLowPanelObject() const { return lowerPanel.value(settings->lowerPanelType.targetInt); }
    Q_INVOKABLE void OpenPanel() { setActive(GetLowPanelObject(), true); }
    Q_INVOKABLE void ClosePanel() { setActive(GetLowPanelObject(), false); }
    Q_INVOKABLE void OpenMainWindow();
    /// Signs out on this device and shows the phone screen; it is also how a guest is sent to sign in.
    Q_INVOKABLE void DeleteAccount();
    /// Sends a guest to sign in; `comeBack` runs once the main window is open again, signed in or not.
    void SendToSignIn(std::function<void()> comeBack);

signals:
    /// Somebody signed in or out: whatever is held of the previous customer must go.
    void customerChanged();

protected:
    void onFirstFrame() override;

private:
    std::function<void()> m_comeBack;
};

/// Shows a panel only to guests, or with `revert` only to signed-in customers.
class GuestUserHider : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, panel)
    SCENE_VALUE(bool, revert)
protected:
    void onShown() override { panel->setActive(AuthScript::isGuest() != revert); }
};
