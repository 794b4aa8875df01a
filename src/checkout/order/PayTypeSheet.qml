import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

Sheet {
    id: root
    readonly property alias script: types
    name: "PayTypeSheet"
    speed: 7

    SelectPayTypeScript { id: types; sheet: root.movement; payTypeContent: rows }
    Column {
        width: parent.width
        bottomPadding: 16
        spacing: 12

        SectionText { x: 16; width: parent.width - 32; key: "Vantrel/PaymentType" }
        Column { width: parent.width; RowPool { id: rows; RadioRow {} } }
    }
}
