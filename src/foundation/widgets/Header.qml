import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A screen's title with the way back. What is put inside lines up at the right.
Node {
    id: root
    default property alias actions: actions.data
    property alias title: title.text
    property alias titleKey: title.key
    readonly property alias label: title
    property bool hasBack: true
    property alias backIcon: backButton.icon
    signal back()

    width: parent.width
    height: 64

    IconButton {
        id: backButton
        name: "Back"
        active: root.hasBack
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow_back"
        onClicked: root.back()
    }
    TitleText {
        id: title
        x: root.hasBack ? 54 : 16
        width: actions.x - x - 8
        anchors.verticalCenter: parent.verticalCenter
        maxLines: 1
        shrinks: true
    }
    Row { id: actions; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } }
}
