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
        .then<DefaultServerResponce>(
            this, [this, opening = m_opening](const DefaultServerResponce& answer) { sent(opening, !answer.error); })
        .failed([this, opening = m_opening] { sent(opening, false); });
}

void SupportScript::sent(int opening, bool isTaken)
{
    if (!isTaken)
        showError(localised("Support/NotSent", "Не удалось отправить сообщение. Попробуйте ещё раз."));
    // A form opened since holds another message.
    if (opening != m_opening)
        return;
    isSending = false;
    if (isTaken && node()->isShown())
        PressBack();
}

void SupportScript::onShown()
{
    ++m_opening;
    isSending = false;
    inputOrder->setText({});
    inputComment->setText({});
    PressBackManager::OpenWindow(this, [this] { PressBack(); });
}
