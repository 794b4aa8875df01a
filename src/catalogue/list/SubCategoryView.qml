import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The deepest open sub-category, under its title.
Node {
    id: root
    readonly property alias levels: levels
    property alias isOneLine: grid.isOneLine
    name: "SubCategoryScreen"
    active: levels.isSubCategoryOpened

    SubCategoryLevels { id: levels; list: grid.list; onLevelShown: fade.restart() }
    Ease { id: fade; target: root; property: "opacity"; from: 0; to: 1; duration: 240 }

    Header { id: header; height: 56; title: levels.subCategoryTitle; onBack: levels.BackFromSubCategory() }
    ScrollView {
        id: view
        anchors { fill: parent; topMargin: header.height }
        DishGrid { id: grid; y: 4; scroll: view.scroll }
    }
    EmptyState {
        name: "EmptyLevel"
        active: levels.isLevelEmpty
        anchors.verticalCenterOffset: header.height / 2
        icon: "restaurant_menu"
        titleKey: "Menu/EmptyLevel"
        hintKey: "Menu/EmptyLevelHint"
    }
}
