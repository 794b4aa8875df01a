/*
 * Shows one order or bill from waiting to its outcome. showOutcome() is the common reset on which
 * the other states build, so they set their own fields after calling it. An unknown outcome adds a
 * way to ask again, which returns the window to waiting until the next outcome is shown.
 */
#include "checkout/order/order_result.h"

#include "foundation/shell/back_stack.h"
#include "foundation/shell/tab_bar.h"

void OrderResult::Open()
{
    showOutcome(false, {});
    isWaiting = true;
    // The window may be reopened while it is shown; going on would register it with the back stack
    // a second time.
    if (isShown())
        return;
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });
}

void OrderResult::showOutcome(bool success, const QString& outcome)
{
    isSuccess = success;
    text = outcome;
    hintText = QString();
    canCheckAgain = false;
    orderInHistory = 0;
    m_checkAgain = {};
    isWaiting = false;
}

void OrderResult::showUnknown(const QString& outcome, const QString& hint, std::function<void()> checkAgain,
                              int orderID)
{
    // This call clears the hint, the callback and the order number, so it must precede the lines
    // that set them.
    showOutcome(false, outcome);
    hintText = hint;
    m_checkAgain = std::move(checkAgain);
    canCheckAgain = bool(m_checkAgain);
    orderInHistory = orderID;
}

void OrderResult::CheckAgain()
{
    if (!m_checkAgain || isWaiting)
        return;
    isWaiting = true;
    // The answer replaces it.
    const std::function<void()> checkAgain = m_checkAgain;
    checkAgain();
}

void OrderResult::OpenOrderInHistory()
{
    const int orderID = orderInHistory;
    if (orderID == 0)
        return;
    // Close() goes to the home tab, so it comes before the request for the history.
    Close();
    emit orderHistoryRequested(orderID);
}

void OrderResult::Close()
{
    PressBackManager::CloseLastWindow(this);
    node()->hide();
    LowerPanelScript::instance()->PressHome();
}
