import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

PaymentSheet {
    id: root
    required property QRScanner scanner
    required property OrderResult result
    required property OrderPanel details
    name: "BillSheet"
    form: bill
    title: bill.organisationText
    lookUpKey: "QRScan/Again"
    lookUpIcon: "qr_code_scanner"
    button { name: "PayBill"; key: "CreateOrder/PayByNewCard"; onClicked: bill.CreateCrmOrder() }

    BillForm {
        id: bill
        sheet: root.movement
        cards: strip.tiles
        applePayScript: root.applePay
        qrscanner: root.scanner
        platesParent: lines.rows
        bonusesUI: bonuses.toggle
        createdOrderObj: root.result
        orderPanel: root.details
    }

    body: [
        LongList { id: lines; x: 16; width: parent.width - 32; scroll: root.scroll; spacing: 8; OrderLine {} },
        BonusToggle { id: bonuses; onClicked: toggle.EventedChangeState() },
        CardStrip { id: strip }
    ]
    sumNotes: [
        BodyText {
            name: "FullSum"
            active: !!text
            text: bill.oldPriceLable
            color: Theme.textSecondary
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 1; color: Theme.textSecondary }
        },
        Row {
            visible: earned.active
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            BodyText { id: earned; name: "BonusesEarned"; active: !!text; text: bill.priceAddBonusesLable; color: Theme.accent }
            Icon { name: "BonusesEarnedMark"; anchors.verticalCenter: parent.verticalCenter; icon: "stars"; size: 18; color: Theme.accent }
        }
    ]
}
