import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The left or the right halves of the pizzas, one above the other.
ScrollView {
    id: root
    readonly property alias picker: picker
    property bool isLeft
    readonly property real diameter: 320

    width: parent.width / 2 - 1
    height: parent.height

    ScrollingPartsScript { id: picker; scrollScript: root.scroll; items: halves; itemHeight: root.diameter + 32 }
    Column {
        width: root.width
        topPadding: (root.height - picker.itemHeight) / 2
        bottomPadding: topPadding

        RowPool {
            id: halves

            Node {
                width: root.width
                height: picker.itemHeight
                opacity: half.isCentred ? 1 : picker.isNeedToConcentrate ? 0.3 : 0.8
                Behavior on opacity { Ease {} }

                PizzaPartScript { id: half; loadImage: picture.loader }
                // The picker's edge cuts the round picture in two.
                RemotePicture {
                    id: picture
                    x: (root.isLeft ? root.width : 0) - width / 2
                    y: -8
                    width: root.diameter
                    height: width
                    radius: width / 2
                    scale: half.isCentred ? 1 : 0.72
                    Behavior on scale { Ease { duration: 240 } }
                }
                Column {
                    x: 12
                    y: root.diameter - 8
                    width: parent.width - 24
                    opacity: half.isCentred || !picker.isNeedToConcentrate ? 1 : 0
                    Behavior on opacity { Ease {} }

                    RowText { width: parent.width; align: root.isLeft ? Text.AlignRight : Text.AlignLeft; maxLines: 1; text: half.nameText }
                    BodyText { width: parent.width; align: root.isLeft ? Text.AlignRight : Text.AlignLeft; text: half.priceText; color: Theme.textSecondary }
                }
            }
        }
    }
}
