import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A small round choice.
Button {
    id: root
    property alias text: label.text
    property alias key: label.key
    property bool selected
    property color fill: Theme.field
    implicitWidth: label.implicitWidth + 32
    height: 36
    hitMargin: 4
    opacity: pressed ? 0.7 : 1

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.selected ? Theme.accent : root.fill
        Behavior on color { ColorAnimation { duration: 150 } }
    }
    RowText {
        id: label
        anchors.centerIn: parent
        size: 14
        color: root.selected ? Theme.accentContrast : root.interactable ? Theme.text : Theme.textFaint
    }
}
