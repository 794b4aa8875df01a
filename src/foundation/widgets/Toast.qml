import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A short note that shows for a moment and hides itself.
Panel {
    id: root
    property alias text: label.text
    property alias key: label.key
    active: false
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.tabBarHeight + 16 }
    width: label.width + 32
    height: label.height + 24
    color: Theme.text

    DisableObject { id: hider }
    Animator {
        Clip {
            playsWhenShown: true
            onFinished: hider.Disable()
            SequentialAnimation {
                Ease { target: root; property: "opacity"; from: 0; to: 1 }
                PauseAnimation { duration: 2000 }
                Ease { target: root; property: "opacity"; to: 0 }
            }
        }
    }
    BodyText { id: label; anchors.centerIn: parent; width: Math.min(implicitWidth, 311); align: Text.AlignHCenter; color: Theme.page }
}
