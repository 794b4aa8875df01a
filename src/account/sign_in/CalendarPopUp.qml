import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

PopUp {
    name: "CalendarPopUp"
    titleKey: "EnterData/Birthday"
    onDismissed: calendar.close()

    Calendar { id: calendar; yearScroll: yearList.scroll }

    Row {
        spacing: 8
        Panel {
            name: "Month"
            width: 159
            height: 44
            color: Theme.field
            IconButton { name: "MonthBack"; width: 40; y: 2; icon: "chevron_left"; onClicked: calendar.turn(-1) }
            RowText { anchors.centerIn: parent; size: 15; text: calendar.month }
            IconButton { name: "MonthOn"; width: 40; x: parent.width - width; y: 2; icon: "chevron_right"; onClicked: calendar.turn(1) }
        }
        Button {
            id: yearButton
            name: "Year"
            width: 120
            height: 44
            onClicked: calendar.chooseYear()
            Panel { anchors.fill: parent; color: Theme.field; borderColor: calendar.choosingYear ? Theme.accent : color; opacity: yearButton.pressed ? 0.7 : 1 }
            Row {
                anchors.centerIn: parent
                spacing: 4
                RowText { anchors.verticalCenter: parent.verticalCenter; size: 15; text: calendar.year }
                Icon { anchors.verticalCenter: parent.verticalCenter; size: 20; icon: calendar.choosingYear ? "expand_less" : "expand_more" }
            }
        }
    }
    Item {
        width: parent.width
        height: days.height

        Node {
            id: days
            active: !calendar.choosingYear
            width: parent.width
            height: dayGrid.height
            Grid {
                id: dayGrid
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
        }
        ScrollView {
            id: yearList
            name: "Years"
            active: calendar.choosingYear
            // Stops at the first and the last year, where a pull would open an empty band in the small pop-up.
            movementType: ScrollAdvanced.Clamped
            anchors { fill: parent; topMargin: 8 }
            Grid {
                columns: calendar.yearColumns
                Repeater {
                    model: calendar.years
                    Button {
                        id: yearCell
                        required property int modelData
                        readonly property bool chosen: modelData === calendar.year
                        width: yearList.width / calendar.yearColumns
                        height: calendar.yearHeight
                        onClicked: calendar.pickYear(modelData)
                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.width - 8
                            height: 36
                            radius: height / 2
                            color: yearCell.chosen ? Theme.accent : Theme.field
                            visible: yearCell.chosen || yearCell.pressed
                        }
                        BodyText { anchors.centerIn: parent; text: yearCell.modelData; color: yearCell.chosen ? Theme.accentContrast : Theme.text }
                    }
                }
            }
        }
        // The rows cut at the edges fade out, which tells that the years go on.
        EdgeFade { visible: calendar.choosingYear; height: 20; anchors.top: yearList.top; downwards: true }
        EdgeFade { visible: calendar.choosingYear; height: 20; anchors.bottom: yearList.bottom }
    }
    ActionButton { kind: ActionButton.Secondary; key: "MessagePopup/Cancel"; onClicked: calendar.close() }
}
