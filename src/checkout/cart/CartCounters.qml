import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// A card of things that are counted beside the dishes.
Card {
    readonly property alias rows: rows
    property alias icon: glyph.icon
    property alias titleKey: title.key
    property alias info: info.text

    Row {
        spacing: 12
        Icon { id: glyph; color: Theme.accent }
        RowText { id: title; anchors.verticalCenter: parent.verticalCenter }
    }
    Column {
        width: parent.width
        spacing: 8

        RowPool {
            id: rows

            Node {
                name: "Counter " + counter.titleText
                width: parent.width
                height: 36

                CartCounterItem { id: counter }
                BodyText { width: stepper.x - 8; anchors.verticalCenter: parent.verticalCenter; text: counter.titleText; maxLines: 2 }
                Stepper {
                    id: stepper
                    anchors.right: parent.right
                    text: counter.count
                    onDecreased: counter.ChangeCount(-1)
                    onIncreased: counter.ChangeCount(1)
                }
            }
        }
    }
    Caption { id: info; active: !!text; width: parent.width; lineHeight: 1.15 }
}
