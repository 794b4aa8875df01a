#pragma once

#include "foundation/settings/universal_settings.h"
#include "foundation/toolkit/pictures/picture_widget.h"

/// The loyalty card: the customer's QR code and balance. It is a tab, and also opens from the profile.
class QRCodeWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(QRCodeWindow)
    SCENE_REF(UniversalSettings, universalSettings)
    SCENE_REF(LoadImage, qrImage)
    SCENE_STATE(QString, bonusesText)
    /// Whether the cart offers dishes for bonus points.
    SCENE_VALUE(bool, userBonusesButton)
    SCENE_STATE(bool, isFromProfile)
public:
    void SetData();
    void OpenFromProfile();
    Q_INVOKABLE void OnBackClick();

protected:
    void onMade() override;
    /// The card may be made after the bonus record came.
    void onCreated() override { SetData(); }
    void onHidden() override { isFromProfile = false; }
};

/// An amount of bonuses, the way to the next level and the level's picture.
class LoyaltyPanelView : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Node, loyalityLevelImages)
    SCENE_VALUE(double, minSliderValue, 0.03)
    SCENE_STATE(QString, amount)
    SCENE_STATE(double, slider)
public:
    void Render(double bonuses, int level, int nextMaxValue);

protected:
    /// The server knows no levels, so the panel is an illustration with figures of its own.
    void onCreated() override { Render(1000, 3, 1500); }
};
