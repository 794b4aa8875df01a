import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

Screen {
    id: root
    readonly property alias window: result
    signal orderHistoryRequested(int orderID)
    name: "OrderResultScreen"

    OrderResult { id: result; onOrderHistoryRequested: orderID => root.orderHistoryRequested(orderID) }
    Spinner { name: "ResultWaiting"; anchors.centerIn: parent; active: result.isWaiting }
    EmptyState {
        // High enough to show above the details sheet of a small order, on a small screen too.
        anchors { centerIn: undefined; horizontalCenter: parent.horizontalCenter }
        y: 24
        active: !result.isWaiting
        icon: result.canCheckAgain ? "schedule" : result.isSuccess ? "check" : "error_outline"
        title: result.text
        hint: result.hintText

        ActionButton { name: "CheckAgain"; active: result.canCheckAgain; icon: "refresh"; key: "Orders/CheckAgain"; onClicked: result.CheckAgain() }
        ActionButton { name: "OrderInHistory"; active: result.orderInHistory > 0; kind: ActionButton.Secondary; icon: "receipt_long"; key: "Orders/InHistory"; onClicked: result.OpenOrderInHistory() }
    }
    BottomAction { name: "CloseResult"; key: "Orders/Done"; kind: result.isWaiting || result.canCheckAgain ? ActionButton.Secondary : ActionButton.Primary; onClicked: result.Close() }
}
