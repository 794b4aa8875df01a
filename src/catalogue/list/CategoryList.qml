import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// A scrolling page of categories: the column of things inside, the sticky strip, the cards and the way back up.
// Its screen sets `list.owner` and calls `tracker.show(categories)`.
Node {
    id: root
    default property alias above: top.data
    readonly property alias tracker: tracker
    readonly property alias list: grid.list
    readonly property alias view: view
    readonly property alias cosmetics: cosmetics
    property alias isOneLine: grid.isOneLine
    // More buttons before the strip.
    property alias stripButtons: extraButtons.data
    property bool hasSheet: true
    // Without it only the column on top is shown.
    property bool isLive: true

    CategoryTracker { id: tracker; list: grid.list; strip: bar.strip; coveredTop: bar.height }

    ScrollView {
        id: view
        name: "DishScroll"
        anchors.fill: parent
        content.height: grid.y + grid.height + up.room

        Column { id: top; width: parent.width }
        Node {
            id: stripPlace
            y: top.height
            width: parent.width
            height: bar.height

            CategoryBar {
                id: bar
                active: root.isLive
                width: root.width
                Row { id: extraButtons }
                IconButton {
                    name: "AllCategories"
                    active: root.hasSheet
                    width: 36
                    iconSize: 20
                    fill: Theme.surface
                    glyph.source: Theme.categoriesButton
                    onClicked: tracker.OpenCategoriesList()
                }
            }
        }
        DishGrid { id: grid; active: root.isLive; y: stripPlace.y + stripPlace.height; scroll: view.scroll }
    }

    // After the view, so that it sees where this frame has moved the list.
    Node {
        id: stuckPlace
        width: parent.width
        height: bar.height

        CosmeticCategories { id: cosmetics; categoriesScrollRect: bar; categoryContentAnchor: stripPlace; categoryAnchor: stuckPlace }
        Rectangle {
            anchors.fill: parent
            color: Theme.page
            opacity: root.isLive ? cosmetics.backgroundAlpha : 0
            Divider { anchors.bottom: parent.bottom }
        }
    }

    ScrollUpButton { id: up; isWanted: tracker.scrollUpActive; onClicked: tracker.ScrollUp() }
}
