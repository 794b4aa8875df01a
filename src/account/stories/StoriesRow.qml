import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

// A strip of story thumbnails; it takes no room while it has none.
ScrollView {
    id: root
    readonly property alias strip: strip
    property real margin: 14
    width: parent.width
    height: thumbnails.rows.count > 0 ? (Theme.hasAdvancedStories ? 148 : 128) : 0
    horizontal: true
    endPadding: margin

    StoriesStrip { id: strip; thumbnails: thumbnails.rows }

    component Thumbnail: Button {
        id: thumbnail
        required property StorieSctipt script
        name: "Story"
        width: Theme.hasAdvancedStories ? 108 : 92
        height: Theme.hasAdvancedStories ? 136 : 116
        scale: pressed ? 0.96 : 1
        onClicked: script.PressSelf()
        Behavior on scale { Ease {} }

        Rectangle { anchors.fill: parent; radius: 20; color: "transparent"; border { width: 2; color: thumbnail.script.borderObj ? Theme.accent : Theme.divider } }
        RemotePicture { id: picture; anchors { fill: parent; margins: 4 } radius: 16; url: thumbnail.script.pictureThumbnail }
        Rectangle {
            visible: !!title.text
            anchors { fill: picture; topMargin: picture.height / 3 }
            radius: 16
            gradient: Gradient {
                GradientStop { position: 0.1; color: "transparent" }
                GradientStop { position: 0.7; color: Theme.overlay }
            }
        }
        Label {
            id: title
            anchors { left: picture.left; right: picture.right; bottom: picture.bottom; margins: 8 }
            text: thumbnail.script.title
            font: Theme.sectionFont
            size: 12
            maxLines: 2
            color: Theme.overlayText
        }
    }

    Component { id: plain; Thumbnail { script: plainScript; StorieSctipt { id: plainScript } } }
    Component { id: advanced; Thumbnail { script: advancedScript; AdvancedStorieThumbnail { id: advancedScript } } }

    Row {
        x: root.margin
        LongList { id: thumbnails; horizontal: true; scroll: root.scroll; spacing: 8; rowTemplate: Theme.hasAdvancedStories ? advanced : plain }
    }
}
