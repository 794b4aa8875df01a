import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

WebScreen {
    id: root
    name: "PaymentScreen"
    host: page.host
    loading: page.loading
    failed: page.failed
    unencrypted: page.unencrypted
    failedHintKey: "Web/PaymentFailed"
    onBack: page.PressBack()

    WebViewPayment { id: page; webview: root.view }
}
