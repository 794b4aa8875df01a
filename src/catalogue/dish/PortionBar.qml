import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The sizes or masses of a dish, with a highlight that slides to the chosen one.
Panel {
    id: root
    readonly property alias selector: selector
    readonly property real segment: (width - 8) / Math.max(selector.labels.length, 1)
    property real position: selector.currentSelected

    width: parent.width
    height: 48
    radius: height / 2
    color: Theme.field
    Behavior on position { Ease { duration: 220 } }

    PortionSelector { id: selector }
    Rectangle { x: 4 + root.position * root.segment; y: 4; width: root.segment; height: 40; radius: 20; color: Theme.accent }
    Repeater {
        model: selector.labels

        Button {
            required property int index
            required property string modelData
            x: 4 + index * root.segment
            width: root.segment
            height: root.height
            onClicked: selector.Press(index)

            RowText {
                anchors.centerIn: parent
                width: parent.width - 8
                align: Text.AlignHCenter
                size: 15
                maxLines: 1
                shrinks: true
                text: parent.modelData
                color: parent.index === selector.currentSelected ? Theme.accentContrast : Theme.text
                Behavior on color { ColorAnimation { duration: 150 } }
            }
        }
    }
}
