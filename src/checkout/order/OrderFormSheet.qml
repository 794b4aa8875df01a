import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

PaymentSheet {
    id: root
    readonly property alias script: order
    required property CartWindow cart
    // The sheets that the form opens, made when first opened.
    property alias payTypes: order.selectPayTypes
    property alias result: sender.orderCreatedWindow
    property alias details: sender.orderPanel
    signal orderHistoryRequested()
    name: "OrderFormSheet"
    form: order
    titleKey: "CreateOrder/Title"
    lookUpKey: "Profile/Orders"
    lookUpIcon: "receipt_long"
    button { name: "PlaceOrder"; key: "CreateOrder/Place"; onClicked: order.CreateOrder() }

    CreateOrderScript {
        id: order
        sheet: root.movement
        cards: strip.tiles
        applePayScript: root.applePay
        deliveryInfoPanel: summary
        inputName: nameField
        inputPhone: phoneField
        inputEmail: emailField
        inputChangeCash: changeField
        confirmAndPayOrder: sender
        onOrderHistoryRequested: root.orderHistoryRequested()
    }
    ConfirmAndPayOrderScript { id: sender; createOrderPanel: order }
    // The words under the change field may lie below the end of what shows of the form.
    readonly property string changeFault: order.changeFault
    onChangeFaultChanged: if (changeFault) Qt.callLater(root.reveal, changeField)
    OrderDeliveryInfoPanel { id: summary; cartWindow: root.cart }
    AdaptiveForKeyboardV2 { selfRect: root.frame; contentRect: lifted; _recalculateAnchorsPositions: true }
    // The fields are measured against this, since it rises with them.
    Node { id: lifted; parent: root.frame; anchors.fill: parent }

    body: [
        Column {
            x: 16
            width: parent.width - 32
            spacing: 8

            Column {
                width: parent.width
                bottomPadding: 8
                spacing: 4
                RowText { name: "SummaryType"; width: parent.width; maxLines: 1; text: summary.deliveryTypeText }
                BodyText { name: "SummaryDetails"; active: !!text; width: parent.width; maxLines: 2; text: summary.deliveryDetailsText; color: Theme.textSecondary }
                BodyText { name: "SummaryTime"; active: !!text; width: parent.width; maxLines: 2; text: summary.deliveryTimeText; color: Theme.textSecondary }
            }
            Field { id: nameField; name: "OrderName"; icon: "person_outline"; placeholderKey: "Reservation/Name"; invalid: order.marksEmptyFields && !text; faultKey: "Faults/Name" }
            Field { id: phoneField; name: "OrderPhone"; icon: "phone"; placeholderKey: "Reservation/Phone"; invalid: order.marksEmptyFields && !text; faultKey: "Faults/Phone" }
            Field { id: emailField; name: "OrderEmail"; icon: "mail_outline"; placeholderKey: "CreateOrder/Email"; content: InputField.Email; invalid: order.marksEmptyFields && !text; faultKey: "Faults/Email" }
            Column { topPadding: 8; Caption { key: "Vantrel/PaymentType" } }
            ListRow {
                name: "PayType"
                padding: 12
                icon: order.isOnline ? "credit_card" : "payments"
                text: order.payTypeText
                detail: order.payTypeInfoText
                chevron: order.canChoosePayType
                interactable: order.canChoosePayType
                onClicked: order.OpenPayTypes()
            }
            Field {
                id: changeField
                name: "OrderChange"
                active: order.asksForChange
                placeholderKey: "CreateOrder/Change"
                invalid: !!order.changeFault
                fault: order.changeFault
                content: InputField.Digits
                characterLimit: 9
                decorator: PriceLiveDecoratorBase {}
            }
        },
        CardStrip { id: strip; active: order.isOnline }
    ]
}
