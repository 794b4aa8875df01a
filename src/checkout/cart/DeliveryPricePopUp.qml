import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// What delivery costs for which sum.
PopUp {
    id: root
    readonly property alias prices: prices
    name: "DeliveryPricePopUp"
    titleKey: "Cart/DeliveryPrices"
    onDismissed: prices.Close()

    DeliveryPriceScript { id: prices; popUpObject: root; rows: rows }
    Column {
        width: parent.width
        bottomPadding: 8

        RowPool {
            id: rows

            Node {
                width: parent.width
                height: 48

                DeliveryPriceStep { id: step }
                Divider {}
                BodyText { anchors.verticalCenter: parent.verticalCenter; text: step.thresholdText }
                RowText { anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: step.priceText }
            }
        }
    }
    ActionButton { key: "DeliveryPanel/Ready"; onClicked: prices.Close() }
}
