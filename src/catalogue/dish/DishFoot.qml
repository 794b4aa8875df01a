import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The count and the button that adds a dish to the cart.
Node {
    id: root
    readonly property alias bar: bar
    signal add()

    anchors { left: parent.left; right: parent.right }
    height: 84
    blocksPointer: true

    AddToCartBar { id: bar; addToCartAnimator: animator }
    Animator {
        id: animator
        Clip { playsWhenShown: true; PropertyAction { target: added; property: "opacity"; value: 0 } }
        Clip {
            trigger: "AddToCart"
            SequentialAnimation {
                Ease { target: added; property: "opacity"; to: 1 }
                PauseAnimation { duration: 900 }
                Ease { target: added; property: "opacity"; to: 0; duration: 240 }
            }
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.surface }
    Divider {}
    Stepper {
        id: stepper
        name: "CountToAdd"
        x: 16
        y: 16
        width: 120
        height: 52
        radius: 16
        text: bar.countToAdd
        canDecrease: bar.countToAdd > 1
        canIncrease: bar.canAdd && bar.countToAdd < bar.maxCount
        onDecreased: bar.ChangeCount(-1)
        onIncreased: bar.ChangeCount(1)
    }
    ActionButton {
        name: "AddToCart"
        x: stepper.x + stepper.width + 8
        y: 16
        width: parent.width - x - 16
        text: bar.buttonText
        label.shrinks: true
        interactable: bar.canAdd
        onClicked: root.add()

        Rectangle {
            id: added
            anchors.fill: parent
            radius: 16
            color: Theme.success
            opacity: 0
            visible: opacity > 0

            Row {
                anchors.centerIn: parent
                spacing: 8
                Icon { icon: "check"; size: 20; color: Theme.surface }
                RowText { key: "PlateWindow/Added"; color: Theme.surface }
            }
        }
    }
}
