/*
 * Groups equal settings so that a value can be changed once for all its keywords. GetUniqueValues
 * builds the groups from the plain lists, and SaveUniqueValues copies each group's value back to
 * the records it lists. Both walk the same pairs of lists through forEachGroupedKind, as does
 * ContainsKeyword.
 */
#include "foundation/settings/settings_asset.h"

#include <QDebug>

namespace {

/// Visits each plain list that has a grouped twin, with that twin.
template <class Asset, class Visit>
void forEachGroupedKind(Asset& asset, Visit visit)
{
    visit(asset.settingsInts, asset.settingsIntsUnique);
    visit(asset.settingsBools, asset.settingsBoolsUnique);
    visit(asset.settingsImages, asset.settingsImagesUnique);
    visit(asset.settingsSceneobjects, asset.settingsSceneobjectsUnique);
    visit(asset.settingsLayoutRect, asset.settingsLayoutRectUnique);
    visit(asset.settingsTextures, asset.settingsTexturesUnique);
    visit(asset.settingsColors, asset.settingsColorsUnique);
    visit(asset.settingsTexts, asset.settingsTextsUnique);
}

template <class Plain>
bool belongsTo(const Plain& value, const SettingScriptableUnique<Plain>& group)
{
    // Decided at compile time: a kind without an IsSame gets a group for each record, and
    // declaring one is enough to have the kind grouped.
    if constexpr (requires { SettingsScriptable::IsSame(value, group); })
        return SettingsScriptable::IsSame(value, group);
    return false;
}

bool isSameColor(const QColor& a, const QColor& b)
{
    const auto squared = [](float difference) { return difference * difference; };
    // Compares the squared distance, so the limit is a distance of 0.00001. One step of an 8-bit
    // channel is 1/255, about 0.004, and already counts as another colour.
    return squared(a.redF() - b.redF()) + squared(a.greenF() - b.greenF()) + squared(a.blueF() - b.blueF()) +
               squared(a.alphaF() - b.alphaF()) <
           1e-10F;
}

} // namespace

// Strings and icon lists have no grouped twin, so their keywords are not looked for.
bool SettingsScriptable::ContainsKeyword(const QString& keyword) const
{
    bool found = false;
    forEachGroupedKind(*this, [&](const auto& values, const auto&) {
        found = found || std::ranges::any_of(values, [&](const auto& value) { return value.keyword == keyword; });
    });
    return found;
}

void SettingsScriptable::GetUniqueValues()
{
    forEachGroupedKind(*this, [](const auto& values, auto& groups) {
        // Changes to the groups that were not saved are lost here.
        groups.clear();
        // Colours a and b in red and c in black give two groups, one with a and b, one with c.
        for (const auto& value : values) {
            bool joined = false;
            for (auto& group : groups)
                if (belongsTo(value, group)) {
                    group.Add(value);
                    joined = true;
                }
            if (!joined)
                groups.emplace_back(value);
        }
    });
}

void SettingsScriptable::SaveUniqueValues()
{
    forEachGroupedKind(*this, [](auto& values, const auto& groups) {
        for (const auto& group : groups)
            for (auto& value : values)
                if (const QString keyword = value.keyword; group.keywordList.contains(keyword)) {
                    // Copies the plain part of the group, and with it the keyword of the group's
                    // first record. The record's own keyword was therefore copied beforehand and
                    // is put back next.
                    value = group;
                    value.keyword = keyword;
                }
    });
}

bool SettingsScriptable::IsSame(const SettingScriptableImage& value, const SettingScriptableImageUnique& group)
{
    // Colours may differ by a rounding error; everything else must match exactly.
    return value.sprite == group.sprite && value.imageType == group.imageType &&
           value.pixelsPerUnitMultiplier == group.pixelsPerUnitMultiplier && value.fillCenter == group.fillCenter &&
           isSameColor(value.color, group.color);
}

bool SettingsScriptable::IsSame(const SettingScriptableColor& value, const SettingScriptableColorUnique& group)
{
    return isSameColor(value.targetColor, group.targetColor);
}

bool SettingsScriptable::IsSame(const SettingScriptableTextFont& value, const SettingScriptableTextFontUnique& group)
{
    return value.targetFont == group.targetFont;
}

void SettingsScriptable::reportMiss(const QString& keyword, const char* kind, const QString& where)
{
    qWarning().noquote() << "No such keyword \"" + keyword + "\" in class \"" + kind + '"' + where;
}
