import QtQuick
import Tiffin.Engine
import Tiffin.Platform
import Tiffin.Account

// A band at the bottom of the screen whose touches go through a web view to the virtual mouse.
Node {
    id: root
    readonly property alias relay: relay
    property alias movementPanel: relay.movementPanel
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 200
    nativeInput: true

    WebViewScroll { id: relay; closeWeb: view; lowerRect: root }
    WebView { id: view; anchors.fill: parent }
}
