/*
 * Sorts the user record's notifications into new and seen rows, shows them, and then tells the
 * server that they were seen. The rows are filled before the request goes out, so what was new
 * stays among the new ones while the customer reads. A good answer changes only the record in
 * memory and signals it.
 */
#include "account/tabs/notification_history.h"

#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/back_stack.h"

void NotificationsHistoryWindow::Open()
{
    const UserDataResponce* user = Constaints::instance()->GetUserData();
    QList<UserDataResponceNotifications> unseen;
    QList<UserDataResponceNotifications> seen;
    // Without a user record both lists stay empty, and filling the rows with them clears what an
    // earlier opening showed.
    for (const UserDataResponceNotifications& notification :
         user ? user->notifications : QList<UserDataResponceNotifications>())
        (notification.isSeen ? seen : unseen).append(notification);
    const auto show = [](NotificationView& row, const UserDataResponceNotifications& notification) {
        row.text = notification.text;
        row.date = notification.date;
    };
    scroll->SetPosition(0, 0);
    contentUnseen->fill<NotificationView>(unseen, show);
    contentSeen->fill<NotificationView>(seen, show);
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });

    // A refusal, or an answer that cannot be read, leaves them new.
    server()
        .post("NewApi/User/SetNotificationsSeen.php")
        // The next user record says whether they were marked.
        .changes(AfterLoss::ReadAgain)
        .unlessCustomerChanged()
        .then<DefaultServerResponce>(this, [this](const DefaultServerResponce& answer) {
            // The record is looked up again, not captured, because it may have been replaced or
            // dropped while the request was under way.
            UserDataResponce* current = Constaints::instance()->GetUserData();
            if (answer.error || !current)
                return;
            for (UserDataResponceNotifications& notification : current->notifications)
                notification.isSeen = true;
            // The signal follows the loop, so a listener that counts the new ones finds them all
            // marked.
            emit Constaints::instance()->notificationsSeen();
        });
}

void NotificationsHistoryWindow::Close()
{
    PressBackManager::CloseLastWindow(this);
    node()->hide();
}
