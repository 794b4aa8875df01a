import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

Screen {
    readonly property alias window: cards
    property alias profile: cards.profileObject
    name: "CardsScreen"

    CardsList { id: cards; rows: rows.rows; scroll: list.scroll }

    Header { id: header; titleKey: "Profile/Cards"; onBack: cards.Close() }
    ScrollView {
        id: list
        anchors { top: header.bottom; bottom: addButton.top; left: parent.left; right: parent.right; bottomMargin: 8 }
        endPadding: 16
        LongList {
            id: rows
            x: 16
            width: parent.width - 32
            scroll: list.scroll
            spacing: 8
            Button {
                id: row
                width: parent.width
                height: 64
                onClicked: card.PressSelf()

                CardTemplate { id: card }
                Panel { anchors.fill: parent; color: row.pressed ? Theme.field : Theme.surface }
                CardLogo { name: "CardLogo"; x: 16; anchors.verticalCenter: parent.verticalCenter; cardType: card.cardType }
                RowText { x: 72; width: bin.x - x - 8; anchors.verticalCenter: parent.verticalCenter; text: card.text; maxLines: 1 }
                Icon {
                    id: bin
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    icon: "delete_outline"
                    color: Theme.textSecondary
                }
            }
        }
    }
    Spinner { anchors.centerIn: parent; active: cards.loading }
    EmptyState { active: !cards.loading && !cards.failed && rows.rows.count === 0; icon: "credit_card"; titleKey: "Cards/Empty"; hintKey: "Cards/EmptyHint" }
    EmptyState {
        name: "CardsFailed"
        active: cards.failed
        icon: "cloud_off"
        titleKey: "Cards/Failed"
        hintKey: "Errors/CheckAndRetry"
        words: cards.refusal
        ActionButton { kind: ActionButton.Secondary; key: "Menu/Retry"; onClicked: cards.Retry() }
    }
    BottomAction { id: addButton; key: "Cards/Add"; icon: "add"; interactable: !cards.loading; busy: cards.adding; onClicked: cards.AddCard() }
}
