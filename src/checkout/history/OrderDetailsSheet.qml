import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

Sheet {
    id: sheet
    readonly property alias panel: order
    name: "OrderDetailsSheet"
    speed: 7

    OrderPanel { id: order; sheet: sheet.movement; plates: plates.rows; rowsScript: details }
    OrderPanelRows { id: details; rows: detailRows }

    Column {
        x: 16
        width: parent.width - 32
        bottomPadding: 16
        spacing: 16

        Column {
            id: heading
            width: parent.width
            topPadding: 4
            spacing: 4
            SectionText { name: "OrderTitle"; width: parent.width; text: order.titleText; color: order.titleColor }
            BodyText { name: "OrderStatus"; active: !!text; width: parent.width; text: order.statusText; color: Theme.textSecondary }
            Node {
                name: "PaymentUnconfirmed"
                active: order.isUnconfirmed
                width: parent.width
                height: note.height + 4
                Icon { y: 4; icon: "schedule"; size: 20; color: Theme.textSecondary }
                BodyText { id: note; x: 28; y: 4; width: parent.width - x; key: "Orders/PaymentUnconfirmed" }
            }
        }
        // Only this part scrolls, so that the buttons stay in reach, and the order result's title stays above it.
        ScrollView {
            id: view
            width: parent.width
            height: Math.min(body.height, sheet.height - heading.height - buttons.height - 280)
            fadesStart: true

            Column {
                id: body
                width: parent.width
                spacing: 12

                Row {
                    visible: plates.rows.count > 0
                    spacing: 8
                    RowText { key: "Orders/Dishes" }
                    RowText { text: plates.rows.count; color: Theme.textSecondary }
                }
                LongList { id: plates; scroll: view.scroll; spacing: 8; OrderLine {} }
                Divider { visible: detailRows.count > 0 }
                Column {
                    width: parent.width
                    spacing: 10
                    RowPool {
                        id: detailRows
                        Node {
                            width: parent.width
                            height: Math.max(title.height, value.height)
                            OrderDetail { id: detail }
                            BodyText { id: title; width: Math.min(implicitWidth, 170); size: 14; text: detail.title; color: Theme.textSecondary }
                            BodyText { id: value; x: title.width + 16; width: parent.width - x; size: 14; align: Text.AlignRight; text: detail.body }
                        }
                    }
                }
            }
        }
        Column {
            id: buttons
            width: parent.width
            spacing: 8
            ActionButton { name: "PayAgain"; active: order.canPay; key: "Orders/Pay"; busy: order.isPaying; onClicked: order.PayForOrder() }
            ActionButton { name: "CheckAgain"; active: order.isUnconfirmed; icon: "refresh"; key: "Orders/CheckAgain"; busy: order.isChecking; onClicked: order.CheckAgain() }
            ActionButton {
                name: "RepeatOrder"
                active: order.canRepeat
                kind: order.canPay || order.isUnconfirmed ? ActionButton.Secondary : ActionButton.Primary
                icon: "replay"
                key: "Orders/Repeat"
                busy: order.isRepeating
                onClicked: order.RepeatOrder()
            }
            ActionButton { active: !order.canRepeat; key: "Orders/Done"; onClicked: order.Close() }
        }
    }
}
