import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A round button with an icon; `fill` gives it a disc.
Button {
    id: root
    property alias icon: glyph.icon
    property alias iconSize: glyph.size
    readonly property alias glyph: glyph
    property color color: Theme.text
    property color fill: "transparent"
    width: 44
    height: width
    hitMargin: Math.max(0, (44 - width) / 2)
    scale: pressed ? 0.9 : 1
    Behavior on scale { Ease {} }

    Rectangle { anchors.fill: parent; radius: width / 2; color: root.fill; visible: color.a > 0 }
    Icon { id: glyph; anchors.centerIn: parent; color: root.interactable ? root.color : Theme.textFaint }
}
