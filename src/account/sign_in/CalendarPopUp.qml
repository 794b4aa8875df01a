import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

PopUp {
    name: "CalendarPopUp"
    titleKey: "EnterData/Birthday"
    onDismissed: calendar.close()

    Calendar { id: calendar }

    component Turner: Panel {
        id: turner
        property alias text: label.text
        signal turned(int direction)
        height: 44
        color: Theme.field
        IconButton { name: turner.objectName + "Back"; width: 40; y: 2; icon: "chevron_left"; onClicked: turner.turned(-1) }
        RowText { id: label; anchors.centerIn: parent; size: 15 }
        IconButton { name: turner.objectName + "On"; width: 40; x: turner.width - width; y: 2; icon: "chevron_right"; onClicked: turner.turned(1) }
    }

    Row {
        spacing: 8
        Turner { name: "Month"; width: 159; text: calendar.month; onTurned: direction => calendar.turn(direction) }
        Turner { name: "Year"; width: 120; text: calendar.year; onTurned: direction => calendar.turn(12 * direction) }
    }
    Grid {
        columns: 7
        topPadding: 4
        Repeater {
            model: calendar.weekdays
            Caption { required property string modelData; width: 41; height: 24; text: modelData; align: Text.AlignHCenter }
        }
        Repeater {
            model: calendar.days.length
            Button {
                id: cell
                required property int index
                readonly property int day: calendar.days[index]
                readonly property bool chosen: day > 0 && day === calendar.chosenDay
                width: 41
                height: 41
                interactable: day > 0
                onClicked: calendar.pick(day)
                Rectangle { anchors.fill: parent; radius: 21; color: cell.chosen ? Theme.accent : Theme.field; visible: cell.chosen || cell.pressed }
                BodyText { anchors.centerIn: parent; text: cell.day || ""; color: cell.chosen ? Theme.accentContrast : Theme.text }
            }
        }
    }
    ActionButton { kind: ActionButton.Secondary; key: "MessagePopup/Cancel"; onClicked: calendar.close() }
}
