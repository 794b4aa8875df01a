#pragma once

#include "engine/scene/component.h"

#include <functional>

/// The window that says how an order or a table bill has ended. It can be closed in every state.
class OrderResult : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(bool, isWaiting)
    SCENE_STATE(bool, isSuccess)
    SCENE_STATE(QString, text)
    /// What is not known yet, and where to look.
    SCENE_STATE(QString, hintText)
    SCENE_STATE(bool, canCheckAgain)
    /// The order that the history can show; 0 for a bill.
    SCENE_STATE(int, orderInHistory)
public:
    /// Opens in the waiting state, or goes back to it.
    void Open();
    void showOutcome(bool success, const QString& outcome);
    /// An outcome that the server could not tell: `checkAgain` asks again, and the window waits for its answer.
    void showUnknown(const QString& outcome, const QString& hint, std::function<void()> checkAgain, int orderID = 0);
    Q_INVOKABLE void CheckAgain();
    /// Leaves for the order history, which opens the order.
    Q_INVOKABLE void OpenOrderInHistory();
    /// Leaves for the home tab, since the cart or the scanner behind has served its purpose.
    Q_INVOKABLE void Close();

signals:
    void orderHistoryRequested(int orderID);

private:
    std::function<void()> m_checkAgain;
};
