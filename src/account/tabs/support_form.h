#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/input_field.h"

/// Sends the business a message about an order.
class SupportScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, inputOrder)
    SCENE_REF(InputField, inputComment)
public:
    Q_INVOKABLE void PressBack();
    Q_INVOKABLE void Send();

protected:
    void onShown() override;
};
