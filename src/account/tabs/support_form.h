#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/input_field.h"

/// Sends the business a message about an order.
class SupportScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, inputOrder)
    SCENE_REF(InputField, inputComment)
    /// The form waits for the server, so that a message which is not taken keeps what the customer wrote.
    SCENE_STATE(bool, isSending)
public:
    Q_INVOKABLE void PressBack();
    Q_INVOKABLE void Send();

protected:
    void onShown() override;

private:
    void sent(int opening);
    /// The answer was lost, so the message may have arrived.
    void mayBeSent(int opening);
    /// What the customer wrote stays in the form.
    void refused(int opening, const QString& text);
    static QString notSentText();

    int m_opening = 0;
};
