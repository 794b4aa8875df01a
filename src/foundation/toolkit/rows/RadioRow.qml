import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// One choice of several: a radio mark, a title and, for a choice that can be changed, an edit button.
Button {
    id: row

    readonly property alias element: element
    property alias text: title.text
    property alias key: title.key
    property alias selected: mark.selected
    property alias editable: editButton.active
    property real padding: 16

    signal edit

    width: parent.width
    height: Math.max(52, title.height + 20)
    onClicked: element.PressSelf()

    AddressDeliverySettings {
        id: brandLook
        titleTextColor.targetGraphic: title
        titleText.targetText: title
        backgroundColor.targetGraphic: background
        editBackgroundColor.targetGraphic: editDisc
        editImage.targetImage: editIcon
    }
    ElementScript { id: element; nameText: title; mark: mark.look }
    Panel {
        id: background
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: background.radius; color: Theme.field; visible: row.pressed }
    }
    RadioMark { id: mark; x: row.padding; anchors.verticalCenter: parent.verticalCenter; settings: brandLook }
    Label {
        id: title
        x: mark.x + mark.width + 12
        width: (editButton.active ? editButton.x - 8 : row.width - row.padding) - x
        anchors.verticalCenter: parent.verticalCenter
        maxLines: 2
    }
    Button {
        id: editButton
        active: false
        anchors { right: parent.right; rightMargin: row.padding; verticalCenter: parent.verticalCenter }
        width: 36
        height: 36
        hitMargin: 4
        onClicked: row.edit()

        Panel { id: editDisc; anchors.fill: parent; radius: 18 }
        Picture { id: editIcon; anchors { fill: parent; margins: 9 } }
    }
}
