/*
 * Carries values from the settings to the components and elements that use them. A binding built
 * with a holder enters itself in the holder's list; ApplySettings later calls applyThrough, which
 * looks up the record and gives it to SetSetting, and that calls take. Bindings that keep their
 * value accept any record, while those that drive an element refuse when none is wired.
 */
#include "foundation/settings/setting_bindings.h"

#include "foundation/settings/setting.h"

SettingBinding::SettingBinding(Setting* holder, const QString& defaultKeyword) : keyword(defaultKeyword)
{
    // The list belongs to the base class, so it exists before the members of a derived component
    // are built. They are built as declared, which gives the order of applying.
    holder->m_bindings.append(this);
}

/// The same for every kind, but each needs its own type for the lookup.
#define APPLY_THROUGH(Binding)                                                                                         \
    void Binding::applyThrough(Setting& holder)                                                                        \
    {                                                                                                                  \
        holder.SetSetting(*this, holder.settings().GetSetting(*this));                                                 \
    }

APPLY_THROUGH(SettingString)
APPLY_THROUGH(SettingArrayIcons)
APPLY_THROUGH(SettingInt)
APPLY_THROUGH(SettingBools)
APPLY_THROUGH(SettingTexture)
APPLY_THROUGH(SettingColor)
APPLY_THROUGH(SettingImage)
APPLY_THROUGH(SettingActiveSceneObject)
APPLY_THROUGH(SettingLayoutRect)
APPLY_THROUGH(SettingGraphicColor)
APPLY_THROUGH(SettingTextFont)

bool SettingString::take(const Record& record)
{
    targetString = record.targetString;
    return true;
}

bool SettingArrayIcons::take(const Record& record)
{
    targetArray = record.targetArray;
    return true;
}

bool SettingInt::take(const Record& record)
{
    targetInt = record.targetInt;
    return true;
}

bool SettingBools::take(const Record& record)
{
    targetBool = record.targetBool;
    return true;
}

bool SettingTexture::take(const Record& record)
{
    targetTexture = record.targetTexture;
    return true;
}

bool SettingColor::take(const Record& record)
{
    targetColor = record.targetColor;
    return true;
}

bool SettingImage::take(const Record& record)
{
    if (!targetImage)
        return false;
    targetImage->setSource(record.sprite);
    targetImage->setColor(record.color);
    // The brand's reader has already turned down numbers outside 0 to 3.
    targetImage->setType(Picture::Type(record.imageType));
    // Other types leave the picture's slicing as it was.
    if (record.imageType == Picture::Sliced)
        targetImage->setSlicing(record.fillCenter, record.pixelsPerUnitMultiplier);
    return true;
}

bool SettingActiveSceneObject::take(const Record& record)
{
    if (!targetObject)
        return false;
    targetObject->setActive(record.isActive);
    return true;
}

bool SettingLayoutRect::take(const Record& record)
{
    // Checked before the first change, so the element gets all seven values or none.
    if (!targetObject)
        return false;
    targetObject->setLocalPosition(record.local_position);
    targetObject->setLocalScale(record.local_scale);
    targetObject->setAnchorMin(record.anchor_min);
    targetObject->setAnchorMax(record.anchor_max);
    targetObject->setAnchoredPosition(record.anchored_position);
    targetObject->setSizeDelta(record.size_delta);
    targetObject->setPivot(record.pivot);
    return true;
}

// Takes the same record as SettingColor, so one keyword can both paint an element and be kept as a
// value.
bool SettingGraphicColor::take(const Record& record)
{
    if (!targetGraphic)
        return false;
    targetGraphic->setColor(record.targetColor);
    return true;
}

bool SettingTextFont::take(const Record& record)
{
    if (!targetText)
        return false;
    targetText->setFont(record.targetFont);
    return true;
}

QString SettingTextFont::whereUsed() const
{
    const auto nameOf = [](const Node* node) { return node ? node->objectName() : QString(); };
    // Starts with a space because it is joined to the end of a message: " in object Title in
    // parent Cart". Without a label both names are empty.
    return " in object " + nameOf(targetText) + " in parent " + nameOf(targetText ? targetText->parentNode() : nullptr);
}
