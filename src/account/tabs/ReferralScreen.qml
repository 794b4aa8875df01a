import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

Screen {
    readonly property alias window: referral
    name: "ReferralScreen"

    ReferalWindow { id: referral; scroll: page.scroll; copiedNote: copied }

    component Reward: Card {
        property alias key: who.key
        property alias amount: amount.text
        width: (parent.width - 12) / 2
        spacing: 4
        Row {
            spacing: 4
            TitleText { id: amount; color: Theme.accent }
            Icon { anchors.verticalCenter: parent.verticalCenter; icon: "stars"; color: Theme.accent }
        }
        Caption { id: who; width: parent.width }
    }

    Header { id: header; titleKey: "Referral/Title"; onBack: referral.Close() }
    ScrollView {
        id: page
        anchors { fill: parent; topMargin: header.height; bottomMargin: 84 }
        Column {
            x: 16
            width: parent.width - 32
            spacing: 12

            Item {
                width: parent.width
                height: 260
                EmptyState { width: parent.width - 32; icon: "redeem"; titleKey: "Referral/Heading"; hintKey: "Referral/Hint" }
            }
            Panel {
                width: parent.width
                height: 96
                borderColor: Theme.accent
                Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 16; key: "Referral/Code" }
                TitleText { active: !referral.loading; x: 16; y: 40; width: parent.width - 32; align: Text.AlignHCenter; size: 30; maxLines: 1; shrinks: true; text: referral.referalCode }
                Spinner { active: referral.loading; anchors.horizontalCenter: parent.horizontalCenter; y: 54 }
            }
            Row {
                visible: !referral.loading
                width: parent.width
                spacing: 12
                Reward { key: "Referral/ForYou"; amount: referral.yourBonusText }
                Reward { key: "Referral/ForFriend"; amount: referral.friendBonusText }
            }
        }
    }
    BottomAction { icon: "share"; key: "Referral/Share"; interactable: !!referral.referalCode; onClicked: referral.ShareReferalCode() }
    Toast { id: copied; key: "Referral/Copied" }
}
