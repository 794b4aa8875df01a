import QtQuick
import Tiffin.Engine
import Tiffin.Platform
import Tiffin.Foundation
import Tiffin.Checkout

// Put where the order button is: `script.Open` shows the Apple Pay page here and hides that button.
Node {
    id: root
    readonly property alias script: script
    required property Node orderButton
    name: "ApplePayArea"
    active: false
    nativeInput: true
    width: parent.width
    height: 52

    ApplePayScript { id: script; orderButton: root.orderButton; webView: view }
    WebView { id: view; anchors.fill: parent }
}
