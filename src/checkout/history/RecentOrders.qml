import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// The menu's way to the order list. It takes no room until there is an order.
Node {
    id: root
    readonly property alias script: orders
    signal ordersRequested()

    name: "RecentOrders"
    active: orders.pictures.length > 0
    width: parent.width
    // A positioner that is off screen when the strip goes does not close the gap by itself.
    height: active ? 76 : 0

    CatalogOrders { id: orders }
    Button {
        x: 14
        width: parent.width - 28
        height: 64
        opacity: pressed ? 0.7 : 1
        onClicked: root.ordersRequested()

        Rectangle { anchors.fill: parent; radius: 16; color: Theme.surface }
        RowText { x: 16; width: pictures.x - 24; anchors.verticalCenter: parent.verticalCenter; maxLines: 2; key: "Profile/Orders" }
        Row {
            id: pictures
            anchors { right: arrow.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
            spacing: 4
            Repeater {
                model: orders.pictures.length
                RemotePicture { required property int index; width: 40; height: 40; radius: 12; url: orders.pictures[index] ?? "" }
            }
        }
        Icon { id: arrow; name: "Chevron"; x: parent.width - 32; y: 20; icon: "chevron_right"; color: Theme.textSecondary }
    }
}
