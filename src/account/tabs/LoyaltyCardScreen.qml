import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

TabScreen {
    id: root
    readonly property alias window: card
    property alias hasBonusDishes: card.userBonusesButton
    signal signInRequested()
    signal bonusDishesRequested()
    name: "LoyaltyCardScreen"

    QRCodeWindow { id: card; universalSettings: settings; qrImage: code.loader }
    UniversalSettings { id: settings; settingColor: SettingColor { keyword: "bonusCartTopLableColor" } }
    GuestUserHider { panel: offer }
    GuestUserHider { panel: own; revert: true }

    Header { id: header; hasBack: card.isFromProfile; titleKey: "QRWindow/Title"; onBack: card.OnBackClick() }
    SignInOffer { id: offer; x: 16; y: header.height; width: parent.width - 32; hintKey: "Info/GuestHint"; onAccepted: root.signInRequested() }
    Node {
        id: own
        anchors { fill: parent; topMargin: header.height }

        Card {
            x: 16
            width: parent.width - 32
            padding: 24
            radius: 24

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Picture { width: 28; height: 28; source: Theme.logo }
                RowText { anchors.verticalCenter: parent.verticalCenter; text: Theme.officialName }
            }
            TitleText { name: "CardBalance"; width: parent.width; align: Text.AlignHCenter; size: 40; text: card.bonusesText; color: Theme.accent }
            // A scanner needs a light margin around the code, also in a dark brand.
            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 236
                height: 236
                color: Theme.overlayText
                RemotePicture { id: code; anchors { fill: parent; margins: 12 } placeholderIcon: "icon:qr_code_2" }
            }
            BodyText { width: parent.width; align: Text.AlignHCenter; key: "QRWindow/Hint"; color: Theme.textSecondary }
        }
        BottomAction { key: "Vantrel/DishesForBonus"; interactable: card.userBonusesButton; onClicked: root.bonusDishesRequested() }
    }
}
