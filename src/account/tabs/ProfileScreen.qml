import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

TabScreen {
    id: root
    required property BonusBalance balance
    signal signInRequested()
    signal ordersRequested()
    signal addressesRequested()
    signal cardsRequested()
    signal favouritesRequested()
    signal referralRequested()
    signal deliveryArticleRequested()
    signal policyArticleRequested()
    name: "ProfileScreen"

    ProfileScript { id: profile; universalSettings: settings; balance: root.balance; aligmentsTitles: [customerName, phone, details] }
    UniversalSettings {
        id: settings
        settingBools: SettingBools { keyword: "hasDeleteMessageInfo" }
        settingInt: SettingInt { keyword: "plateWindowTitlesAlignType" }
        settingColor: SettingColor { keyword: "Profile_BonusAmount_34408_graphic" }
    }
    GuestUserHider { panel: offer }
    GuestUserHider { panel: own; revert: true }
    GuestUserHider { panel: leaving; revert: true }

    Header { id: header; hasBack: false; titleKey: "Tabs/Profile" }
    ScrollView {
        anchors { fill: parent; topMargin: header.height }
        endPadding: 16
        Column {
            x: 16
            width: parent.width - 32
            spacing: 12

            SignInOffer { id: offer; hintKey: "Profile/GuestHint"; onAccepted: root.signInRequested() }
            Stack {
                id: own
                width: parent.width
                spacing: 12

                Card {
                    padding: 20
                    spacing: 4
                    SectionText { id: customerName; width: parent.width; maxLines: 2; text: profile.nameText }
                    BodyText { id: phone; width: parent.width; text: profile.phoneText }
                    Caption { id: details; width: parent.width; text: [profile.emailText, profile.dateOfBirthText].filter(Boolean).join("  ·  ") }
                }
                Panel {
                    width: parent.width
                    height: bonuses.height
                    color: Theme.accentSoft
                    ListRow {
                        id: bonuses
                        name: "ProfileBonuses"
                        height: 64
                        // The card's QR code and the chevron only where the row opens the card.
                        icon: interactable ? "qr_code_2" : "stars"
                        text: profile.bonusScoreTitle
                        interactable: profile.isBonusScoreClickable
                        chevron: interactable
                        onClicked: profile.OpenLoyaltyCard()
                        SectionText { text: profile.bonusesText; color: Theme.accent }
                    }
                }
                EntryGroup {
                    ListRow { icon: "receipt_long"; key: "Profile/Orders"; onClicked: root.ordersRequested() }
                    ListRow { icon: "place"; key: "Profile/Addresses"; onClicked: root.addressesRequested() }
                    ListRow { icon: "credit_card"; key: "Profile/Cards"; onClicked: root.cardsRequested() }
                    ListRow { icon: "favorite"; key: "Profile/Favourites"; onClicked: root.favouritesRequested() }
                    ListRow { icon: "redeem"; key: "Referral/Title"; onClicked: root.referralRequested() }
                }
            }
            EntryGroup {
                ListRow { icon: "local_shipping"; key: "RateOrder/DeliveryPay"; onClicked: root.deliveryArticleRequested() }
                ListRow { icon: "privacy_tip"; key: "RateOrder/Policy"; onClicked: root.policyArticleRequested() }
            }
            EntryGroup {
                id: leaving
                ListRow { icon: "logout"; iconColor: Theme.textSecondary; chevron: false; key: "Profile/SignOut"; onClicked: profile.ExitFromAccount() }
                ListRow { icon: "person_remove"; iconColor: Theme.textSecondary; chevron: false; key: "Profile/Delete"; onClicked: profile.DeleteAccount() }
            }
        }
    }
}
