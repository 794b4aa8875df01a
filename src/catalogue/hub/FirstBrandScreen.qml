import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

// Asks a new customer which of the sub-brands to order from.
Screen {
    id: root
    readonly property alias brands: tiles.brands
    signal back()

    name: "FirstBrandScreen"

    Header { id: header; titleKey: "Menu/WhichBrand"; onBack: root.back() }
    BrandTiles { id: tiles; anchors { fill: parent; topMargin: header.height + 8 } }
}
