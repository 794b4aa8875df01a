import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// A block of a column that `block` folds in and out. It brings its own gap, so that the column never jumps.
Node {
    default property alias content: inside.data
    readonly property alias block: block
    property real gap: 12

    active: false
    width: parent.width
    height: (inside.height + gap) * block.targetSize
    opacity: block.targetSize
    clip: block.targetSize < 1

    FoldingBlock { id: block }
    Column { id: inside; width: parent.width }
}
