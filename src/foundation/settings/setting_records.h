/*
 * Plain records for the values of the settings, one type for each kind. The brand's reader fills
 * them, and the bindings find them by keyword and copy from them. SettingScriptableUnique extends
 * a record with the keywords of its equals.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QStringList>
#include <QVector3D>

// The values of the settings asset. A texture is a picture file's path, or "icon:" and an icon's name.

struct SettingScriptable {
    QString keyword;
};

struct SettingScriptableString : SettingScriptable {
    QString targetString;
};

struct SettingScriptableArrayIcons : SettingScriptable {
    QStringList targetArray;
};

struct SettingScriptableInt : SettingScriptable {
    int targetInt = 0;
};

struct SettingScriptableBools : SettingScriptable {
    bool targetBool = false;
};

struct SettingScriptableImage : SettingScriptable {
    QString sprite;
    QColor color = Qt::white;
    /// 0 simple, 1 sliced, 2 tiled, 3 filled.
    int imageType = 1;
    // Handed to the picture, with the multiplier below, when the type is sliced; in grouping, both
    // are compared for every type.
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 0;
};

struct SettingScriptableSceneObject : SettingScriptable {
    bool isActive = false;
};

struct SettingScriptableLayoutRect : SettingScriptable {
    // Stays at 0, 0, 0 when the brand leaves it out; the six pairs below must be given.
    QVector3D local_position;
    QPointF local_scale;
    QPointF anchor_min;
    QPointF anchor_max;
    QPointF anchored_position;
    QPointF size_delta;
    QPointF pivot;
};

struct SettingScriptableTexture : SettingScriptable {
    QString targetTexture;
};

struct SettingScriptableColor : SettingScriptable {
    QColor targetColor = Qt::white;
};

struct SettingScriptableTextFont : SettingScriptable {
    QFont targetFont;
};

/// A value with every keyword that shares it, so that it can be changed once for all of them.
template <class Plain>
struct SettingScriptableUnique : Plain {
    // The inherited keyword remains the first record's, and it is in the list as well, so a group
    // of one is already complete.
    explicit SettingScriptableUnique(const Plain& first) : Plain(first), keywordList{first.keyword} {}
    // Takes the keyword alone, so the caller must have found the values equal.
    void Add(const Plain& record) { keywordList.append(record.keyword); }

    // The records that receive this value when the groups are saved.
    QStringList keywordList;
};

using SettingScriptableIntUnique = SettingScriptableUnique<SettingScriptableInt>;
using SettingScriptableBoolsUnique = SettingScriptableUnique<SettingScriptableBools>;
using SettingScriptableImageUnique = SettingScriptableUnique<SettingScriptableImage>;
using SettingScriptableSceneObjectUnique = SettingScriptableUnique<SettingScriptableSceneObject>;
using SettingScriptableLayoutRectUnique = SettingScriptableUnique<SettingScriptableLayoutRect>;
using SettingScriptableTextureUnique = SettingScriptableUnique<SettingScriptableTexture>;
using SettingScriptableColorUnique = SettingScriptableUnique<SettingScriptableColor>;
using SettingScriptableTextFontUnique = SettingScriptableUnique<SettingScriptableTextFont>;
