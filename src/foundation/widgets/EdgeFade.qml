import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// Lies over an edge of a list, so that a row cut there fades out rather than ending sharply.
Rectangle {
    // At the top edge: the sheet's colour above, clear below.
    property bool downwards
    property color sheet: Theme.surface
    readonly property color clear: Qt.rgba(sheet.r, sheet.g, sheet.b, 0)
    width: parent.width
    height: 12
    gradient: Gradient {
        GradientStop { position: 0; color: downwards ? sheet : clear }
        GradientStop { position: 1; color: downwards ? clear : sheet }
    }
}
