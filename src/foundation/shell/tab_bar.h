#pragma once

#include "foundation/settings/setting.h"

/// Which tab bar the brand has, and what it shows.
class LowerPanelSetting : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingInt, lowerPanelType, "tabBarStyle")
    SETTING(SettingBools, isHaveHomeScreen, "hasHomeScreen")
    SETTING(SettingBools, isCartWithCounter, "hasCartBadge")
};

/// The tab bar's colours.
class LowerPanelSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingColor, selectedColor, "accent")
    SETTING(SettingColor, selectedLableColor, "accent")
    SETTING(SettingColor, unselectedColor, "textSecondary")
    SETTING(SettingGraphicColor, backgroundColor, "surface")
};

/// The count badge on the cart tab.
class CartMenuCounterView : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, lable)
    SCENE_STATE(bool, isVisible)
public:
    void SetCounter(int count, bool visible);
};

/// Switches between the top-level screens, for all five styles of tab bar.
class LowerPanelScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(LowerPanelScript)
    SCENE_REF(LowerPanelSettings, settings)
    SCENE_REF(LowerPanelSetting, settingsType)
    SCENE_OPTIONAL_REF(CartMenuCounterView, cartCounterView)
    /// A tab switch hides every child of these.
    SCENE_LIST(Node, screenLayers)
    SCENE_OPTIONAL_REF(Node, homeScreen)
    SCENE_OPTIONAL_REF(Node, homeWindow)
    SCENE_OPTIONAL_REF(Node, cartScreen)
    SCENE_OPTIONAL_REF(Node, profileScreen)
    SCENE_OPTIONAL_REF(Node, infoScreen)
    SCENE_OPTIONAL_REF(Node, qrScreen)
    SCENE_OPTIONAL_REF(Node, qrScanScreen)
    /// The selected tab; -1 until the first switch.
    SCENE_STATE(int, currentWindow, -1)
    SCENE_STATE(bool, cartNotEmptyCircle)
public:
    enum Tab { Home, Cart, Profile, Info, QR, Adress, QrScan };
    Q_ENUM(Tab)

    Q_INVOKABLE void Press(Tab tab);
    Q_INVOKABLE void PressHome() { Press(Home); }
    Q_INVOKABLE void PressCart() { Press(Cart); }
    Q_INVOKABLE void PressProfile() { Press(Profile); }
    Q_INVOKABLE void PressInfo() { Press(Info); }
    Q_INVOKABLE void PressQR() { Press(QR); }
    Q_INVOKABLE void PressAdress() { Press(Adress); }
    Q_INVOKABLE void PressQrScan() { Press(QrScan); }
    void CloseAll();
    /// `platesCount` is the number of dishes in the cart.
    void SetCartEmptyState(int platesCount);

signals:
    void OnMenuItemClick(int tab);
    /// The places tab has no screen of its own: the restaurants list opens.
    void organisationsRequested();
};

/// Eases one tab's icon and label towards the selected or the unselected colour.
class TabColours : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, tab)
    SCENE_REF(Graphic, image)
    SCENE_OPTIONAL_REF(Graphic, label)
    /// A raised button has a colour of its own while its tab is not selected.
    SCENE_VALUE(bool, raised)
    SCENE_VALUE(QColor, kelproQRColor)
protected:
    void onShown() override { moveColours(1); }
    void onFrame(double frameTime) override { moveColours(10 * frameTime); }

private:
    void moveColours(double share);
};
