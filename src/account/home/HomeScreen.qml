import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

TabScreen {
    id: root
    name: "HomeScreen"

    HomeWindowScript { id: home; stories: stories.strip }

    component Tile: Button {
        id: tile
        property alias icon: glyph.icon
        property alias key: title.key
        property alias hintKey: hint.key
        property bool primary
        readonly property color ink: primary ? Theme.accentContrast : Theme.text
        scale: pressed ? 0.98 : 1
        Behavior on scale { Ease {} }

        Rectangle { anchors.fill: parent; radius: 24; color: tile.primary ? Theme.accent : Theme.surface }
        Icon {
            id: glyph
            anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
            size: tile.primary ? 96 : 56
            color: tile.primary ? tile.ink : Theme.accent
        }
        Column {
            x: 20; y: 20
            width: parent.width - 32
            spacing: 4
            TitleText { id: title; width: parent.width; size: tile.primary ? 28 : 20; maxLines: 1; shrinks: true; color: tile.ink }
            BodyText { id: hint; width: Math.min(parent.width, 200); size: tile.primary ? 15 : 13; color: tile.primary ? tile.ink : Theme.textSecondary }
        }
    }

    Rectangle {
        width: parent.width
        height: 280
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.accentSoft }
            GradientStop { position: 1; color: Theme.page }
        }
    }
    ScrollView {
        anchors.fill: parent
        endPadding: 16
        Column {
            width: parent.width
            topPadding: 32
            spacing: 12

            Row {
                x: 16
                spacing: 12
                bottomPadding: 12
                Picture { width: 56; height: 56; source: Theme.logo }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: -6
                    TitleText { width: 275; maxLines: 1; shrinks: true; text: Theme.officialName }
                    BodyText { key: "Home/Greeting"; color: Theme.textSecondary }
                }
            }
            StoriesRow { id: stories; margin: 16 }
            Tile {
                name: "Delivery"
                x: 16
                width: parent.width - 32
                height: Math.max(160, root.height - 540)
                primary: true
                icon: "delivery_dining"; key: "Comon/Delivery"; hintKey: "Home/DeliveryHint"
                onClicked: home.OpenDelivery()
            }
            Row {
                x: 16
                spacing: 12
                Tile { name: "PickUp"; width: 165; height: 176; icon: "shopping_bag"; key: "Vantrel/PickUp"; hintKey: "Home/PickUpHint"; onClicked: home.OpenSelfPickup() }
                Tile { name: "Booking"; width: 166; height: 176; icon: "table_restaurant"; key: "Home/Booking"; hintKey: "Home/BookingHint"; onClicked: home.OpenBooking() }
            }
        }
    }
}
