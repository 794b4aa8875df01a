import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

// A bundle's page. What is put inside lies between the slide and the controls.
Node {
    id: root
    default property alias overlays: overlays.data
    required property StorieWindow script
    readonly property alias picture: picture
    readonly property alias controls: controls
    property real buttonRightMargin: 16
    width: parent.width
    height: parent.height

    StorieWindowSettings { textButton.targetGraphic: action.label; textButtonFont.targetText: action.label }

    Rectangle { anchors.fill: parent; color: Theme.overlayPage }
    Picture { id: picture; anchors.fill: parent }
    Item { id: overlays; anchors.fill: parent; visible: root.script.isLoaded && !root.script.hasFailed }
    Spinner { anchors.centerIn: parent; active: !root.script.isLoaded; color: Theme.overlayText }
    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 12
        visible: root.script.hasFailed
        Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "broken_image"; size: 40; color: Theme.overlayText }
        BodyText { name: "SlideFailed"; width: parent.width; align: Text.AlignHCenter; color: Theme.overlayText; key: "Stories/SlideFailed" }
    }
    Node { anchors.fill: parent; StoriePointer { storieWindow: root.script } }

    Item {
        id: controls
        anchors.fill: parent
        opacity: root.script.isHeld ? 0 : 1
        Behavior on opacity { Ease {} }

        Row {
            id: bars
            x: 12; y: 12
            width: parent.width - 24
            spacing: 4
            Repeater {
                model: root.script.slideCount
                Item {
                    id: bar
                    required property int index
                    width: (bars.width + 4) / Math.max(root.script.slideCount, 1) - 4
                    height: 3
                    Rectangle { anchors.fill: parent; radius: 2; color: Theme.overlayText; opacity: 0.35 }
                    Rectangle {
                        width: bar.width * (bar.index === root.script.currentStorie ? root.script.progress : bar.index < root.script.currentStorie)
                        height: 3; radius: 2
                        color: Theme.overlayText
                    }
                }
            }
        }
        IconButton {
            name: "Close"
            anchors { right: parent.right; top: parent.top; rightMargin: 12; topMargin: 26 }
            width: 36
            icon: "close"
            iconSize: 20
            color: Theme.overlayText
            fill: Theme.overlay
            onClicked: root.script.Close()
        }
        BottomAction {
            id: action
            anchors { rightMargin: root.buttonRightMargin; bottomMargin: 24 }
            active: root.script.hasButton
            text: root.script.buttonText
            onClicked: root.script.StorieAction()
        }
    }
}
