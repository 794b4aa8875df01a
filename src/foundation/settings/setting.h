#pragma once

#include "engine/scene/component.h"
#include "foundation/settings/setting_bindings.h"
#include "foundation/settings/settings_asset.h"

/// Declares a binding of a settings component with its keyword. A scene may change the keyword or name the target:
/// `backgroundColor.targetGraphic: bar`.
#define SETTING(Kind, name, defaultKeyword)                                                                            \
    Q_PROPERTY(Kind* name READ binding_##name CONSTANT)                                                                \
public:                                                                                                                \
    Kind* binding_##name()                                                                                             \
    {                                                                                                                  \
        return &name;                                                                                                  \
    }                                                                                                                  \
    Kind name{this, defaultKeyword};

/// The base of every component that takes values from the brand. They are applied when its scene or template is made.
///
///     class CartWindowSettings : public Setting {
///         Q_OBJECT
///         QML_ELEMENT
///         SETTING(SettingColor, cannotDeliverColor, "error")
///     };
class Setting : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_VALUE(bool, isTemplate)
    SCENE_VALUE(QString, templatePath)
public:
    SettingsScriptable& settings() const { return service<SettingsScriptable>(); }

    /// Applies the bindings in the order of their declaration.
    virtual void ApplySettings();

    /// Without a value or an element the binding stays as it was.
    template <class Binding>
    void SetSetting(Binding& binding, const typename Binding::Record* record)
    {
        if (!record)
            reportFailure(binding, "no value");
        else if (!binding.take(*record))
            reportFailure(binding, "no element");
        else
            recordUse(binding);
    }

    /// The names from the root down: /Canvas/Cart/Title.
    static QString GetSceneObjectPath(const Node* object);

protected:
    void onMade() override { ApplySettings(); }

private:
    friend class SettingBinding;

    void recordUse(const SettingBinding& binding);
    static void reportFailure(const SettingBinding& binding, const char* failure);

    QList<SettingBinding*> m_bindings;
};
