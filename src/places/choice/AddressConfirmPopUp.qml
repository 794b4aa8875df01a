import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

PopUp {
    id: root

    readonly property alias confirmation: confirmation

    name: "AddressConfirmPopUp"
    titleKey: "Places/ConfirmTitle"
    onDismissed: confirmation.OnCancelClick()

    AdressConfirmScript { id: confirmation; popUpObject: root }

    Column {
        width: parent.width
        bottomPadding: 8

        ConfirmPanelLineView { icon: "shopping_bag"; titleKey: "Vantrel/DeliveryType"; content: confirmation.typeText }
        ConfirmPanelLineView { icon: "place"; titleKey: "Comon/Adress"; content: confirmation.adressText; underlined: preorder.active }
        ConfirmPanelLineView {
            id: preorder
            active: !!content
            icon: "schedule"
            titleKey: "Slots/Title"
            content: confirmation.preorderText
            underlined: false
        }
    }
    ActionButton { key: "Places/ConfirmYes"; onClicked: confirmation.OnConfirmClick() }
    ActionButton { kind: ActionButton.Secondary; key: "Places/ConfirmNo"; onClicked: confirmation.OnCancelClick() }
}
