import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A count or a short word on a pill.
Panel {
    property alias text: label.text
    property alias key: label.key
    property alias textColor: label.color
    width: Math.max(height, label.width + 10)
    height: 18
    radius: height / 2
    color: Theme.accent

    Label { id: label; anchors.centerIn: parent; font: Theme.smallFont; color: Theme.accentContrast }
}
