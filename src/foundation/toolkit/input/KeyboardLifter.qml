import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// Fills its screen, and slides what is inside up as far as the selected field needs to clear the keyboard.
Node {
    id: panel

    default property alias contentData: content.data
    readonly property alias lift: lifter
    // The room kept between the top of the field and the keyboard.
    property alias margin: lifter._correctionDelta

    width: parent.width
    height: parent.height

    AdaptiveForKeyboardV2 { id: lifter; selfRect: panel; contentRect: content; _recalculateAnchorsPositions: true }
    Node { id: content; anchors.fill: parent }
}
