import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// The total beside the order button.
Node {
    id: root
    required property CartWindow cart
    signal ordered()

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 76
    blocksPointer: true

    Rectangle { anchors.fill: parent; color: Theme.surface }
    Divider {}
    Item {
        id: inside
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }

        ResizeCartButton { priceRect: total; buttonRect: order; parentRect: inside }
        Column {
            id: total
            anchors.verticalCenter: parent.verticalCenter
            rightPadding: 20
            opacity: root.cart.isLoading ? 0.4 : 1
            Behavior on opacity { Ease {} }

            SectionText { name: "Total"; text: root.cart.priceText }
            Caption { active: !!text; text: root.cart.saleText; strikeout: true }
            Row {
                visible: !!root.cart.getBonusesText
                spacing: 4
                Caption { text: root.cart.getBonusesText; color: Theme.success }
                Icon { anchors.verticalCenter: parent.verticalCenter; icon: "stars"; size: 14; color: Theme.success }
            }
        }
        ActionButton {
            id: order
            name: "OrderButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 240
            key: "Cart/Order"
            interactable: root.cart.canOrder
            busy: root.cart.isLoading
            onClicked: root.ordered()
        }
    }
}
