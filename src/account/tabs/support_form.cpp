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
        .then<DefaultServerResponce>(this, [this](const DefaultServerResponce& answer) { sent(!answer.error); })
        .failed([this] { sent(false); });
}

void SupportScript::sent(bool isTaken)
{
    isSending = false;
    if (!isTaken)
        showError(localised("Support/NotSent", "Не удалось отправить сообщение. Попробуйте ещё раз."));
    else if (node()->isShown())
        PressBack();
}

void SupportScript::onShown()
{
    isSending = false;
    inputOrder->setText({});
    inputComment->setText({});
    PressBackManager::OpenWindow(this, [this] { PressBack(); });
}
