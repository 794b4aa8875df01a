import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

MapScreen {
    id: root

    readonly property alias picker: picker
    readonly property bool isRefused: !picker.addressLoading && !picker.isCorrectAddress

    name: "AddressPickerScreen"
    window: picker
    titleKey: "Comon/DeliveryAddress"
    panelHeight: Math.min(sheet.shownHeight, 336)

    // Keeps its name in sight once it is filled, and raises the sheet clear of the keyboard.
    component Detail: Field {
        id: detail

        required property MovementPanel panel

        rightPadding: 8
        onSelectionChanged: isSelected => { if (isSelected) panel.OpenFull() }

        Caption { active: !!detail.text; x: 16; y: 4; size: 10; key: detail.placeholderKey }
    }

    UserTracker { id: userTracker }
    AddressDetails {
        id: form
        inputApt: apartment
        inputFloor: floor
        inputEntrance: entrance
        inputCode: doorCode
        inputCommentory: comment
    }
    GetUserLocation {
        id: picker
        tracker: userTracker
        animFadeMap: root.fade
        movementPanel: sheet.movement
        centerMarker: pin
        details: form
        autocompleteScript: searchScreen.search
    }

    Item {
        id: pin
        x: root.map.width / 2
        y: root.map.height / 2
        visible: root.map.active

        Rectangle { anchors.centerIn: parent; width: 12; height: 6; radius: 3; color: Theme.overlay }
        Item {
            y: picker.isPinAway ? -10 : 0

            Behavior on y { Ease {} }
            Rectangle { x: -1.5; y: -20; width: 3; height: 20; radius: 1.5; color: Theme.text }
            Rectangle {
                x: -22; y: -60
                width: 44; height: 44; radius: 22
                color: root.isRefused ? Theme.textSecondary : Theme.accent
                border { width: 3; color: Theme.surface }

                Icon { anchors.centerIn: parent; size: 22; icon: root.isRefused ? "block" : "home"; color: Theme.accentContrast }
            }
        }
    }
    IconButton {
        name: "Locate"
        x: parent.width - width - 16
        y: parent.height - root.panelHeight - height - 12
        icon: "near_me"
        fill: Theme.surface
        onClicked: picker.UserLocationStart(true)
    }
    DockedSheet {
        id: sheet
        upperPos: 68
        middlePos: form.isPrivateHouse ? 76 : 136

        Column {
            x: 16
            width: parent.width - 32
            spacing: 8

            Button {
                name: "PinAddress"
                width: parent.width
                height: 56
                opacity: pressed ? 0.7 : 1
                onClicked: picker.OpenAutoComplete()

                SectionText {
                    active: !picker.addressLoading
                    width: parent.width - 56
                    anchors.verticalCenter: parent.verticalCenter
                    text: picker.addressText
                    color: root.isRefused ? Theme.error : Theme.text
                    opacity: picker.isPinAway ? 0.4 : 1
                    maxLines: 2
                }
                Spinner { active: picker.addressLoading; anchors.verticalCenter: parent.verticalCenter }
                Panel {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 44; height: 44; radius: 22
                    color: Theme.field

                    Icon { anchors.centerIn: parent; icon: "search" }
                }
            }
            Button {
                width: parent.width
                height: 44
                onClicked: form.ChangePrivateHouseState()

                BodyText { anchors.verticalCenter: parent.verticalCenter; key: "Places/PrivateHouse" }
                Rectangle {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 48; height: 28; radius: 14
                    color: form.isPrivateHouse ? Theme.accent : Theme.field
                    border { width: form.isPrivateHouse ? 0 : 2; color: Theme.textSecondary }

                    Rectangle {
                        x: form.isPrivateHouse ? 23 : 3
                        y: 3
                        width: 22; height: 22; radius: 11
                        color: form.isPrivateHouse ? Theme.surface : Theme.textSecondary

                        Behavior on x { Ease {} }
                    }
                }
            }
            Node {
                id: flat

                readonly property real third: (width - 16) / 3

                active: !form.isPrivateHouse
                width: parent.width
                height: details.height

                Row {
                    id: details
                    spacing: 8

                    Detail { id: apartment; name: "Apartment"; panel: sheet.movement; width: flat.third; placeholderKey: "Places/Apartment"; invalid: form.lacksApt; faultKey: "Faults/Apartment" }
                    Detail { id: entrance; name: "Entrance"; panel: sheet.movement; width: flat.third; placeholderKey: "Places/Entrance"; invalid: form.lacksEntrance; faultKey: "Faults/Entrance" }
                    Detail { id: floor; name: "Floor"; panel: sheet.movement; width: flat.third; placeholderKey: "Places/Floor"; invalid: form.lacksFloor; faultKey: "Faults/Floor" }
                }
            }
            Row {
                spacing: 8

                Detail { id: doorCode; name: "DoorCode"; panel: sheet.movement; width: flat.third; placeholderKey: "Places/DoorCode" }
                Detail { id: comment; name: "Comment"; panel: sheet.movement; width: 2 * flat.third + 8; placeholderKey: "Places/CourierComment" }
            }
        }
    }
    BottomAction {
        name: "OrderHere"
        key: "DeliveryPanel/OrderHere"
        interactable: picker.isCorrectAddress && !picker.isPinAway
        busy: picker.saving
        onClicked: picker.SaveAddress()
    }
    AddressSearchScreen { id: searchScreen }
}
