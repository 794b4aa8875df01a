import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// The rows of a list of any length, in a ScrollView: as wide as its parent and as high as all its rows, or, when it
// is horizontal, as wide as all its rows and as high as the highest.
Node {
    default property alias rowTemplate: rows.rowTemplate
    readonly property alias rows: rows
    property alias scroll: rows.scroll
    property alias spacing: rows.spacing
    property alias horizontal: rows.horizontal

    width: horizontal ? implicitWidth : parent.width

    VirtualRows { id: rows }
}
