import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// The promo-code field with its status line and gift.
CartBlock {
    readonly property alias panel: panel
    property alias settings: panel.settings

    PromoCodePanel { id: panel; promocodeInput: code; promocodeGift: gift.block; promocodeGiftManager: gifts }
    Card {
        spacing: 0

        Item {
            width: parent.width
            height: code.height

            Field {
                id: code
                name: "PromoCodeField"
                icon: "local_offer"
                rightPadding: 52
                placeholderKey: "Cart/Promocode"
                onSubmitted: if (apply.active && apply.interactable) panel.CheckPromocode()
            }
            Item {
                anchors.right: parent.right
                width: code.height
                height: width

                IconButton {
                    id: apply
                    name: "ApplyPromoCode"
                    active: panel.state === PromoCodePanel.Idle
                    interactable: !!code.text
                    anchors.centerIn: parent
                    width: 36
                    icon: "arrow_forward"
                    iconSize: 20
                    color: Theme.accentContrast
                    fill: interactable ? Theme.accent : "transparent"
                    onClicked: panel.CheckPromocode()
                }
                IconButton {
                    name: "DeletePromoCode"
                    active: panel.state === PromoCodePanel.Applied
                    anchors.centerIn: parent
                    icon: "close"
                    iconSize: 20
                    color: Theme.textSecondary
                    onClicked: panel.DeletePromocode()
                }
                Spinner { active: panel.state === PromoCodePanel.Checking; anchors.centerIn: parent; dot: 6 }
            }
        }
        Item {
            visible: !!panel.promocodeText
            width: parent.width
            height: status.height + 8

            Caption { id: status; name: "PromoCodeStatus"; x: 4; y: 8; width: parent.width - 8; text: panel.promocodeText; color: panel.promocodeColor }
        }
        Fold {
            id: gift
            gap: 0

            GiftCartManager { id: gifts; rows: giftRows }
            Column { width: parent.width; topPadding: 12; spacing: 8; RowPool { id: giftRows; CartGiftItem {} } }
        }
    }
}
