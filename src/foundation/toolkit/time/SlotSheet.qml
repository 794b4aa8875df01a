import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A day wheel beside a time wheel; `picker.OpenDateTimeSelector` fills and opens it.
Sheet {
    id: root

    readonly property alias picker: picker
    property alias titleKey: title.key

    SlotPicker { id: picker; sheet: root.movement; daysScroll: days.picker; timeScroll: times.picker }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 12
        bottomPadding: 16

        SectionText { id: title; width: parent.width; key: "Slots/Title" }
        Item {
            width: parent.width
            height: days.height

            Node {
                active: picker.hasSlots
                anchors.fill: parent

                Rectangle { anchors.centerIn: parent; width: parent.width; height: days.rowHeight; radius: 12; color: Theme.field }
                Wheel { id: days; name: "DayWheel"; width: 0.58 * parent.width; showsBand: false }
                Wheel { id: times; name: "TimeWheel"; x: days.width; width: parent.width - x; showsBand: false }
            }
            EmptyState { active: !picker.hasSlots; icon: "event_busy"; titleKey: "Slots/None" }
        }
        ActionButton {
            name: "ChooseSlot"
            kind: picker.hasSlots ? ActionButton.Primary : ActionButton.Secondary
            key: picker.hasSlots ? "Vantrel/GoChoose" : "Slots/Close"
            onClicked: picker.SelectDateTime()
        }
    }
}
