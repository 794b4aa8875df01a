import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A box to tick, with its text.
Toggle {
    id: root
    property alias key: label.key
    readonly property alias label: label
    property bool invalid
    width: parent.width
    height: Math.max(44, label.height + 8)

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        icon: root.isOn ? "check_box" : "check_box_outline_blank"
        size: 26
        color: root.isOn ? Theme.accent : root.invalid ? Theme.error : Theme.textSecondary
    }
    BodyText { id: label; x: 36; width: parent.width - x; anchors.verticalCenter: parent.verticalCenter }
}
