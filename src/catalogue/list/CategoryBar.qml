import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The strip of category buttons, beside whatever buttons are put inside.
Node {
    id: root
    default property alias buttons: side.data
    readonly property alias strip: strip
    // The buttons stand after the strip instead of before it.
    property bool isInverted

    name: "CategoryStrip"
    height: 52
    blocksPointer: true

    CategoriesAnimator { id: animator }
    CategoryStrip { id: strip; buttons: pool; scrollCategories: view.scroll; categorySlider: slider; animator: animator }

    Row { id: side; x: root.isInverted ? root.width - width - 14 : 14; y: 8 }
    ScrollView {
        id: view
        // Grows with the buttons, so that one that grows in moves the strip along smoothly.
        readonly property real taken: side.width + Math.min(18, side.width / 2)
        x: root.isInverted ? 0 : taken
        width: root.width - taken
        height: root.height
        horizontal: true
        content.width: row.width + 14

        Panel { id: slider; y: 8; height: 36; radius: 18; color: Theme.accent }
        Row {
            id: row
            leftPadding: Math.max(4, 14 - view.x)
            RowPool {
                id: pool
                Button {
                    width: title.width + 24 + Math.round(8 * category.expansion)
                    height: root.height
                    onClicked: category.PressSelf()
                    CategoryScript { id: category; titleText: title }
                    RowText { id: title; anchors.centerIn: parent; size: 15 }
                }
            }
        }
    }
    // Titles fade out beside the buttons instead of being cut.
    Rectangle {
        visible: view.x > 0 && view.offset > 0
        x: view.x; y: 8
        width: Math.min(view.offset, 24)
        height: 36
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.page }
            GradientStop { position: 1; color: Qt.alpha(Theme.page, 0) }
        }
    }
}
