import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The cards of a DishList; it goes inside a ScrollView and is as high as its rows.
Node {
    readonly property alias list: list
    property alias scroll: list.scroll
    property alias isOneLine: list.isOneLine
    width: parent.width

    DishList {
        id: list
        templatePlate: DishCard {}
        templatePlateOneLine: DishLine {}
        categoryTemplate: Node {
            width: 343
            height: 53
            TitleText { name: "CategoryTitle"; y: list.isOneLine ? 20 : 28; width: parent.width; size: 22; maxLines: 1 }
        }
    }
}
