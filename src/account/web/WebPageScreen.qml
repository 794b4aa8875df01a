import QtQuick
import Tiffin.Engine
import Tiffin.Platform
import Tiffin.Foundation
import Tiffin.Account

Screen {
    readonly property alias window: page
    name: "WebPageScreen"
    color: Theme.surface

    WebViewWindow { id: page; webview: view }

    Header { id: header; backIcon: "close"; title: page.host; label.font: Theme.rowFont; onBack: page.PressBack() }
    Divider { anchors.bottom: header.bottom }
    Spinner { anchors.centerIn: parent; active: page.loading }
    EmptyState { active: page.failed; icon: "cloud_off"; titleKey: "Web/Failed" }
    Node {
        anchors { fill: parent; topMargin: header.height }
        nativeInput: true
        WebView { id: view; anchors.fill: parent }
    }
}
