import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// What a list shows when it has nothing: an icon, a title, a hint and whatever is put inside. The server's words, where
// it refused, take the hint's place.
Node {
    id: root
    default property alias content: column.data
    property alias icon: glyph.icon
    property alias title: title.text
    property alias titleKey: title.key
    property alias hint: hint.text
    property alias hintKey: hint.key
    property string words
    anchors.centerIn: parent
    width: parent.width - 64
    height: column.height

    Column {
        id: column
        width: parent.width
        spacing: 12
        Item {
            width: parent.width
            height: 104
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96; height: 96; radius: 48
                color: Theme.accentSoft
                Icon { id: glyph; anchors.centerIn: parent; size: 44; color: Theme.accent }
            }
        }
        SectionText { id: title; width: parent.width; align: Text.AlignHCenter }
        BodyText { id: hint; active: !!text && !root.words; width: parent.width; align: Text.AlignHCenter; color: Theme.textSecondary }
        BodyText { name: "ServerWords"; active: !!root.words; width: parent.width; align: Text.AlignHCenter; color: Theme.textSecondary; text: root.words }
    }
}
