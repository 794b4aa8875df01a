#pragma once

#include "foundation/settings/setting.h"

/// Asks the customer, once, to check how and where the order will be received.
class AdressConfirmScript : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(AdressConfirmScript)
    SETTING(SettingBools, isNeedConfirmAdress, "confirmsAddress")
    SCENE_REF(Node, popUpObject)
    SCENE_STATE(QString, typeText)
    SCENE_STATE(QString, adressText)
    /// Empty for an order for now.
    SCENE_STATE(QString, preorderText)

public:
    using Action = std::function<void()>;

    /// Goes on at once when the brand does not ask or the customer has confirmed before; otherwise opens.
    void confirmIfNeeded(const QString& type, const QString& adress, const QString& preorder, Action successAction);
    void Open(const QString& type, const QString& adress, const QString& preorder, Action successAction);
    Q_INVOKABLE void OnConfirmClick();
    Q_INVOKABLE void OnCancelClick();

private:
    Action m_onConfirm;
};
