#pragma once

#include "foundation/settings/setting.h"

/// A settings component with free lists of bindings, of which flags, colours and numbers can be looked up by keyword.
///
///     UniversalSettings { settingBools: SettingBools { keyword: "needConfirmCurtles" } }
class UniversalSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(SettingActiveSceneObject, settingSceneObjects)
    SCENE_LIST(SettingLayoutRect, settingsLayoutRect)
    SCENE_LIST(SettingBools, settingBools)
    SCENE_LIST(SettingColor, settingColor)
    SCENE_LIST(SettingGraphicColor, settingGraphicColor)
    SCENE_LIST(SettingImage, settingImage)
    SCENE_LIST(SettingInt, settingInt)
    SCENE_LIST(SettingTextFont, settingTextFont)
    SCENE_LIST(SettingTexture, settingTexture)
public:
    void ApplySettings() override
    {
        applyAll(settingSceneObjects, settingsLayoutRect, settingBools, settingColor, settingGraphicColor, settingImage,
                 settingInt, settingTextFont, settingTexture);
    }

    /// The first SettingBools, SettingColor or SettingInt with that keyword, or null.
    template <class T>
    const T* GetSetting(const QString& keyword) const
    {
        for (const T* binding : std::get<const QList<T*>&>(std::tie(settingBools, settingColor, settingInt)))
            if (binding->keyword == keyword)
                return binding;
        return nullptr;
    }

    /// A flag that is not there counts as off.
    bool isOn(const QString& keyword) const
    {
        const auto* flag = GetSetting<SettingBools>(keyword);
        return flag && flag->targetBool;
    }

    QColor colorOr(const QString& keyword, const QColor& fallback) const
    {
        const auto* color = GetSetting<SettingColor>(keyword);
        return color ? color->targetColor : fallback;
    }

private:
    template <class... Lists>
    void applyAll(const Lists&... lists)
    {
        (std::ranges::for_each(lists, [this](SettingBinding* binding) { binding->applyThrough(*this); }), ...);
    }
};
