#pragma once

#include "foundation/settings/setting.h"

/// Writes the brand's currency sign into the texts, and keeps the customer's language between runs.
class LocalizationSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingString, currencySign, "currencySign")
public:
    void ApplySettings() override;

protected:
    void onMade() override;
};
