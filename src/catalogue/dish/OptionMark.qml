import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// Whether an option is chosen: a radio mark for a single choice, else a box with a tick.
Item {
    id: root
    property bool chosen
    property bool round
    width: 24
    height: 24

    RadioMark { active: root.round; selected: root.chosen }
    Rectangle {
        visible: !root.round
        anchors { fill: parent; margins: 2 }
        radius: 6
        color: root.chosen ? Theme.accent : "transparent"
        border { width: root.chosen ? 0 : 2; color: Theme.textSecondary }

        Icon { active: root.chosen; anchors.centerIn: parent; icon: "check"; size: 16; color: Theme.accentContrast }
    }
}
