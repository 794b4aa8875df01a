import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The heart of a dish window.
IconButton {
    id: root
    property bool marked
    readonly property alias animator: animator

    name: "Favourite"
    width: 40
    iconSize: 22
    icon: marked ? "favorite" : "favorite_border"
    color: marked ? Theme.accent : Theme.text
    fill: Theme.surface

    Animator {
        id: animator
        Clip { trigger: "AddToFavorite"; Ease { target: root.glyph; property: "scale"; from: 0.4; to: 1; duration: 300; easing { type: Easing.OutBack; overshoot: 4 } } }
        Clip { trigger: "RemoveFromFavorite"; Ease { target: root.glyph; property: "scale"; from: 0.8; to: 1 } }
    }
}
