import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// The frame of a PaymentForm: its `body` scrolls, while the sum and the button stay in reach.
Sheet {
    id: root
    required property PaymentForm form
    property alias body: body.data
    // Stands before the sum.
    property alias sumNotes: notes.data
    property alias title: title.text
    property alias titleKey: title.key
    readonly property alias button: button
    readonly property alias applePay: applePay.script
    // Where the customer looks when a payment's answer is lost.
    property alias lookUpKey: lookUp.key
    property alias lookUpIcon: lookUp.icon
    // The view that the body scrolls in, for the long lists inside it.
    readonly property alias scroll: scrollView.scroll
    speed: 7

    // Scrolls the body so that the whole of `item`, the words under a field included, is in sight.
    function reveal(item) {
        const bottom = item.mapToItem(body, 0, item.height).y
        scrollView.scroll.SetPosition(0, Math.max(0, bottom - scrollView.height))
    }

    Column {
        width: parent.width
        topPadding: 4
        bottomPadding: 16
        spacing: 12

        SectionText { id: title; x: 16; width: parent.width - 32; maxLines: 2 }
        ScrollView {
            id: scrollView
            width: parent.width
            // What stays in reach below it: the note of a lost answer, the sum and the button.
            height: Math.min(body.height, root.height - title.height - 220 - (lost.active ? lost.height + 12 : 0))
            fadesStart: true

            Column { id: body; width: parent.width; spacing: 12; enabled: !root.form.isSending && !root.form.lostAnswerText }
        }
        BodyText { id: lost; name: "LostAnswer"; active: !!text; x: 16; width: parent.width - 32; text: root.form.lostAnswerText; color: Theme.error }
        Node {
            x: 16
            width: parent.width - 32
            height: 32
            RowText { anchors.verticalCenter: parent.verticalCenter; key: "CreateOrder/ToPay" }
            Row { id: notes; spacing: 8; anchors { right: sum.left; rightMargin: 12; verticalCenter: parent.verticalCenter } }
            SectionText { id: sum; name: "SumToPay"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: root.form.priceText }
        }
        Node {
            x: 16
            width: parent.width - 32
            height: button.height
            Node {
                active: !root.form.lostAnswerText
                width: parent.width
                height: button.height
                ActionButton { id: button; interactable: root.form.canSend; busy: root.form.isSending }
            }
            ActionButton { id: lookUp; name: "LookUp"; active: !!root.form.lostAnswerText; kind: ActionButton.Secondary; onClicked: root.form.LookUp() }
            ApplePayArea { id: applePay; orderButton: button }
        }
    }
}
