import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// One style of tab bar. Its buttons are made when it is first shown, since a brand uses only one style.
Node {
    id: root
    required property LowerPanelScript bar
    required property var tabs
    required property color color
    property bool labelled
    property bool floating
    property int raisedTab: -1

    name: "TabBar"
    active: false
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: Theme.tabBarHeight
    blocksPointer: true
    onActiveChanged: if (active && !buttons.count) buttons.model = tabs

    Rectangle { anchors.fill: parent; color: Theme.page }
    Rectangle {
        id: face
        anchors { fill: parent; leftMargin: root.floating ? 16 : 0; rightMargin: anchors.leftMargin; bottomMargin: root.floating ? 8 : 0 }
        radius: root.floating ? height / 2 : 0
        border { width: root.floating ? 1 : 0; color: Theme.divider }
        color: root.color
    }
    Divider { visible: !root.floating }

    Row {
        anchors { fill: face; leftMargin: 8; rightMargin: 8 }
        Repeater {
            id: buttons
            TabButton {
                required property int modelData
                width: (face.width - 16) / root.tabs.length
                height: face.height
                bar: root.bar
                tab: modelData
                labelled: root.labelled
                raised: tab === root.raisedTab
            }
        }
    }
}
