import QtQuick
import Tiffin.Engine
import Tiffin.Platform
import Tiffin.Foundation

// A web page under a bar that names its host and closes it.
Screen {
    id: root
    readonly property alias view: view
    property string host
    property bool loading
    property bool failed
    property bool unencrypted
    // Under the words of a page that did not open, or died.
    property string failedHintKey
    signal back()
    color: Theme.surface

    Header { id: header; backIcon: "close"; title: root.host; label.font: Theme.rowFont; onBack: root.back() }
    Divider { anchors.bottom: header.bottom }
    Spinner { anchors.centerIn: parent; active: root.loading }
    EmptyState {
        name: "PageFailed"
        active: root.failed && !root.unencrypted
        icon: "cloud_off"
        titleKey: "Web/Failed"
        hintKey: root.failedHintKey
        ActionButton { name: "PageFailedBack"; kind: ActionButton.Secondary; key: "Web/Back"; onClicked: root.back() }
    }
    EmptyState { name: "PageUnencrypted"; active: root.unencrypted; icon: "lock_open"; titleKey: "Web/Failed"; hintKey: "Web/Cleartext" }
    Node {
        // Over the words, a page that is gone would take their taps.
        active: !root.failed
        anchors { fill: parent; topMargin: header.height }
        nativeInput: true
        WebView { id: view; anchors.fill: parent }
    }
}
