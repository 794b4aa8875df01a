import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The dishes that points can buy, under the points that are left.
Screen {
    property alias cartScreen: script.cartWindow
    name: "BonusDishesScreen"

    BonusPlatesScript { id: script; list: grid.list }

    Header { id: header; titleKey: "Vantrel/DishesForBonus"; onBack: script.Close() }
    Panel {
        id: balance
        x: 14; y: header.height
        width: parent.width - 28
        height: 56
        radius: 16

        BodyText { x: 16; anchors.verticalCenter: parent.verticalCenter; key: "BonusDishes/Left"; color: Theme.textSecondary }
        SectionText { name: "PointsLeft"; anchors { right: parent.right; rightMargin: 16; bottom: parent.bottom; bottomMargin: 15 } text: script.bonusesText }
    }
    ScrollView {
        id: view
        anchors { fill: parent; topMargin: balance.y + balance.height + 8 }
        endPadding: up.room
        DishGrid { id: grid; y: 8; scroll: view.scroll }
    }
    ScrollUpButton { id: up; isWanted: script.scrollUpActive; onClicked: script.ScrollUpClick() }
}
