import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

// The buttons of a city chooser.
Column {
    id: root

    required property ChooseCityScript chooser
    readonly property alias pool: pool

    width: parent.width
    spacing: 8

    RowPool {
        id: pool

        Button {
            id: row
            width: root.width
            height: 56
            opacity: pressed ? 0.7 : 1
            onClicked: root.chooser.SelectCity(Positioner.index)

            CitySelectView { id: city }
            Panel {
                anchors.fill: parent
                color: city.backgroundColor
                borderColor: city.selected ? city.frameColor : "transparent"
            }
            RowText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: city.name; color: city.textColor }
            Icon {
                active: city.selected
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                icon: "check"
                color: city.frameColor
            }
        }
    }
}
