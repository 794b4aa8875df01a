import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// A story's dishes under its preview. It covers the tab bar.
Node {
    readonly property alias page: script
    name: "StoryMenuScreen"
    anchors.fill: parent
    active: false

    StorieCatalogScript { id: script; categories: dishes.tracker; storiePreview: preview.loader }

    Screen {
        active: opacity > 0
        opacity: script.isRevealed ? 1 : 0
        Behavior on opacity { Ease { duration: 200 } }

        Header { id: header; title: script.storieTitle; onBack: script.OnClickBack() }
        CategoryList {
            id: dishes
            anchors { fill: parent; topMargin: header.height }
            isLive: script.isListed
            hasSheet: false

            RemotePicture {
                id: preview
                x: 14
                width: parent.width - 28
                height: 220
                radius: 16

                IconButton {
                    name: "PlayStory"
                    active: opacity > 0
                    anchors.centerIn: parent
                    width: 64
                    icon: "play_arrow"
                    iconSize: 36
                    fill: Theme.overlay
                    color: Theme.overlayText
                    opacity: script.hasPlayButton ? 1 : 0
                    onClicked: script.OnStoriePreviewClick()
                    Behavior on opacity { Ease {} }
                }
            }
            Column {
                x: 16
                width: parent.width - 32
                topPadding: 12
                bottomPadding: 4
                spacing: 12
                BodyText { active: !!text; width: parent.width; color: Theme.textSecondary; text: script.storieDescription }
                Divider { visible: !!script.storieTitle || !!script.storieDescription; width: parent.width }
            }
        }
    }
}
