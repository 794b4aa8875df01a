import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// Three pulsing dots; they move only while they are seen.
Graphic {
    id: root
    property real dot: 10
    property real phase
    name: "Spinner"
    width: 4.2 * dot
    height: dot
    color: Theme.accent
    NumberAnimation on phase { from: 0; to: 2 * Math.PI; duration: 900; loops: Animation.Infinite; running: root.visible }

    Repeater {
        model: 3
        Rectangle {
            required property int index
            x: index * 1.6 * root.dot
            width: root.dot; height: width; radius: width / 2
            color: root.color
            opacity: 0.65 + 0.35 * Math.sin(root.phase - index)
            scale: opacity
        }
    }
}
