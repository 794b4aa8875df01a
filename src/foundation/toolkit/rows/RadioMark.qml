import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// The ring and dot of a choice.
Node {
    readonly property alias look: look
    property alias selected: look.selected
    property alias settings: look.settings

    width: 24
    height: 24

    RadioSettings { id: brandLook }
    RadioLook { id: look; settings: brandLook; selectorBorder: ring; selectorCircle: dot }
    Picture { id: ring; anchors.fill: parent }
    Picture { id: dot; anchors { fill: parent; margins: parent.width / 4 } active: false }
}
