import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

WebScreen {
    id: root
    readonly property alias window: page
    name: "WebPageScreen"
    host: page.host
    loading: page.loading
    failed: page.failed
    unencrypted: page.unencrypted
    onBack: page.PressBack()

    WebViewWindow { id: page; webview: root.view }
}
