import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// A group of options under its title, in rows or in a grid of tiles.
Node {
    id: root
    required property Component optionTemplate
    property alias shownAtFirst: group.shownAtFirst
    property alias spacing: flow.spacing
    readonly property bool singleChoice: group.isSingleChoice

    width: parent.width
    height: column.height

    ModifiersBundle { id: group; modifiers: options }
    Column {
        id: column
        width: parent.width

        RowText { width: parent.width; text: group.titleText; size: 18 }
        Caption {
            width: parent.width
            height: implicitHeight + 6 + flow.spacing
            key: group.isRequired ? (group.isSingleChoice ? "PlateWindow/ChooseOne" : "PlateWindow/ChooseSome") : "PlateWindow/Optional"
        }
        Flow { id: flow; width: parent.width; RowPool { id: options; rowTemplate: root.optionTemplate } }
        Button {
            active: group.hasHiddenOptions
            width: parent.width
            height: 44
            opacity: pressed ? 0.6 : 1
            onClicked: group.ShowAll()

            RowText { id: showAll; anchors.verticalCenter: parent.verticalCenter; key: "PlateWindow/ShowAll"; size: 15; color: Theme.accent }
            Icon { x: showAll.width + 4; anchors.verticalCenter: parent.verticalCenter; icon: "expand_more"; size: 20; color: Theme.accent }
        }
    }
}
