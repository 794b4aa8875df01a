#pragma once

#include "checkout/payment/cryptogram.h"
#include "engine/widgets/input_field.h"

/// Takes a card's number, date and code, and hands their cryptogram to whoever opened it.
class CardCreationScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(CardCreationScript)
    SCENE_REF(InputField, cardNumberInput)
    SCENE_REF(InputField, cardDateInput)
    SCENE_REF(InputField, cardCVVInput)
    SCENE_STATE(bool, cardNumberError)
    SCENE_STATE(bool, cardDateError)
    SCENE_STATE(bool, cardCVVError)
    /// All three fields are long enough.
    SCENE_STATE(bool, complete)
    /// The provider is being asked.
    SCENE_STATE(bool, waiting)
public:
    /// `onExit` runs when the form is closed without a cryptogram.
    void Open(const QString& publicId, CryptogramGenerator::Success onSuccess, std::function<void()> onExit = {});
    Q_INVOKABLE void Next();
    Q_INVOKABLE void Close();

protected:
    void onCreated() override;
    void onHidden() override { forgetCard(); }

private:
    void forgetCard();
    void accept(const QString& cryptogram);
    void markRejected(std::optional<CryptogramError> field);

    QString m_publicId;
    CryptogramGenerator::Success m_onSuccess;
    std::function<void()> m_onExit;
};
