import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// A dish's price on a pill that adds it, and turns into the stepper once it is in the cart.
Node {
    id: root
    required property DishCounter dish
    property string oldPrice
    readonly property bool isOpen: dish.currentCount > 0
    property real openness: isOpen ? 1 : 0
    Behavior on openness { enabled: !root.dish.openInstant; Ease {} }

    implicitWidth: price.width + 48
    height: 40
    visible: dish.leadsOn || !!dish.priceText

    Button {
        id: pill
        name: root.dish.leadsOn ? "Choose" : "Add"
        anchors.fill: parent
        hitMargin: 2
        visible: root.openness < 1
        opacity: root.dish.isDimmed ? 0.3 : pressed ? 0.7 : 1
        onClicked: root.dish.leadsOn ? root.dish.PressSelf() : root.dish.ChangePlateCount(1)

        Rectangle { anchors.fill: parent; radius: 12; color: Theme.field }
        RowText { id: price; name: "Price"; visible: !root.dish.leadsOn; x: 12; y: 30 - height; text: root.dish.priceText }
        RowText { visible: root.dish.leadsOn; x: 12; y: 11; size: 15; key: "Menu/Choose" }
        Caption { visible: !!text && x + width <= sign.x; x: price.x + price.width + 5; y: 13; size: 12; strikeout: true; text: root.oldPrice }
        Icon { id: sign; name: "AddSign"; x: root.width - 30; y: 9; size: 22; icon: root.dish.leadsOn ? "chevron_right" : "add"; color: Theme.accent }
    }
    Loader {
        anchors.fill: parent
        active: root.isOpen || root.openness > 0
        opacity: root.openness
        enabled: root.isOpen
        sourceComponent: Stepper {
            radius: 12
            color: Theme.accent
            textColor: Theme.accentContrast
            text: Math.max(root.dish.currentCount, 1)
            onDecreased: root.dish.ChangePlateCount(-1)
            onIncreased: root.dish.ChangePlateCount(1)
        }
    }
}
