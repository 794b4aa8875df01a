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
        // A dot pulses by its size, not by a scale: a scaled shape needs a program of its own on the GPU.
        Rectangle {
            required property int index
            opacity: 0.65 + 0.35 * Math.sin(root.phase - index)
            width: root.dot * opacity; height: width; radius: width / 2
            x: index * 1.6 * root.dot + (root.dot - width) / 2
            y: (root.dot - height) / 2
            color: root.color
        }
    }
}
