import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A rounded surface: a card, a pill, a dot.
Graphic {
    id: root
    property alias radius: face.radius
    property color borderColor: "transparent"
    color: Theme.surface

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 16
        color: root.color
        border { color: root.borderColor; width: root.borderColor.a > 0 ? 1 : 0 }
    }
}
