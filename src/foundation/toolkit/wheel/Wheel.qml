import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A drum of texts; `picker.Initialize(texts)` fills it.
Node {
    id: wheel

    readonly property alias picker: picker
    property alias rowHeight: picker.heightTemplate
    // The band behind the chosen row; two wheels side by side may share one of their own instead.
    property alias showsBand: band.visible

    implicitHeight: 5 * rowHeight
    clip: true

    ScrollMechanic {
        id: picker
        rows: rows
        contentTarget: column
        contentSize: layout
        heightTemplate: 40
        maxFontSize: 20
        curve: [0.7, 0.82, 0.92, 1]
        curveShift: [0, 0.05, 0.4, 1]
        shiftUp: 10
        shiftDown: 10
        colorPad: 0
        isCanUseMouseWheel: true
        isInvertMouseWheel: true
        // One notch coasts about one row.
        mouseWheelSensibility: 1.4
    }
    Rectangle {
        id: band
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: wheel.rowHeight
        radius: 12
        color: Theme.field
    }
    Node {
        id: column

        WheelColumnLayout { id: layout }
        RowPool {
            id: rows

            Node {
                pivot: Qt.point(0, 0.5)

                Label {
                    width: parent.width
                    height: parent.height
                    align: Text.AlignHCenter
                    verticalAlign: Text.AlignVCenter
                    maxLines: 1
                    font: Theme.rowFont
                    color: Theme.text
                }
            }
        }
    }
}
