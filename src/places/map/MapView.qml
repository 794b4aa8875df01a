import QtQuick
import Tiffin.Engine
import Tiffin.Platform
import Tiffin.Foundation
import Tiffin.Places

// The one map, which lies behind the map screens. It ends under their panels, so that its centre is in the open.
Node {
    id: root

    readonly property alias facade: facade
    // How much of the window's foot a panel covers now.
    property real coveredHeight

    name: "Map"
    anchors { fill: parent; bottomMargin: 200 }
    active: false
    nativeInput: true

    MapStyleSettings {}
    DragAndZoomInertia { id: slide; map: tiles }
    SmoothMoveExample { id: glide; map: tiles }
    GoogleMapsManager {
        id: facade
        map: tiles
        smoothMove: glide
        dragInertia: slide
        startLatitude: SceneValues.mapLatitude
        startLongitude: SceneValues.mapLongitude
    }

    Rectangle { anchors.fill: parent; color: Theme.field }
    TileMap {
        id: tiles
        anchors.fill: parent
        inertia: false
        tileSize: 64
        bottomInset: root.coveredHeight - root.anchors.bottomMargin
    }
}
