import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// When the order is wanted.
SlotSheet {
    id: root
    readonly property alias orderTime: orderTime
    name: "OrderTimeSheet"
    titleKey: "Cart/OrderTime"

    CartDateTimeScript { id: orderTime; picker: root.picker }
}
