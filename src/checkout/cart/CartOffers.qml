import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// A sideways row of dishes that a tap puts into the cart or takes out.
ScrollView {
    id: root
    readonly property alias row: row
    property alias lines: row.contentPlatesRect

    active: false
    width: parent.width
    height: 88
    horizontal: true
    endPadding: 16

    CartOfferRow { id: row; block: root; scroll: root.scroll; cards: cards.rows }
    Row {
        x: 16

        LongList {
            id: cards
            horizontal: true
            scroll: root.scroll
            spacing: 8

            Button {
                width: 248
                height: root.height
                scale: pressed ? 0.97 : 1
                Behavior on scale { Ease {} }
                onClicked: offer.PressToggle()

                CartRecomendationItem { id: offer; loadImage: picture.loader }
                Panel { anchors.fill: parent; borderColor: offer.isOn ? Theme.accent : "transparent" }
                RemotePicture { id: picture; x: 8; y: 8; width: 72; height: 72; radius: 12 }
                RowText { x: 92; y: 12; width: parent.width - x - 8; text: offer.titleText; size: 14; maxLines: 2 }
                Row {
                    x: 92
                    y: 58
                    spacing: 6

                    RowText { id: price; text: offer.priceText; size: 14 }
                    Caption { text: offer.mass_text; y: 1; width: 108 - x; maxLines: 1 }
                }
                Panel {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
                    width: 32
                    height: 32
                    color: offer.isOn ? Theme.accent : Theme.accentSoft

                    Icon { anchors.centerIn: parent; size: 20; icon: offer.isOn ? "check" : "add"; color: offer.isOn ? Theme.accentContrast : Theme.accent }
                }
            }
        }
    }
}
