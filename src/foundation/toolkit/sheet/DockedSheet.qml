import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A sheet that stays on its screen, as over a map, and leaves what is above it in reach.
Node {
    default property alias contentData: panel.contentData
    readonly property alias movement: movement
    readonly property alias frame: panel
    // The lift of the middle stop, which comes on top of the 200 units that a sheet that cannot close always shows.
    property alias middlePos: movement.middlePos
    property alias upperPos: movement.upperPos
    property alias isCanClose: movement.isCanClose
    property alias bottomOffset: panel.bottomOffset
    // How much of the panel is on screen now.
    readonly property real shownHeight: panel.shownHeight

    anchors.fill: parent

    MovementPanel { id: movement; scrollScript: panel.scroll; boxPanelRect: panel.box }
    SheetPanel { id: panel; movement: movement; lowestHeight: closedHeight + movement.middlePos }
}
