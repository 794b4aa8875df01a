#pragma once

#include "foundation/settings/setting.h"

/// The brand's colours and pictures of a radio mark.
class RadioSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingColor, selectedColor, "accent")
    // An unchosen ring is still a control, so it must stand out from its sheet; the faint text colour does not.
    SETTING(SettingColor, unselectedColor, "textSecondary")
    SETTING(SettingTexture, selectedTexture, "radioDot")
    SETTING(SettingTexture, selectedTextureBorder, "radioRingChosen")
    SETTING(SettingTexture, unselectedTextureBorder, "radioRing")
};

/// A ring that holds a dot while it is chosen.
class RadioLook : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ isSelected WRITE SetSelectedState NOTIFY selectedChanged)
    SCENE_REF(RadioSettings, settings)
    SCENE_REF(Picture, selectorBorder)
    SCENE_REF(Picture, selectorCircle)
public:
    bool isSelected() const { return m_selected; }
    void SetSelectedState(bool isSelected);

signals:
    void selectedChanged();

protected:
    void onCreated() override;

private:
    void paint();

    bool m_selected = false;
    /// The settings have their values only once the whole template has been made.
    bool m_canPaint = false;
};
