import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A picture from the server. Bind `url`, or hand `loader` to a component that calls Load.
Node {
    id: root

    property alias url: loader.url
    property alias radius: picture.radius
    property alias flatBottom: picture.flatBottom
    property alias fit: picture.fit
    // The quiet shape behind a picture that is loading or missing, and the icon on a missing one.
    property alias placeholderColor: placeholder.color
    property alias placeholderIcon: icon.source
    readonly property LoadImage loader: loader

    LoadImage {
        id: loader
        parentRect: root
        rawRect: picture
        targetRaw: picture
        loadingBar: loading
        defaultObject: icon
        onArrived: fadeIn.restart()
    }

    // Reaches below the clip when the bottom is flat, so that its lower corners are cut off.
    Item {
        anchors.fill: parent
        visible: !picture.hasTexture || fadeIn.running
        clip: root.flatBottom

        Rectangle {
            id: placeholder
            width: parent.width
            height: parent.height + (root.flatBottom ? root.radius : 0)
            radius: root.radius
            color: Theme.field
        }
    }
    Node { id: loading; active: false }
    Picture {
        id: icon
        anchors.centerIn: parent
        width: Math.min(40, root.width * 0.4, root.height * 0.4)
        height: width
        source: "icon:restaurant"
        color: Theme.textFaint
    }
    Picture {
        id: picture
        anchors.fill: parent
        active: false
        fit: Picture.Cover

        NumberAnimation on opacity { id: fadeIn; running: false; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad }
    }
}
