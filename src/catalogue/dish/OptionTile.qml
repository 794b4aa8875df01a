import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// An option as a tile with its picture.
Button {
    property alias singleChoice: mark.round
    width: Math.floor((parent.width - 16) / 3)
    height: 144
    scale: pressed ? 0.96 : 1
    Behavior on scale { Ease {} }
    onClicked: option.ChangeToggle()

    Modifier { id: option }
    Panel {
        anchors.fill: parent
        color: option.isChosen ? Theme.accentSoft : Theme.field
        borderColor: option.isChosen ? Theme.accent : "transparent"
    }
    RemotePicture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 64
        height: 64
        radius: 12
        url: option.pictureUrl
        fit: Picture.Contain
        placeholderColor: "transparent"
    }
    OptionMark { id: mark; x: parent.width - width - 4; y: 4; visible: chosen; chosen: option.isChosen }
    Caption {
        x: 4
        y: 80
        width: parent.width - 8
        height: 34
        align: Text.AlignHCenter
        verticalAlign: Text.AlignVCenter
        maxLines: 2
        text: option.title
        color: Theme.text
    }
    RowText { anchors.horizontalCenter: parent.horizontalCenter; y: 116; size: 14; text: option.priceText }
}
