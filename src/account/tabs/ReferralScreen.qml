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
                height: referral.failed ? 136 : 96
                borderColor: referral.failed ? Theme.error : Theme.accent
                Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 16; key: "Referral/Code" }
                TitleText { active: !referral.loading && !referral.failed; x: 16; y: 40; width: parent.width - 32; align: Text.AlignHCenter; size: 30; maxLines: 1; shrinks: true; text: referral.referalCode }
                Spinner { active: referral.loading; anchors.horizontalCenter: parent.horizontalCenter; y: 54 }
                Node {
                    name: "ReferralFailed"
                    active: referral.failed
                    x: 16
                    y: 40
                    width: parent.width - 32
                    height: 80
                    BodyText { width: parent.width; align: Text.AlignHCenter; maxLines: 2; key: "Referral/Failed" }
                    ActionButton { y: 32; height: 44; kind: ActionButton.Plain; icon: "refresh"; key: "Menu/Retry"; onClicked: referral.LoadData() }
                }
            }
            Row {
                visible: !referral.loading && !referral.failed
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
