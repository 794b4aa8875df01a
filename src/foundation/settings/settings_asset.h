#pragma once

#include "foundation/settings/setting_records.h"

#include <QMap>

#include <tuple>

using SerializableDictionary = QMap<QString, QString>;

/// The brand's settings asset: every appearance and white-label value, under a keyword, in one list per kind.
class SettingsScriptable {
public:
    QList<SettingScriptableString> settingsStrings;
    QList<SettingScriptableArrayIcons> settingsArrayIcons;
    QList<SettingScriptableInt> settingsInts;
    QList<SettingScriptableBools> settingsBools;
    QList<SettingScriptableImage> settingsImages;
    QList<SettingScriptableSceneObject> settingsSceneobjects;
    QList<SettingScriptableLayoutRect> settingsLayoutRect;
    QList<SettingScriptableTexture> settingsTextures;
    QList<SettingScriptableColor> settingsColors;
    QList<SettingScriptableTextFont> settingsTexts;

    // Derived by GetUniqueValues; lookups never search them.
    QList<SettingScriptableIntUnique> settingsIntsUnique;
    QList<SettingScriptableBoolsUnique> settingsBoolsUnique;
    QList<SettingScriptableImageUnique> settingsImagesUnique;
    QList<SettingScriptableSceneObjectUnique> settingsSceneobjectsUnique;
    QList<SettingScriptableLayoutRectUnique> settingsLayoutRectUnique;
    QList<SettingScriptableTextureUnique> settingsTexturesUnique;
    QList<SettingScriptableColorUnique> settingsColorsUnique;
    QList<SettingScriptableTextFontUnique> settingsTextsUnique;

    /// Where each keyword was first applied: a scene object's path, or a template's.
    SerializableDictionary allSceneobjects;
    SerializableDictionary allPaths;

    /// The first value of the binding's kind under its keyword. A miss is logged and gives null.
    template <class Binding>
    const typename Binding::Record* GetSetting(const Binding& binding) const
    {
        using Record = typename Binding::Record;
        for (const Record& record : std::get<const QList<Record>&>(plainLists()))
            if (record.keyword == binding.keyword)
                return &record;
        reportMiss(binding.keyword, binding.metaObject()->className(), binding.whereUsed());
        return nullptr;
    }

    /// Texts and icon sets are not searched.
    bool ContainsKeyword(const QString& keyword) const;
    /// Rebuilds the grouped lists; only picture looks, colours and fonts are ever gathered.
    void GetUniqueValues();
    /// Writes each group's value back to all its keywords.
    void SaveUniqueValues();

    static bool IsSame(const SettingScriptableImage& value, const SettingScriptableImageUnique& group);
    static bool IsSame(const SettingScriptableColor& value, const SettingScriptableColorUnique& group);
    static bool IsSame(const SettingScriptableTextFont& value, const SettingScriptableTextFontUnique& group);

private:
    auto plainLists() const
    {
        return std::tie(settingsStrings, settingsArrayIcons, settingsInts, settingsBools, settingsImages,
                        settingsSceneobjects, settingsLayoutRect, settingsTextures, settingsColors, settingsTexts);
    }
    static void reportMiss(const QString& keyword, const char* kind, const QString& where);
};
