import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A screen's main action, at its bottom.
ActionButton {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
}
