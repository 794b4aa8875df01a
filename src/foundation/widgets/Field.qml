import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A text field with its frame, a placeholder and an optional icon. While it is invalid, its fault is said in words
// under the frame, where there are any.
InputField {
    id: root
    property alias placeholder: hint.text
    property alias placeholderKey: hint.key
    property string icon
    property bool invalid
    property alias fault: faultLine.text
    property alias faultKey: faultLine.key
    property alias fill: frame.color
    // The frame's height; the field grows under it by the line of its fault.
    property real boxHeight: multiline ? 104 : 52
    readonly property real box: height - bottomInset

    width: parent.width
    height: boxHeight + bottomInset
    bottomInset: faultLine.active ? faultLine.height + 6 : 0
    leftPadding: icon ? 46 : 16
    rightPadding: 16
    verticalPadding: 16
    font: Theme.bodyFont
    color: interactable ? Theme.text : Theme.textSecondary

    InputFieldSettings {}
    Rectangle {
        id: frame
        width: parent.width
        height: root.box
        radius: 16
        color: Theme.field
        border { width: root.invalid || root.selected ? 2 : 0; color: root.invalid ? Theme.error : Theme.accent }
    }
    Icon { active: !!root.icon; x: 14; y: (Math.min(root.box, 52) - size) / 2; icon: root.icon; size: 22; color: Theme.textSecondary }
    BodyText {
        id: hint
        active: !root.text
        x: root.leftPadding
        y: root.multiline ? root.verticalPadding : Math.round((root.box - height) / 2)
        width: root.width - x - root.rightPadding
        maxLines: root.multiline ? 3 : 1
        align: root.align
        color: Theme.textSecondary
    }
    Caption {
        id: faultLine
        active: root.invalid && !!text
        x: 4
        y: root.box + 4
        width: root.width - 8
        color: Theme.error
    }
}
