import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// The blurred backdrop of the modal pop-ups; `behind` is what it blurs.
Node {
    id: root
    required property Item behind
    anchors.fill: parent

    BlitBlurShader { image: image }

    Graphic {
        id: image
        name: "Backdrop"
        anchors.fill: parent
        active: false
        blocksPointer: true
        color: "transparent"

        BlurredView { source: root.behind; picture: blur }
        Picture { id: blur; anchors.fill: parent; fit: Picture.Stretch; opacity: image.color.a }
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: image.color.a }
    }
}
