import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// One titled line of the address confirmation.
Node {
    property alias icon: glyph.icon
    property alias titleKey: title.key
    property alias content: content.text
    property alias underlined: line.visible

    width: parent.width
    height: content.y + content.height + 12

    Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; color: Theme.accent }
    Caption { id: title; x: 40; y: 12 }
    RowText { id: content; x: 40; y: title.y + title.height + 2; width: parent.width - x; maxLines: 3 }
    Divider { id: line; x: 40; width: parent.width - x; anchors.bottom: parent.bottom }
}
