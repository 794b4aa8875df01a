import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A window that fills its layer. It starts hidden.
Graphic {
    id: root
    anchors.fill: parent
    active: false
    blocksPointer: true
    color: Theme.page

    Rectangle { anchors.fill: parent; color: root.color }
}
