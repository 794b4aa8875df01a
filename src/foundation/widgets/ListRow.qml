import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A row that leads somewhere: an icon, a text with an optional second line, and a chevron.
// What is put inside lines up before the chevron.
Button {
    id: root
    default property alias trailing: trailing.data
    property alias text: label.text
    property alias key: label.key
    readonly property alias label: label
    property alias detail: detail.text
    property string icon
    property color iconColor: Theme.accent
    property bool chevron: true
    property real padding: 16

    width: parent.width
    height: Math.max(56, lines.height + 24)

    Rectangle { anchors.fill: parent; radius: 16; color: Theme.field; visible: root.pressed }
    Icon { active: !!root.icon; x: root.padding; anchors.verticalCenter: parent.verticalCenter; icon: root.icon; color: root.iconColor }
    Column {
        id: lines
        x: root.padding + (root.icon ? 36 : 0)
        width: trailing.x - x - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        RowText { id: label; width: parent.width; maxLines: 2 }
        Caption { id: detail; active: !!text; width: parent.width; maxLines: 2 }
    }
    Row {
        id: trailing
        anchors { right: parent.right; rightMargin: root.padding + (root.chevron ? 22 : 0); verticalCenter: parent.verticalCenter }
        spacing: 8
    }
    Icon {
        active: root.chevron
        anchors { right: parent.right; rightMargin: root.padding - 6; verticalCenter: parent.verticalCenter }
        name: "Chevron"
        icon: "chevron_right"
        color: Theme.textSecondary
    }
}
