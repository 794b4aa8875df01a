import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A panel as wide as its parent and as high as the column of things inside.
Panel {
    default property alias content: column.data
    property real padding: 16
    property alias spacing: column.spacing
    width: parent.width
    implicitHeight: column.height + 2 * padding

    Column { id: column; x: parent.padding; y: x; width: parent.width - 2 * x; spacing: 12 }
}
