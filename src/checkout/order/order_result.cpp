#include "checkout/order/order_result.h"

#include "foundation/shell/back_stack.h"
#include "foundation/shell/tab_bar.h"

void OrderResult::Open()
{
    isWaiting = true;
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });
}

void OrderResult::showOutcome(bool success, const QString& outcome)
{
    isSuccess = success;
    text = outcome;
    isWaiting = false;
}

void OrderResult::Close()
{
    PressBackManager::CloseLastWindow(this);
    node()->hide();
    LowerPanelScript::instance()->PressHome();
}
