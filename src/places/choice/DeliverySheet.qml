import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

Sheet {
    id: root

    readonly property alias panel: panel

    name: "DeliverySheet"
    middlePos: 476
    bottomOffset: 84

    component TypeTab: Button {
        id: tab

        property alias key: wording._localizationTag
        property alias pattern: wording.pattern
        property bool current

        width: parent.width / 2
        height: parent.height

        RowText {
            anchors.centerIn: parent
            size: 15
            color: tab.current ? Theme.text : Theme.textSecondary

            TextSetPattern { id: wording }
            Behavior on color { ColorAnimation { duration: 180 } }
        }
    }

    SelectDeliverySettings { id: brandChoice }
    DeliverySelectionPanel {
        id: panel
        settings: brandChoice
        sheet: root.movement
        deliveryList: addresses.list
        restourantList: places.list
        chooseCity: cityChooser
    }

    Panel {
        active: panel.showsTypeSwitch
        x: 16
        width: parent.width - 32
        height: 48
        color: Theme.field

        Panel {
            x: panel.isDelivery ? 4 : parent.width / 2
            y: 4
            width: parent.width / 2 - 4
            height: 40
            radius: 12

            Behavior on x { Ease { duration: 240 } }
        }
        TypeTab { name: "DeliveryTab"; current: panel.isDelivery; key: "Comon/Delivery"; onClicked: panel.SelectDelivery() }
        TypeTab {
            name: "PickUpTab"
            x: width
            current: !panel.isDelivery
            pattern: "{form2}"
            onClicked: panel.SelectRestourant()
        }
    }
    Node {
        anchors { fill: parent; topMargin: panel.showsTypeSwitch ? 56 : 0 }

        PlaceListView {
            id: addresses
            active: panel.isDelivery && !panel.isCityChoose
            anchors.fill: parent
            titleKey: "Places/MyAddresses"
            actionKey: "Places/AddAddress"
            actionIcon: "add"
            emptyIcon: "place"
            emptyKey: "Places/NoAddresses"
            emptyHintKey: "Places/AddAddressHint"
            onAction: panel.AddUserLocation()
        }
        PlaceListView {
            id: places
            active: !panel.isDelivery && !panel.isCityChoose
            anchors.fill: parent
            titlePattern: "{form1}"
            actionKey: "Places/OnMap"
            actionIcon: "map"
            onAction: panel.ShowOnMap()
        }
        Node {
            active: panel.isCityChoose
            anchors { fill: parent; leftMargin: 16; rightMargin: 16 }

            ChooseCityScript { id: cityChooser; cities: cityRows.pool }
            CityColours {}
            SectionText { height: 52; verticalAlign: Text.AlignVCenter; key: "Places/ChooseCity" }
            CityRows { id: cityRows; y: 56; chooser: cityChooser }
        }
    }
    ActionButton {
        name: "OrderHere"
        anchors { top: parent.bottom; left: parent.left; right: parent.right; margins: 16 }
        key: panel.isCityChoose ? "DeliveryPanel/Ready" : "DeliveryPanel/OrderHere"
        interactable: panel.isCityChoose || (panel.isDelivery ? addresses : places).list.targetID >= 0
        onClicked: panel.SaveAddress()
    }
}
