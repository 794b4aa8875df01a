import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// The moving part of a sheet: a column whose lower end is the rounded panel with its grab handle.
Node {
    id: frame

    required property SheetMovement movement
    // The panel is as high as what is inside; otherwise the body is the part of the panel that is on screen.
    property bool fitsContent: false
    property real bottomOffset: 0
    property alias color: surface.color
    readonly property alias scroll: scroll
    readonly property alias box: box
    property alias contentData: body.data

    readonly property real closedHeight: movement.isCanClose ? 0 : 200
    readonly property real shownHeight: closedHeight - column.y
    // Below its lowest stop the panel slides away instead of squeezing its body.
    property real lowestHeight: movement.middlePos > 0 ? closedHeight + movement.middlePos : box.height

    width: parent.width
    height: parent.height

    Node {
        id: column
        width: frame.width
        height: box.y + box.height

        Node {
            id: box
            name: "SheetPanel"
            y: frame.height - frame.closedHeight
            width: frame.width
            height: frame.fitsContent ? body.y + body.height + frame.bottomOffset : frame.height - 45

            ScrollAdvanced { id: scroll; viewport: frame; content: column; isUseInertia: false }
            // Longer than the panel, which can be pulled past its end or lifted over the keyboard.
            Rectangle { id: surface; width: parent.width; height: parent.height + 400; radius: 24; color: Theme.surface }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: 40
                height: 4
                radius: 2
                color: Theme.textFaint
            }
            Node {
                id: body
                y: 24
                width: box.width
                height: frame.fitsContent ? childrenRect.y + childrenRect.height
                                          : Math.min(Math.max(frame.shownHeight, frame.lowestHeight), box.height) - y - frame.bottomOffset
            }
        }
    }
}
