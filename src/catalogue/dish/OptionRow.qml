import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// An option as a row.
Button {
    id: root
    property alias singleChoice: mark.round
    width: parent.width
    height: 48
    opacity: pressed ? 0.6 : 1
    onClicked: option.ChangeToggle()

    Modifier { id: option }
    OptionMark { id: mark; anchors.verticalCenter: parent.verticalCenter; chosen: option.isChosen }
    BodyText { x: 36; width: price.x - x - 8; anchors.verticalCenter: parent.verticalCenter; text: option.title; size: 16; maxLines: 2 }
    BodyText {
        id: price
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        text: option.priceText
        color: option.isChosen ? Theme.text : Theme.textSecondary
    }
    Divider { x: 36; width: parent.width - x; visible: root.y > 0 }
}
