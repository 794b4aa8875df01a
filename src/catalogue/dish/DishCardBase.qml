import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// What both shapes of dish card have: the script, the tap and the surface.
Button {
    id: root
    required property LoadImage loader
    readonly property alias script: script
    // The mass, and the price too while the stepper covers it.
    readonly property string detail: [script.massText, script.currentCount > 0 ? script.priceText : ""].filter(part => part).join("  ·  ")

    name: "DishCard"
    active: false
    interactable: script.canPress
    onClicked: script.PressSelf()

    PlateTemplateSettings { id: look }
    PlateScript { id: script; settings: look; loadImage: root.loader }
    Rectangle { anchors.fill: parent; radius: 16; color: root.pressed ? Theme.divider : Theme.surface }
}
