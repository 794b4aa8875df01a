import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

MapScreen {
    id: root

    readonly property alias picker: picker

    name: "PickUpMapScreen"
    window: picker
    panelHeight: 224
    titlePattern: "{form1}"

    UserTracker { id: userTracker; updateTimerMax: 0.2 }
    ShowOrganisationsOnMap {
        id: picker
        tracker: userTracker
        animFadeMap: root.fade
        swipeMarkers: cards.swipe
        scrollLines: lineMarkers
    }

    Panel {
        y: parent.height - root.panelHeight
        width: parent.width
        height: root.panelHeight + radius
        radius: 24
        blocksPointer: true

        Node {
            width: parent.width
            height: 156
            opacity: picker.loading ? 0 : 1

            Behavior on opacity { Ease {} }
            Pager {
                id: cards
                name: "PlaceCards"
                y: 16
                width: parent.width
                height: 100

                Node {
                    Panel { anchors { fill: parent; leftMargin: 16; rightMargin: 16 } color: Theme.field }
                    Panel {
                        x: 32
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56; height: 56; radius: 28
                        color: Theme.accentSoft

                        Icon { anchors.centerIn: parent; size: 28; icon: "storefront"; color: Theme.accent }
                    }
                    Column {
                        x: 104
                        width: parent.width - x - 32
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        RowText { width: parent.width; size: 18; maxLines: 2 }
                        BodyText { active: !!text; color: Theme.textSecondary }
                    }
                }
            }
            ScrollView {
                id: strip
                anchors { horizontalCenter: parent.horizontalCenter; top: cards.bottom }
                width: Math.min(content.width, parent.width - 32)
                height: 40
                horizontal: true

                Row {
                    ScrollLinesMarkers { id: lineMarkers; scrollScript: strip.scroll; lines: linePool.rows }
                    LongList {
                        id: linePool
                        horizontal: true
                        scroll: strip.scroll

                        Button {
                            name: "PlaceLine"
                            width: 32
                            height: 40
                            onClicked: line.PressSelf()

                            LineElementScript { id: line }
                            Rectangle {
                                anchors.centerIn: parent
                                width: 24; height: 4; radius: 2
                                color: line.selected ? Theme.accent : Theme.textSecondary
                            }
                        }
                    }
                }
            }
            RowText { active: cards.pageCount === 0; anchors.centerIn: parent; key: "Places/NoPlaces"; color: Theme.textSecondary }
        }
        Spinner { active: picker.loading; y: 68; anchors.horizontalCenter: parent.horizontalCenter }
    }
    BottomAction {
        name: "OrderHere"
        key: "DeliveryPanel/OrderHere"
        interactable: picker.canOrder
        busy: picker.saving
        onClicked: picker.SaveAddress()
    }
}
