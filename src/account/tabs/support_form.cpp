#include "account/tabs/support_form.h"

#include "foundation/server/request.h"
#include "foundation/shell/back_stack.h"

void SupportScript::PressBack()
{
    PressBackManager::CloseLastWindow(this);
    node()->hide();
}

void SupportScript::Send()
{
    PressBack();
    server()
        .post("NewApi/User/SendSupportMessage.php")
        .field("OrderNumber", inputOrder->text())
        .field("Comment", inputComment->text());
}

void SupportScript::onShown()
{
    inputOrder->setText({});
    inputComment->setText({});
    PressBackManager::OpenWindow(this, [this] { PressBack(); });
}
