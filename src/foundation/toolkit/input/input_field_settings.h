#pragma once

#include "engine/widgets/input_field.h"
#include "foundation/settings/setting.h"

/// Gives the field on its node, or the first one inside, the brand's caret and selection colours.
class InputFieldSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingColor, caretColor, "accent")
    SETTING(SettingColor, selectionColor, "accentSoft")
public:
    void ApplySettings() override
    {
        Setting::ApplySettings();
        if (auto* field = node()->componentInChildren<InputField>())
            field->setCaretColors(caretColor.targetColor, selectionColor.targetColor);
    }
};
