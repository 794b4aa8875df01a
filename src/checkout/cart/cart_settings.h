#pragma once

#include "foundation/settings/setting.h"

/// The brand's colours of the cart screen.
class CartWindowSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingColor, canDeliverColor, "text")
    SETTING(SettingColor, cannotDeliverColor, "error")
    SETTING(SettingColor, bonusCartTopLableColor, "accent")
    SETTING(SettingColor, correctPromocodeColor, "success")
    SETTING(SettingColor, incorrectPromocodeColor, "error")
};
