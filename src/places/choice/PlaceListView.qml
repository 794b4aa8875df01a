import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

// A title with an action beside it, over the brand step or the radio rows.
Node {
    id: root

    readonly property alias list: list
    // A pattern of the brand's word forms; without one the title is the text of `titleKey`.
    property string titlePattern
    property string titleKey
    property alias actionKey: actionText.key
    property alias actionIcon: actionGlyph.icon
    property alias emptyIcon: empty.icon
    property alias emptyKey: empty.titleKey
    property alias emptyHintKey: empty.hintKey

    signal action()

    PlaceList { id: list; brands: tiles.brands; rows: rows.rows; scroll: view.scroll }

    Item {
        id: heading
        x: 16
        width: parent.width - 32
        height: 52

        SectionText { active: list.isBrandStep; anchors.verticalCenter: parent.verticalCenter; key: "Places/ChooseBrand" }
        SectionText {
            active: !list.isBrandStep
            anchors.verticalCenter: parent.verticalCenter
            width: (actionButton.active ? actionButton.x - 8 : parent.width)
            maxLines: 1
            shrinks: true

            TextSetPattern { pattern: root.titlePattern; _localizationTag: root.titleKey }
        }
        Button {
            id: actionButton
            active: !!actionText.key && !list.isBrandStep
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: actionText.x + actionText.width + 14
            height: 36
            hitMargin: 4
            opacity: pressed ? 0.7 : 1
            onClicked: root.action()

            Panel { anchors.fill: parent; radius: 18; color: Theme.accentSoft }
            Icon { id: actionGlyph; x: 10; anchors.verticalCenter: parent.verticalCenter; size: 20; color: Theme.accent }
            RowText { id: actionText; x: 34; anchors.verticalCenter: parent.verticalCenter; size: 14; color: Theme.accent }
        }
    }
    BrandTiles { id: tiles; active: list.isBrandStep; anchors { fill: parent; topMargin: heading.height + 4 } }
    Node {
        active: !list.isBrandStep
        anchors { fill: parent; topMargin: heading.height }

        ScrollView {
            id: view
            anchors.fill: parent
            opacity: list.loading ? 0 : 1

            Behavior on opacity { Ease {} }
            LongList { id: rows; scroll: view.scroll; RadioRow {} }
        }
        Spinner { active: list.loading; anchors.centerIn: parent }
        EmptyState { id: empty; active: list.isEmpty && !list.loading; icon: "storefront"; titleKey: "Places/NoPlaces" }
    }
}
