import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

TabScreen {
    id: root
    readonly property alias script: info
    property alias article: info.articleScript
    property alias webPage: info.webview
    property alias notifications: info.notificationHistoryWindow
    property alias languageChooser: info.languageChooseScript
    signal signInRequested()
    signal restaurantsRequested()
    signal reservationRequested()
    signal favouritesRequested()
    signal supportRequested()
    name: "InfoScreen"

    InfoWindowScript {
        id: info
        universalSettings: settings
        socialOpeners: [telegram.opener, whatsApp.opener, instagram.opener, vk.opener, tikTok.opener]
    }
    UniversalSettings {
        id: settings
        settingBools: SettingBools { keyword: "needShowLoyalityLevels" }
        settingColor: SettingColor { keyword: "InfoWindow_BonusAmount_34954_graphic" }
    }
    GuestUserHider { panel: offer }
    GuestUserHider { panel: balance; revert: true }
    GuestUserHider { panel: ownEntries; revert: true }

    component Social: Button {
        id: social
        property alias type: opener.type
        property alias icon: glyph.icon
        property alias title: title.text
        readonly property SocialOpener opener: opener
        active: false
        width: 62
        height: 68
        opacity: pressed ? 0.6 : 1
        onClicked: opener.OpenUrl()

        SocialOpener { id: opener }
        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48; height: 48; radius: 24
            color: Theme.accentSoft
            Icon { id: glyph; anchors.centerIn: parent; size: 22; color: Theme.accent }
        }
        Caption { id: title; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } size: 11 }
    }

    Header { id: header; hasBack: false; titleKey: "Info/Title" }
    ScrollView {
        anchors { fill: parent; topMargin: header.height }
        endPadding: 16
        Column {
            x: 16
            width: parent.width - 32
            spacing: 12

            SignInOffer { id: offer; hintKey: "Info/GuestHint"; onAccepted: root.signInRequested() }
            Panel {
                id: balance
                width: parent.width
                height: getCard.active ? 164 : 108
                color: Theme.accent

                BodyText { x: 20; y: 20; key: "Info/Balance"; color: Theme.accentContrast }
                TitleText { name: "Balance"; active: !busy.active; x: 20; y: 44; size: 36; text: info.bonusesCountText; color: Theme.accentContrast }
                Spinner { id: busy; active: info.loadingBonusesCatalog; x: 20; y: 62; color: Theme.accentContrast }
                IconButton {
                    name: "ReloadBonuses"
                    anchors { right: parent.right; top: parent.top; margins: 6 }
                    icon: "refresh"
                    color: Theme.accentContrast
                    onClicked: info.ReloadBonuses()
                }
                Row {
                    anchors { right: parent.right; rightMargin: 20 }
                    y: 62
                    visible: !!info.cashbackCountText
                    spacing: 4
                    RowText { key: "Info/Cashback"; size: 15; color: Theme.accentContrast }
                    RowText { text: info.cashbackCountText; size: 15; color: Theme.accentContrast }
                }
                ActionButton {
                    id: getCard
                    active: info.getBonusCardButton
                    x: 16; y: 104
                    width: parent.width - 32
                    height: 44
                    kind: ActionButton.Secondary
                    icon: "add_card"
                    key: "Info/GetCard"
                    onClicked: info.GetBonusCard()
                }
            }
            EntryGroup {
                ListRow {
                    name: "Restaurants"
                    icon: "storefront"
                    onClicked: root.restaurantsRequested()
                    TextSetPattern { pattern: "{form1}" }
                }
                ListRow { icon: "table_restaurant"; key: "Info/Booking"; onClicked: root.reservationRequested() }
            }
            EntryGroup {
                id: ownEntries
                ListRow { icon: "favorite"; key: "Profile/Favourites"; onClicked: root.favouritesRequested() }
                ListRow {
                    icon: "notifications"
                    key: "Info/Notifications"
                    onClicked: info.OpenNotificationsHistory()
                    Badge { name: "NotificationsCount"; active: !!text; height: 22; text: info.notificationsCountText }
                }
                ListRow { icon: "support_agent"; key: "Support/Title"; onClicked: root.supportRequested() }
            }
            EntryGroup {
                ListRow { icon: "loyalty"; key: "QRWindow/LoyalittyTitle"; onClicked: info.OpenBonusesArticle() }
                ListRow { icon: "local_shipping"; key: "RateOrder/DeliveryPay"; onClicked: info.OpenDeliveryArticle(root) }
                ListRow { icon: "privacy_tip"; key: "RateOrder/Policy"; onClicked: info.OpenPolicyArticle(root) }
                ListRow { name: "Language"; icon: "language"; key: "Info/Language"; onClicked: info.OpenLanguagePopup() }
            }
            Caption {
                name: "ContactsRefused"
                active: !!info.contactsRefusal
                width: parent.width
                align: Text.AlignHCenter
                text: info.contactsRefusal
            }
            EntryGroup {
                name: "Contacts"
                active: info.phonePanel || info.socialButtons
                ListRow {
                    active: info.phonePanel
                    interactable: info.canCallPhone
                    chevron: info.canCallPhone
                    icon: "call"
                    text: info.phoneText
                    label.plain: true
                    detail: info.phoneDatesText
                    onClicked: info.CallToPhone()
                }
                Row {
                    visible: info.socialButtons
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: info.phonePanel ? 0 : 16
                    bottomPadding: 16
                    spacing: 2
                    Social { id: telegram; type: 1; icon: "send"; title: "Telegram" }
                    Social { id: whatsApp; type: 2; icon: "chat"; title: "WhatsApp" }
                    Social { id: instagram; type: 3; icon: "photo_camera"; title: "Instagram" }
                    Social { id: vk; type: 4; icon: "groups"; title: "VK" }
                    Social { id: tikTok; type: 5; icon: "music_note"; title: "TikTok" }
                }
            }
        }
    }
}
