import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A text field with its frame, a placeholder and an optional icon.
InputField {
    id: root
    property alias placeholder: hint.text
    property alias placeholderKey: hint.key
    property string icon
    property bool invalid
    property alias fill: frame.color

    width: parent.width
    height: multiline ? 104 : 52
    leftPadding: icon ? 46 : 16
    rightPadding: 16
    verticalPadding: 16
    font: Theme.bodyFont
    color: interactable ? Theme.text : Theme.textSecondary

    InputFieldSettings {}
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 16
        color: Theme.field
        border { width: root.invalid || root.selected ? 2 : 0; color: root.invalid ? Theme.error : Theme.accent }
    }
    Icon { active: !!root.icon; x: 14; y: (Math.min(root.height, 52) - size) / 2; icon: root.icon; size: 22; color: Theme.textSecondary }
    BodyText {
        id: hint
        active: !root.text
        x: root.leftPadding
        y: root.multiline ? root.verticalPadding : Math.round((root.height - height) / 2)
        width: root.width - x - root.rightPadding
        maxLines: root.multiline ? 3 : 1
        align: root.align
        color: Theme.textSecondary
    }
}
