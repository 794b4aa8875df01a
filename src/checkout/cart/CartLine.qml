import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// One line of the cart.
Fold {
    id: root
    required property RowPool list
    name: "CartLine"
    gap: 0

    CartPlateScript {
        id: line
        lines: root.list
        block: root.block
        loadImage: picture.loader
        inputComment: comment
        plateGifts: gifts
    }
    Column {
        x: 12
        width: parent.width - 24
        topPadding: 12
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(picture.height, texts.height + 8 + stepper.height)

            RemotePicture { id: picture; width: 88; height: 88; radius: 14; opacity: line.needToDelete ? 0.4 : 1 }
            Column {
                id: texts
                x: picture.width + 12
                width: parent.width - x
                spacing: 2

                RowText { width: parent.width - 32; text: line.titleText; maxLines: 2 }
                Caption { active: !!text; width: parent.width - 32; text: line.massText }
                Caption { active: !!text; width: parent.width; text: line.modifiersText }
                Caption { active: line.needToDelete; width: parent.width; key: "Cart/Unavailable"; color: Theme.error }
            }
            IconButton {
                name: "LineComment"
                active: !comment.visible
                anchors { right: parent.right; top: parent.top; margins: -6 }
                width: 36
                icon: "chat_bubble_outline"
                iconSize: 20
                color: Theme.textSecondary
                onClicked: { comment.wanted = true; comment.select() }
            }
            RowText { x: texts.x; anchors.verticalCenter: stepper.verticalCenter; text: line.priceText }
            Stepper {
                id: stepper
                active: !line.needToDelete
                anchors { right: parent.right; bottom: parent.bottom }
                text: line.currentCount
                decreaseIcon: line.currentCount === 1 ? "delete_outline" : "remove"
                onDecreased: line.ChangePlateCount(-1)
                onIncreased: line.ChangePlateCount(1)
            }
            Chip { active: line.needToDelete; anchors { right: parent.right; bottom: parent.bottom } key: "MessagePopup/Delete"; onClicked: line.RemoveFromCart() }
        }
        Field {
            id: comment
            property bool wanted
            name: "LineCommentField"
            active: wanted || selected || !!text
            height: 44
            placeholderKey: "Cart/LineComment"
            onEditEnded: { line.ChangeCommentory(); wanted = false }
        }
        Node {
            width: parent.width
            height: giftColumn.height

            PlateGiftCartManager { id: gifts; rows: giftRows }
            Column { id: giftColumn; width: parent.width; spacing: 8; RowPool { id: giftRows; CartGiftItem { size: 40 } } }
        }
        Divider { opacity: line.lower_line ? 1 : 0 }
    }
}
