#pragma once

#include "engine/data/record.h"
#include "engine/scene/component.h"

/// The app's one modal message: a title, a text and one or two buttons. A new message replaces the one shown.
/// Back closes every form without running a callback.
class ShowMessage : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(ShowMessage)
    SCENE_REF(Node, popUpObject)
    SCENE_STATE(QString, titleText)
    SCENE_STATE(QString, bodyText)
    SCENE_STATE(QString, buttonPositiveText)
    SCENE_STATE(QString, buttonNegativeText)
    SCENE_STATE(bool, hasNegativeButton)
public:
    using Action = std::function<void()>;

    /// With the button "ОК"; the word "Ошибка" in the title is localised, and a tap outside does not close it.
    void Show(const QString& message, const QString& title);
    void Show(const QString& message, const QString& title, const QString& buttonTitle, Action callback);
    void Show(const QString& message, const QString& title, const QString& buttonPositiveTitle,
              const QString& buttonNegativeTitle, Action callbackPositive, Action callbackNegative, bool isClosable);

    Q_INVOKABLE void PressPositiveButton() { closeThen(m_callbackPositive); }
    Q_INVOKABLE void PressNegativeButton() { closeThen(m_callbackNegative); }
    /// A tap outside.
    Q_INVOKABLE void Close();

signals:
    /// The message begins to go, however it was closed: what lies behind it takes input again.
    void closing();
    /// The message has gone, however it was closed.
    void closed();

protected:
    void onHidden() override { emit closed(); }

private:
    void closeThen(Action callback);

    Action m_callbackPositive;
    Action m_callbackNegative;
    bool m_canClose = true;
};

/// The plain message under the title "Ошибка".
void showError(const QString& message);
/// The text for an answer whose `error` says that the server does not know the customer.
QString noAccountText();

/// The plain message for a refused answer: the server's own short sentence where it wrote one, else `fallback`.
template <class Answer>
void showRefusal(const Answer& answer, const QString& fallback)
{
    showError(refusalText(answer, fallback));
}

/// The message for an answer whose `error` says that the server does not know the customer, unless it said more.
template <class Answer>
void showNoAccountError(const Answer& answer)
{
    showRefusal(answer, noAccountText());
}
