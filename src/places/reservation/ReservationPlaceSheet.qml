import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

Sheet {
    id: root

    readonly property alias panel: panel

    name: "ReservationPlaceSheet"
    middlePos: 420
    bottomOffset: 84

    SelectRestourantPanel { id: panel; sheet: root.movement; places: view.list }

    PlaceListView { id: view; anchors.fill: parent; titlePattern: "{form1}" }
    ActionButton {
        anchors { top: parent.bottom; left: parent.left; right: parent.right; margins: 16 }
        key: "Vantrel/GoChoose"
        interactable: view.list.targetID >= 0
        onClicked: panel.SaveAddress()
    }
}
