#include "foundation/shell/message_pop_up.h"

#include "engine/text/localisation.h"
#include "foundation/shell/backdrop.h"

namespace {
constexpr auto ERROR_TAG = "Comon/Error";
constexpr auto errorWord = "Ошибка";
} // namespace

void ShowMessage::Show(const QString& message, const QString& title)
{
    Show(message, QString(title).replace(errorWord, localised(ERROR_TAG, errorWord)), localised("Comon/Ok", "ОК"), {});
    m_canClose = false;
}

void ShowMessage::Show(const QString& message, const QString& title, const QString& buttonTitle, Action callback)
{
    Show(message, title, buttonTitle, {}, std::move(callback), {}, true);
    hasNegativeButton = false;
}

void ShowMessage::Show(const QString& message, const QString& title, const QString& buttonPositiveTitle,
                       const QString& buttonNegativeTitle, Action callbackPositive, Action callbackNegative,
                       bool isClosable)
{
    m_canClose = isClosable;
    m_callbackPositive = std::move(callbackPositive);
    m_callbackNegative = std::move(callbackNegative);
    titleText = title;
    bodyText = message;
    buttonPositiveText = buttonPositiveTitle;
    buttonNegativeText = buttonNegativeTitle;
    hasNegativeButton = true;
    BlitBlurShader::instance()->OpenPopUp(popUpObject, [this] { closeThen({}); });
}

void ShowMessage::Close()
{
    if (m_canClose)
        closeThen({});
}

/// Takes a copy of the callback, which may itself show the next message.
void ShowMessage::closeThen(Action callback)
{
    BlitBlurShader::instance()->ClosePopUp(popUpObject);
    emit closing();
    if (callback)
        callback();
}

void showError(const QString& message)
{
    ShowMessage::instance()->Show(message, errorWord);
}

QString noAccountText()
{
    return localised("Errors/NoAccount", "Аккаунт не найден. Пожалуйста, свяжитесь с техподдержкой");
}
