#pragma once

#include "foundation/toolkit/rows/virtual_rows.h"

class NotificationView : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, text)
    SCENE_STATE(QString, date)
};

/// Lists the notifications of the user record, new ones first, and tells the server that they have been seen.
class NotificationsHistoryWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(VirtualRows, contentUnseen)
    SCENE_REF(VirtualRows, contentSeen)
    SCENE_REF(ScrollAdvanced, scroll)
public:
    void Open();
    Q_INVOKABLE void Close();
};
