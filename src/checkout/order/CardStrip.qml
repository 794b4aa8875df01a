import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// A form's card tiles, side by side.
ScrollView {
    id: root
    readonly property alias tiles: tiles
    horizontal: true
    width: parent.width
    height: 80

    CardTiles { id: tiles; cardsContent: pool.rows }
    Row {
        leftPadding: 16
        rightPadding: 16
        LongList {
            id: pool
            horizontal: true
            scroll: root.scroll
            spacing: 8
            Button {
                id: button
                readonly property bool isSaved: tile.cardID > 0
                readonly property bool isNew: tile.cardID === CardElementScript.NewCard
                active: false
                width: 109
                height: 80
                onClicked: tile.PressSelf()

                CardElementScript { id: tile }
                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: button.pressed ? Theme.field : Theme.surface
                    border { width: 2; color: tile.isSelected ? Theme.accent : Theme.field }
                }
                CardLogo { active: button.isSaved; x: 12; y: 12; cardType: tile.cardType }
                Icon { active: !button.isSaved; x: 12; y: 13; size: 28; icon: button.isNew ? "add_circle_outline" : "contactless" }
                Caption {
                    x: 12
                    y: 50
                    width: parent.width - 16
                    maxLines: 1
                    color: Theme.text
                    active: !button.isNew
                    text: button.isSaved ? tile.cardMask : "Apple Pay"
                }
                Caption { active: button.isNew; x: 12; y: 50; width: parent.width - 16; maxLines: 1; color: Theme.text; key: "Cards/New" }
            }
        }
    }
}
