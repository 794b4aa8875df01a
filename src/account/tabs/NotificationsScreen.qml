import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

Screen {
    readonly property alias window: history
    name: "NotificationsScreen"

    NotificationsHistoryWindow { id: history; contentUnseen: unseen.rows; contentSeen: seen.rows; scroll: list.scroll }

    component Notification: Card {
        spacing: 6
        NotificationView { id: view }
        BodyText { width: parent.width; text: view.text; lineHeight: 1.15 }
        Caption { text: view.date }
    }

    Header { id: header; titleKey: "Info/Notifications"; onBack: history.Close() }
    EmptyState { active: unseen.rows.count + seen.rows.count === 0; icon: "notifications_none"; titleKey: "Notifications/Empty"; hintKey: "Notifications/EmptyHint" }
    ScrollView {
        id: list
        anchors { fill: parent; topMargin: header.height }
        endPadding: 24
        Column {
            x: 16
            width: parent.width - 32
            spacing: 20
            Column {
                visible: unseen.rows.count > 0
                width: parent.width
                spacing: 8
                RowText { key: "Notifications/New" }
                LongList { id: unseen; scroll: list.scroll; spacing: 8; Notification { color: Theme.accentSoft } }
            }
            Column {
                visible: seen.rows.count > 0
                width: parent.width
                spacing: 8
                RowText { key: "Notifications/Seen" }
                LongList { id: seen; scroll: list.scroll; spacing: 8; Notification {} }
            }
        }
    }
}
