import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A bottom sheet over a dimmed screen, hidden until `movement.Open()`.
Node {
    id: sheet

    default property alias contentData: panel.contentData
    readonly property alias movement: movement
    // Moves with the keyboard when it is a lifter's `selfRect`.
    readonly property alias frame: panel
    // How much of the panel is on screen at the middle stop; 0 is no middle stop.
    property alias middlePos: movement.middlePos
    property alias speed: movement.speed
    property alias fitsContent: panel.fitsContent
    property alias bottomOffset: movement.contentBottomOffset
    property alias color: panel.color

    signal closing
    signal closed

    anchors.fill: parent
    active: false
    // Taps reach the screen behind as soon as the sheet starts to leave, and none reaches the sheet twice.
    enabled: movement.currentState !== SheetMovement.Closed

    ExpandingPanelMovement {
        id: movement
        scrollScript: panel.scroll
        boxPanelRect: panel.box
        animator: animator
        onClosing: sheet.closing()
        onClosed: sheet.closed()
    }
    Animator {
        id: animator
        Clip {
            trigger: "Open"
            NumberAnimation { target: dimming; property: "opacity"; to: 1; duration: 200; easing.type: Easing.OutQuad }
        }
        Clip {
            trigger: "Close"
            onFinished: movement.CloseObject()
            NumberAnimation { target: dimming; property: "opacity"; to: 0; duration: 250; easing.type: Easing.OutQuad }
        }
    }
    Button {
        name: "SheetBackdrop"
        anchors.fill: parent
        onClicked: movement.Close()

        Rectangle { id: dimming; anchors.fill: parent; color: Theme.scrim; opacity: 0 }
    }
    SheetPanel { id: panel; movement: movement; fitsContent: movement.middlePos <= 0; bottomOffset: movement.contentBottomOffset }
}
