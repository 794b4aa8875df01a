import QtQuick
import Tiffin.Engine
import Tiffin.Platform
import Tiffin.Account

// Laid over a button's image, it takes the button's touches through a web view.
Node {
    id: root
    property alias image: relay.image
    signal clicked()
    nativeInput: true

    WebViewButton { id: relay; closeWeb: view; onClick: root.clicked() }
    WebView { id: view; anchors.fill: parent }
}
