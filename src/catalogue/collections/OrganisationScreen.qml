import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// One organisation's dishes, under its picture, its hours and the delivery choice.
TabScreen {
    id: root
    required property HubDelivery delivery
    readonly property alias page: script
    name: "OrganisationScreen"

    ZelkCatalog { id: script; categories: dishes.tracker; loadImage: logo.loader }

    Header { id: header; title: script.title; onBack: script.OnClickBack() }
    CategoryList {
        id: dishes
        anchors { fill: parent; topMargin: header.height }
        isLive: script.isListed

        Node {
            width: parent.width
            height: 112

            Rectangle { x: 14; width: parent.width - 28; height: 104; radius: 16; color: Theme.surface }
            RemotePicture { id: logo; x: 22; y: 8; width: 104; height: 88; radius: 12 }
            Column {
                x: 140
                anchors.verticalCenter: logo.verticalCenter
                width: parent.width - x - 26
                spacing: 2

                Caption { width: parent.width; maxLines: 1; text: root.delivery.deliveryType }
                RowText { width: parent.width; maxLines: 1; text: root.delivery.addressText }
                Row {
                    visible: !!script.timeText
                    topPadding: 6
                    spacing: 6
                    Icon { size: 18; icon: "schedule"; color: Theme.accent }
                    BodyText { name: "OrganisationTime"; text: script.timeText }
                }
            }
        }
    }
    Spinner { active: !script.isListed && !script.isEmpty; anchors.centerIn: parent }
    EmptyState { active: script.isEmpty; icon: "restaurant_menu"; titleKey: "Menu/Empty" }
}
