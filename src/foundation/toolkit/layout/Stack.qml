import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// Stacks the nodes inside, top to bottom unless told otherwise, and is as long as they are.
Node {
    readonly property alias layout: layout
    property alias typeLayout: layout.typeLayout
    property alias spacing: layout.spacing
    property alias topPad: layout.topPad
    property alias bottomPad: layout.bottomPad
    property alias leftPad: layout.leftPad
    property alias rightPad: layout.rightPad

    AutoSizeLayout { id: layout; isLoopUpdate: true }
}
