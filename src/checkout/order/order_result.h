#pragma once

#include "engine/scene/component.h"

/// The window that says how an order or a table bill has ended. It can be closed in every state.
class OrderResult : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(bool, isWaiting)
    SCENE_STATE(bool, isSuccess)
    SCENE_STATE(QString, text)
public:
    /// Opens in the waiting state.
    void Open();
    void showOutcome(bool success, const QString& outcome);
    /// Leaves for the home tab, since the cart or the scanner behind has served its purpose.
    Q_INVOKABLE void Close();
};
