import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

// A screen through which the map is seen and reached. A cover hides the map until the trigger "Start".
Node {
    id: root

    required property MapView map
    required property MapWindow window
    readonly property alias fade: fade
    property alias titleKey: heading._localizationTag
    // A pattern of the brand's word forms, in place of a key.
    property alias titlePattern: heading.pattern
    // How much of the foot the screen's panel covers.
    property real panelHeight

    anchors.fill: parent
    active: false

    Binding { target: root.map; property: "coveredHeight"; value: root.panelHeight; when: root.active }
    Animator {
        id: fade

        Clip {
            playsWhenShown: true
            onFinished: root.window.CanBeOpenedNow()

            SequentialAnimation {
                ScriptAction { script: { cover.opacity = 1; cover.show() } }
                Ease { target: root; property: "opacity"; from: 0; to: 1 }
            }
        }
        Clip {
            trigger: "Start"
            onFinished: cover.hide()

            Ease { target: cover; property: "opacity"; to: 0; duration: 300 }
        }
    }

    Screen { id: cover; active: true; Spinner { anchors { centerIn: parent; verticalCenterOffset: -100 } } }
    IconButton { id: back; name: "Back"; x: 16; y: 12; icon: "arrow_back"; fill: Theme.surface; onClicked: root.window.Close() }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        width: title.width + 40
        height: 44
        radius: 22

        RowText { id: title; anchors.centerIn: parent; width: Math.min(implicitWidth, 195); maxLines: 1; TextSetPattern { id: heading } }
    }
}
