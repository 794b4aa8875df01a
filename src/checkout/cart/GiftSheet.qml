import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// The gifts to choose from.
Sheet {
    id: root
    readonly property alias picker: picker
    name: "GiftSheet"

    GiftsManager { id: picker; sheet: root.movement; rows: rows.rows }
    Column {
        width: parent.width
        bottomPadding: 16
        spacing: 12

        SectionText { x: 16; width: parent.width - 32; text: picker.titleText }
        ScrollView {
            id: view
            width: parent.width
            height: Math.min(rows.height, root.height - 240)
            fadesStart: true

            LongList { id: rows; scroll: view.scroll; RadioRow {} }
        }
        ActionButton { name: "ChooseGift"; x: 16; width: parent.width - 32; key: "Vantrel/GoChoose"; interactable: picker.targetID >= 0; onClicked: picker.SaveGift() }
    }
}
