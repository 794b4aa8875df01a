/*
 * Sends the order number and comment, and settles the form by one of three outcomes: sent, refused
 * or perhaps sent. Each showing of the form gets a number in m_opening, and a request carries the
 * number it was sent under. An outcome whose number is out of date leaves the form alone, since
 * the form then holds another message.
 */
#include "account/tabs/support_form.h"

#include "engine/text/localisation.h"
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"

void SupportScript::PressBack()
{
    PressBackManager::CloseLastWindow(this);
    node()->hide();
}

void SupportScript::Send()
{
    // A second press while the first request is out does nothing, so one message is not posted
    // twice.
    if (isSending)
        return;
    isSending = true;
    server()
        .post("NewApi/User/SendSupportMessage.php")
        .field("OrderNumber", inputOrder->text())
        .field("Comment", inputComment->text())
        .unlessCustomerChanged()
        .silent()
        .unreadableFails()
        .then<DefaultServerResponce>(this,
                                     [this, opening = m_opening](const DefaultServerResponce& answer) {
                                         // The server's refusal goes through refusalText, with the
                                         // general text passed along for it.
                                         if (answer.error)
                                             refused(opening, refusalText(answer, notSentText()));
                                         else
                                             sent(opening);
                                     })
        .changes(AfterLoss::SayItMayBeDone, [this, opening = m_opening] { mayBeSent(opening); })
        .failed([this, opening = m_opening] { refused(opening, notSentText()); });
}

void SupportScript::sent(int opening)
{
    // The thanks are shown whatever the opening. If the message went out in opening 3 and the form
    // is now in opening 4, the customer still learns of it, but the form stays as it is.
    const QString title = localised("Support/SentTitle", "Сообщение отправлено");
    const QString text = localised("Support/Sent", "Мы ответим вам, как только прочитаем его.");
    ShowMessage::instance()->Show(text, title);
    // A form opened since holds another message.
    if (opening != m_opening)
        return;
    isSending = false;
    if (node()->isShown())
        PressBack();
}

void SupportScript::mayBeSent(int opening)
{
    if (opening != m_opening)
        return;
    // This has to be cleared before the message offers to send again, or Send would return at its
    // first check.
    isSending = false;
    // Only the customer sends it again, knowing that it may arrive twice.
    ShowMessage::instance()->Show(
        localised("Support/MayBeSent", "Ответ сервера не пришёл, и сообщение, возможно, уже у нас. Если мы не "
                                       "ответим, отправьте его снова."),
        localised("Support/MayBeSentTitle", "Сообщение, возможно, отправлено"),
        localised("Support/SendAgain", "Повторить отправку"), localised("Slots/Close", "Закрыть"), [this] { Send(); },
        [this] {
            // The customer may have left the form by other means while the message was up, and
            // then there is nothing to close.
            if (node()->isShown())
                PressBack();
        },
        true);
}

void SupportScript::refused(int opening, const QString& text)
{
    // The error is shown even for an earlier opening; only the sending state is kept to its own.
    showError(text);
    if (opening == m_opening)
        isSending = false;
}

QString SupportScript::notSentText()
{
    return localised("Support/NotSent", "Не удалось отправить сообщение. Попробуйте ещё раз.");
}

void SupportScript::onShown()
{
    // From here on, answers to earlier openings no longer match. That is why isSending can be
    // reset below even with a request still out.
    ++m_opening;
    isSending = false;
    inputOrder->setText({});
    inputComment->setText({});
    PressBackManager::OpenWindow(this, [this] { PressBack(); });
}
