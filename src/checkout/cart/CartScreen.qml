import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// The cart tab.
TabScreen {
    id: root
    readonly property alias window: cart
    property alias timePicker: cart.dateTimeManager
    property alias giftPicker: cart.giftsManager
    property alias deliveryPrices: cart.deliveryPricesManager
    signal menuRequested()
    signal orderFormRequested()

    name: "CartScreen"

    CartWindowSettings { id: colours }
    UniversalSettings { id: switches; settingBools: SettingBools { keyword: "needConfirmCurtles" } }
    OrderChecks { id: checks; cartWindow: cart; universalSettings: switches; onOrderFormRequested: root.orderFormRequested() }
    CartWindow {
        id: cart
        settings: colours
        scrollScript: list.scroll
        keyboardLift: lifter.lift
        platesContentRect: lineViews
        commentInput: comment
        giftObject: chosenGift.block
        giftManager: chosenGifts
        giftPanel: giftOffer.block
        giftImage: giftPicture.loader
        promocodePanel: promoCode.panel
        recomendationsManager: recommended
        pelmarCutleryManager: tableware
        cutleryManager: cutlery
        additionsManager: additions
        bonusesManager: bonuses.toggle
    }

    Spinner { name: "CartLoading"; active: cart.isLoading && !cart.hasAnswer; anchors.centerIn: parent }
    EmptyState {
        active: !cart.hasLines && !cart.isStale && (cart.hasAnswer || !cart.isLoading)
        icon: "shopping_basket"
        titleKey: "Cart/Empty"
        hintKey: "Cart/EmptyHint"

        Item { width: 1; height: 4 }
        ActionButton { x: 48; width: parent.width - 96; key: "Cart/ToMenu"; onClicked: root.menuRequested() }
    }

    EmptyState {
        name: "CartFailed"
        active: !cart.hasLines && cart.isStale && !cart.isLoading
        icon: "cloud_off"
        titleKey: "Cart/Failed"
        hintKey: "Errors/CheckAndRetry"
        words: cart.refusal
        ActionButton { kind: ActionButton.Secondary; key: "Menu/Retry"; onClicked: cart.reload() }
    }

    KeyboardLifter {
        id: lifter
        active: cart.hasLines
        margin: 120

        ScrollView {
            id: list
            anchors { fill: parent; topMargin: header.height; bottomMargin: orderBar.height }
            endPadding: 4

            Column {
                width: parent.width

                CartBlock {
                    Card {
                        padding: 0
                        spacing: 0

                        ListRow { interactable: false; chevron: false; icon: cart.isDelivery ? "delivery_dining" : "storefront"; text: cart.deliveryTypeText; detail: cart.deliveryDetailsText }
                        Divider { x: 52; width: parent.width - x - 16 }
                        ListRow {
                            name: "OrderTime"
                            icon: "schedule"
                            text: cart.deliveryTimeText
                            label.color: cart.deliveryTimeColor
                            chevron: cart.canPreorder
                            interactable: cart.canPreorder
                            onClicked: cart.OpenDateTimeManager()
                        }
                    }
                }
                CartBlock {
                    Column {
                        width: parent.width
                        topPadding: 8
                        bottomPadding: 4
                        spacing: 2

                        SectionText { name: "DishCount"; width: parent.width; text: cart.platesPriceText }
                        Caption { width: parent.width; text: cart.minOrderPriceText }
                    }
                    Card {
                        padding: 0
                        spacing: 0
                        RowPool { id: lineViews; CartLine { list: lineViews } }
                    }
                }
                Fold {
                    id: giftOffer

                    Button {
                        name: "GiftOffer"
                        x: 16
                        width: parent.width - 32
                        height: 80
                        opacity: pressed ? 0.8 : 1
                        onClicked: cart.OpenGiftManager()

                        Panel { anchors.fill: parent; color: Theme.accentSoft }
                        RemotePicture { id: giftPicture; x: 12; y: 12; width: 56; height: 56; radius: 14 }
                        Column {
                            x: 80
                            width: parent.width - x - 36
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2

                            RowText { key: "GiftPanel/SelectGift" }
                            Caption { width: parent.width; text: cart.giftMinPriceText; maxLines: 2 }
                        }
                        Icon { x: parent.width - 34; anchors.verticalCenter: parent.verticalCenter; icon: "chevron_right"; color: Theme.accent }
                    }
                }
                Fold {
                    id: chosenGift

                    GiftCartManager { id: chosenGifts; rows: giftRows }
                    Panel {
                        x: 16
                        width: parent.width - 32
                        height: giftColumn.height + 24

                        Column { id: giftColumn; x: 12; y: 12; width: deleteGift.x - x; spacing: 8; RowPool { id: giftRows; CartGiftItem {} } }
                        IconButton { id: deleteGift; name: "DeleteGift"; x: parent.width - 48; y: 18; icon: "close"; iconSize: 20; color: Theme.textSecondary; onClicked: cart.DeleteGift() }
                    }
                }
                CartBlock {
                    titleKey: "Cart/Recommended"
                    margin: 0

                    CartRecomendationsScript { id: recommended; firstLine: firstOffers.row; secondLine: secondOffers.row }
                    CartOffers { id: firstOffers; lines: lineViews }
                    CartOffers { id: secondOffers; lines: lineViews }
                }
                CartBlock {
                    titleKey: "Cart/Tableware"
                    margin: 0

                    CartPelmarCutleryScript { id: tableware; firstLine: tablewareOffers.row }
                    CartOffers { id: tablewareOffers; lines: lineViews }
                }
                CartBlock {
                    CartCutleryScript { id: cutlery; rows: cutleryCard.rows }
                    CartCounters { id: cutleryCard; icon: "restaurant"; titleKey: "Cart/Cutlery" }
                }
                CartBlock {
                    CartAdditionsScript { id: additions; rows: additionsCard.rows }
                    CartCounters { id: additionsCard; icon: "add_circle_outline"; titleKey: "Cart/Additions"; info: additions.infoText }
                }
                PromoCode { id: promoCode; settings: colours }
                CartBlock {
                    name: "PaymentBlock"
                    active: bonuses.active || personalSale.active || deliveryPrice.active

                    Card {
                        padding: 0
                        spacing: 0

                        BonusToggle { id: bonuses; onClicked: toggle.ChangeState() }
                        ListRow { id: personalSale; name: "PersonalSale"; active: !!text; interactable: false; chevron: false; icon: "loyalty"; text: cart.personalSalePrice; detail: cart.personalSaleMessage }
                        ListRow {
                            id: deliveryPrice
                            name: "DeliveryPrice"
                            active: cart.isDelivery
                            icon: "delivery_dining"
                            key: "Comon/Delivery"
                            onClicked: cart.OpenDeliveryPricesManager()

                            RowText { text: cart.deliveryPriceText }
                        }
                    }
                }
                CartBlock {
                    Field { id: comment; name: "OrderComment"; height: 84; multiline: true; fill: Theme.surface; icon: "chat_bubble_outline"; placeholderKey: "Cart/Comment"; onEditEnded: cart.SaveComment() }
                }
            }
        }
        CartOrderBar { id: orderBar; cart: root.window; onOrdered: checks.PreCreateOrderCheck() }
    }

    Rectangle { anchors.fill: header; color: root.color }
    Header {
        id: header
        hasBack: false
        blocksPointer: true
        titleKey: "Tabs/Cart"

        Button {
            name: "BonusPlates"
            active: cart.hasAnswer
            interactable: cart.hasBonusPlates
            width: balance.width + 32
            height: 36
            hitMargin: 4
            opacity: pressed ? 0.7 : 1
            onClicked: cart.OpenBonusPlates()

            Panel { width: parent.width - 8; height: parent.height; radius: height / 2 }
            RowText { id: balance; x: 12; anchors.verticalCenter: parent.verticalCenter; text: cart.userBonusesText; size: 13 }
        }
    }
}
