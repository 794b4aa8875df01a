#include "foundation/settings/theme.h"

#include "engine/scene/scene.h"
#include "foundation/settings/brand_folder.h"

Theme::Theme() : QQmlPropertyMap(this, nullptr)
{
    const SettingsScriptable& asset = service<SettingsScriptable>();
    QVariantHash values;
    const auto add = [&](const auto& records, auto field) {
        for (const auto& record : records)
            if (!values.contains(record.keyword))
                values.insert(record.keyword, record.*field);
    };
    add(asset.settingsColors, &SettingScriptableColor::targetColor);
    add(asset.settingsTexts, &SettingScriptableTextFont::targetFont);
    add(asset.settingsTextures, &SettingScriptableTexture::targetTexture);
    add(asset.settingsInts, &SettingScriptableInt::targetInt);
    add(asset.settingsBools, &SettingScriptableBools::targetBool);
    add(asset.settingsStrings, &SettingScriptableString::targetString);
    insert(values);
    freeze();
}

SceneValues::SceneValues() : QQmlPropertyMap(this, nullptr)
{
    insert(service<BrandFolder>().sceneValues.toVariantHash());
    freeze();
}
