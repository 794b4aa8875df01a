import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// A story's dishes under its preview. It covers the tab bar. The way back floats over the preview, and moves onto the
// category strip once the strip sticks to the top.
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

        CategoryList {
            id: dishes
            anchors.fill: parent
            isLive: script.isListed
            hasSheet: false
            // Sized by the hand-over below: it grows unseen while the strip comes up, and shows once it sticks.
            stripButtons: Node {
                id: stripBack
                y: -6
                width: 0
                height: 48
                clip: true

                IconButton {
                    name: "StripBack"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 36
                    icon: "arrow_back"
                    iconSize: 20
                    fill: Theme.surface
                    onClicked: script.OnClickBack()
                }
            }

            RemotePicture {
                id: preview
                width: parent.width
                height: 240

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
                topPadding: 16
                bottomPadding: 4
                spacing: 12
                TitleText { name: "StoryTitle"; active: !!text; width: parent.width; maxLines: 2; text: script.storieTitle }
                BodyText { active: !!text; width: parent.width; color: Theme.textSecondary; text: script.storieDescription }
                Divider { visible: !!script.storieTitle || !!script.storieDescription; width: parent.width }
            }
        }

        IconButton {
            id: back
            name: "Back"
            x: 8; y: 2
            width: 48
            icon: "arrow_back"
            // Solid, for it floats over the picture and then over the texts that scroll under it.
            fill: Theme.surface
            onClicked: script.OnClickBack()
        }
        StoriesCosmeticCategories { strip: dishes.cosmetics; backButtonTopPanel: back; backButtonCategoriesPanel: stripBack }
    }
}
