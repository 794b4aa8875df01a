import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

Node {
    id: root
    readonly property alias viewer: viewer
    name: "StoryViewerScreen"
    anchors.fill: parent
    active: false
    blocksPointer: true

    StorieWindowManager {
        id: viewer
        pages: pages
        animator: animator
        storieWindowTemplate: StoryPage {
            id: plain
            script: plainScript
            picture.anchors.bottomMargin: 72
            StorieWindow { id: plainScript; pictureRaw: plain.picture }
        }
        advancedStorieWindowTemplate: StoryPage {
            id: advanced
            script: advancedScript
            picture.fit: Picture.Cover
            buttonRightMargin: 80

            AdvancedStorieWindow { id: advancedScript; pictureRaw: advanced.picture; texts: texts }
            Rectangle { anchors.fill: parent; color: Theme.overlayPage; opacity: advancedScript.overlayOpacity }
            RowPool { id: texts; BodyText { color: Theme.overlayText } }
            IconButton {
                name: "StoryFavourite"
                parent: advanced.controls
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16; bottomMargin: 24 }
                width: 52
                icon: advancedScript.isFavorite ? "favorite" : "favorite_border"
                color: advancedScript.isFavorite ? Theme.accent : Theme.overlayText
                fill: Theme.overlay
                glyph.scale: advancedScript.isFavorite ? 1.2 : 1
                onClicked: advancedScript.ChangeFavoriteState()
                Behavior on glyph.scale { Ease { easing.type: Easing.OutBack } }
            }
        }
    }
    Animator {
        id: animator
        Clip {
            trigger: "Open"
            ParallelAnimation {
                Ease { target: root; property: "opacity"; from: 0; to: 1 }
                Ease { target: pages; property: "scale"; from: 0.9; to: 1; duration: 240 }
            }
        }
        Clip { trigger: "Close"; onFinished: viewer.CloseObject(); Ease { target: root; property: "opacity"; to: 0 } }
    }

    Rectangle { anchors.fill: parent; color: Theme.overlayPage; opacity: 1 - viewer.verticalRatio }
    Node { id: pages; anchors.fill: parent }
}
