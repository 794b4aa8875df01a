import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

Screen {
    readonly property alias list: list
    property alias profileObject: list.profileObject

    name: "AddressesScreen"

    AddressesList { id: list; rows: rows.rows; scrollAddresses: view.scroll }

    Header { id: header; titleKey: "Places/MyAddresses"; onBack: list.Close() }
    ScrollView {
        id: view
        anchors { fill: parent; topMargin: header.height }
        endPadding: 16

        LongList {
            id: rows
            x: 16
            width: parent.width - 32
            scroll: view.scroll
            spacing: 8

            Panel {
                width: parent.width
                height: Math.max(72, lines.height + 24)

                AddressTemplate { id: address }
                Icon { x: 16; anchors.verticalCenter: parent.verticalCenter; icon: "place"; color: Theme.accent }
                Column {
                    id: lines
                    x: 52
                    width: remove.x - x - 4
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    RowText { width: parent.width; text: address.addressText; maxLines: 2 }
                    Caption { active: !!text; width: parent.width; text: address.cityText; maxLines: 1 }
                }
                IconButton {
                    id: remove
                    name: "DeleteAddress"
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    icon: "delete_outline"
                    color: Theme.textSecondary
                    onClicked: address.PressSelf()
                }
            }
    }
    }
    Spinner { active: list.loading; anchors.centerIn: parent }
    EmptyState { active: list.isEmpty; icon: "place"; titleKey: "Places/NoAddresses"; hintKey: "Places/NoAddressesHint" }
}
