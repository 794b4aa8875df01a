import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A full-width button with a text.
Button {
    id: root
    enum Kind { Primary, Secondary, Plain }
    property int kind: ActionButton.Primary
    property alias text: label.text
    property alias key: label.key
    readonly property alias label: label
    property string icon
    // Shows the spinner in place of the text; taps are stopped.
    property bool busy
    readonly property bool primary: kind === ActionButton.Primary
    property color textColor: !interactable && !busy ? Theme.textFaint : primary ? Theme.accentContrast
                              : kind === ActionButton.Plain ? Theme.accent : Theme.text

    width: parent.width
    height: 52
    scale: pressed ? 0.98 : 1
    Behavior on scale { Ease {} }

    Rectangle {
        anchors.fill: parent
        radius: 16
        visible: root.kind !== ActionButton.Plain || root.pressed
        color: root.primary && (root.interactable || root.busy) ? Theme.accent : Theme.field
        opacity: root.pressed ? 0.8 : 1
    }
    Row {
        anchors.centerIn: parent
        visible: !root.busy
        spacing: 8
        Icon { active: !!root.icon; icon: root.icon; size: 20; color: root.textColor; anchors.verticalCenter: parent.verticalCenter }
        RowText {
            id: label
            width: Math.min(implicitWidth, root.width - (root.icon ? 52 : 24))
            maxLines: 1
            color: root.textColor
        }
    }
    // Made only while busy, as most buttons never are; it takes the taps meanwhile.
    Loader {
        active: root.busy
        anchors.fill: parent
        sourceComponent: Button { Spinner { anchors.centerIn: parent; dot: 8; color: root.textColor } }
    }
}
