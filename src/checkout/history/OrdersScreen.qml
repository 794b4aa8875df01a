import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

Screen {
    id: root
    required property OrderPanel orderPanel
    readonly property alias list: orders
    name: "OrdersScreen"

    OrdersList { id: orders; rows: orderRows.rows; scrollOrders: view.scroll; orderPanel: root.orderPanel }
    Connections { target: root.orderPanel; function onPaid() { orders.LoadData() } }

    component OrderRow: Button {
        width: parent.width
        height: card.height
        opacity: pressed ? 0.7 : 1
        onClicked: order.PressSelf()

        OrderTemplate { id: order }
        Card {
            id: card
            spacing: 8
            Item {
                width: parent.width
                height: price.height
                RowText { width: price.x - 12; maxLines: 1; text: order.orderNumberText }
                RowText { id: price; anchors.right: parent.right; text: order.orderPriceText }
            }
            BodyText { active: !!text; width: parent.width; maxLines: 2; size: 14; text: order.orderAddressText; color: Theme.textSecondary }
            Divider {}
            Item {
                width: parent.width
                height: 20
                Rectangle { y: 5; width: 10; height: 10; radius: 5; color: order.statusColor.a > 0 ? order.statusColor : Theme.textSecondary }
                RowText { x: 18; width: date.x - 26; anchors.verticalCenter: parent.verticalCenter; size: 14; maxLines: 1; text: order.statusText }
                Caption { id: date; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: order.orderDateText }
            }
        }
    }

    Header { id: header; titleKey: "Profile/Orders"; onBack: orders.Close() }
    Spinner { name: "OrdersLoading"; active: orders.loading; anchors.centerIn: parent }
    EmptyState { name: "NoOrders"; active: !orders.loading && !orders.failed && orderRows.rows.count === 0; icon: "receipt_long"; titleKey: "Orders/Empty"; hintKey: "Orders/EmptyHint" }
    EmptyState {
        name: "OrdersFailed"
        active: orders.failed
        icon: "cloud_off"
        titleKey: "Orders/Failed"
        hintKey: "Errors/CheckAndRetry"
        words: orders.refusal
        ActionButton { kind: ActionButton.Secondary; key: "Menu/Retry"; onClicked: orders.LoadData() }
    }
    ScrollView {
        id: view
        active: orderRows.rows.count > 0
        anchors { fill: parent; topMargin: header.height }
        endPadding: 24
        LongList { id: orderRows; x: 16; width: parent.width - 32; scroll: view.scroll; spacing: 12; OrderRow {} }
    }
}
