import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// Minus, a count and plus. It only shows and asks; a component keeps the count.
Panel {
    id: root
    property alias text: count.text
    property alias canDecrease: less.interactable
    property alias canIncrease: more.interactable
    property alias decreaseIcon: less.icon
    property color textColor: Theme.text
    signal decreased()
    signal increased()

    width: 108
    height: 36
    radius: height / 2
    color: Theme.field
    blocksPointer: true

    IconButton { id: less; name: "Minus"; width: root.height; icon: "remove"; iconSize: 20; color: root.textColor; onClicked: root.decreased() }
    RowText { id: count; name: "Count"; anchors.centerIn: parent; color: root.textColor }
    IconButton { id: more; name: "Plus"; x: root.width - width; width: root.height; icon: "add"; iconSize: 20; color: root.textColor; onClicked: root.increased() }
}
