import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// One pizza of two halves.
Screen {
    readonly property alias window: pizza
    name: "HalvesScreen"

    PizzaPartWindow { id: pizza; leftScroll: leftHalves.picker; rightScroll: rightHalves.picker; bar: foot.bar }
    Header { id: header; title: pizza.title; onBack: pizza.PressBack() }
    Caption { id: hint; x: 54; y: header.height - 14; width: parent.width - x - 16; key: "PlateWindow/HalvesHint" }
    Item {
        anchors { left: parent.left; right: parent.right; top: hint.bottom; topMargin: 12; bottom: foot.top }

        HalvesPicker { id: leftHalves; name: "LeftHalves"; isLeft: true }
        HalvesPicker { id: rightHalves; name: "RightHalves"; x: parent.width - width }
    }
    DishFoot { id: foot; anchors.bottom: parent.bottom; onAdd: pizza.AddToCart() }
}
