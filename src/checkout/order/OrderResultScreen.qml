import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

Screen {
    readonly property alias window: result
    name: "OrderResultScreen"

    OrderResult { id: result }
    Spinner { anchors.centerIn: parent; active: result.isWaiting }
    EmptyState {
        // High enough to show above the details sheet of a small order, on a small screen too.
        anchors { centerIn: undefined; horizontalCenter: parent.horizontalCenter }
        y: 24
        active: !result.isWaiting
        icon: result.isSuccess ? "check" : "error_outline"
        title: result.text
    }
    BottomAction { name: "CloseResult"; key: "Orders/Done"; kind: result.isWaiting ? ActionButton.Secondary : ActionButton.Primary; onClicked: result.Close() }
}
