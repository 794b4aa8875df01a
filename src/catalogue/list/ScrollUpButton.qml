import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// Floats in a list's lower corner and leads back to its top. The list ends with `room` to spare below its last row, so
// that nothing of it stays under the button.
IconButton {
    property bool isWanted
    readonly property real room: height + anchors.bottomMargin
    name: "ScrollUp"
    anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
    icon: "arrow_upward"
    iconSize: 22
    fill: Theme.text
    color: Theme.page
    visible: opacity > 0
    opacity: isWanted ? 1 : 0
    Behavior on opacity { Ease {} }
}
