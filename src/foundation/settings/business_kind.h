#pragma once

#include "foundation/settings/setting.h"

/// The brand's kind of business with its word forms, and the brand-wide feature flags.
class ModGetValue : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingInt, restourantTextType, "businessKind")
    SETTING(SettingString, officialName, "officialName")
    SETTING(SettingString, profileBonusTitle, "bonusTitle")
    SETTING(SettingBools, isHaveBrands, "hasSubBrands")
    SETTING(SettingBools, isProfileBonusesLinkedToQR, "profileBonusesOpenCard")
    SETTING(SettingBools, hasAdvancedStories, "hasAdvancedStories")
public:
    enum Kind { Restaurant, Cafe, PickUpRestaurant, Shop };

    /// The plural: "Рестораны".
    static QString GetRestourantForm1();
    /// The choice other than delivery: "В ресторане".
    static QString GetRestourantForm2();
    /// The singular: "Ресторан".
    static QString GetRestourantForm3();
    /// The genitive: "ресторана".
    static QString GetRestourantForm4();
    /// Fills {form1} to {form4}, {Select} and {officialName}.
    static QString GetFormByPattern(QString pattern);
    /// Whether that language, or none, is current.
    static bool CheckLanguageMod(const QString& lang);

    static bool GetHaveBrands() { return Instance().isHaveBrands.targetBool; }
    static bool GetProfileBonuScoreClickable() { return Instance().isProfileBonusesLinkedToQR.targetBool; }
    static bool GetHasAdvancedStories() { return Instance().hasAdvancedStories.targetBool; }
    static QString GetBonusTitle();

private:
    static const ModGetValue& Instance();
    static int kind() { return Instance().restourantTextType.targetInt; }
};

/// Fills the first label of its node from a pattern of word forms, and follows the language.
class TextSetPattern : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, pattern)
    /// When set, the key of the pattern, with `pattern` as its fallback.
    SCENE_VALUE(QString, _localizationTag)
public:
    void ApplySettings() override;

protected:
    void onMade() override {}
    void onShown() override;
    void onHidden() override { disconnect(m_languageWatch); }

private:
    QMetaObject::Connection m_languageWatch;
};
