#pragma once

#include "engine/scene/wiring.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "foundation/settings/setting_records.h"

class Setting;

/// Names a keyword of the settings asset, and either keeps its value or names the element that receives it.
class SettingBinding : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_VALUE(QString, keyword)
public:
    SettingBinding() = default;
    /// A member of a settings component, which applies it along with its others.
    SettingBinding(Setting* holder, const QString& defaultKeyword);

    virtual void applyThrough(Setting& holder) = 0;
    /// The element that receives the value; null for a binding that keeps it.
    virtual Node* element() const { return nullptr; }
    /// More for the line that reports a missing keyword.
    virtual QString whereUsed() const { return {}; }
};

/// What every kind of binding declares. `take` returns false when there is no element to give the value to.
#define BINDS(RecordType)                                                                                              \
public:                                                                                                                \
    using SettingBinding::SettingBinding;                                                                              \
    using Record = RecordType;                                                                                         \
    void applyThrough(Setting& holder) override;                                                                       \
    bool take(const Record& record);

class SettingString : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    BINDS(SettingScriptableString)
    QString targetString;
};

class SettingArrayIcons : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    BINDS(SettingScriptableArrayIcons)
    QStringList targetArray;
};

class SettingInt : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    BINDS(SettingScriptableInt)
    int targetInt = 0;
};

class SettingBools : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    BINDS(SettingScriptableBools)
    bool targetBool = false;
};

class SettingTexture : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    BINDS(SettingScriptableTexture)
    QString targetTexture;
};

class SettingColor : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    BINDS(SettingScriptableColor)
    QColor targetColor = Qt::white;
};

class SettingImage : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(Picture, targetImage)
    BINDS(SettingScriptableImage)
    Node* element() const override { return targetImage; }
};

class SettingActiveSceneObject : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(Node, targetObject)
    BINDS(SettingScriptableSceneObject)
    Node* element() const override { return targetObject; }
};

class SettingLayoutRect : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(Node, targetObject)
    BINDS(SettingScriptableLayoutRect)
    Node* element() const override { return targetObject; }
};

class SettingGraphicColor : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(Graphic, targetGraphic)
    BINDS(SettingScriptableColor)
    Node* element() const override { return targetGraphic; }
};

class SettingTextFont : public SettingBinding {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(Label, targetText)
    BINDS(SettingScriptableTextFont)
    Node* element() const override { return targetText; }
    QString whereUsed() const override;
};
