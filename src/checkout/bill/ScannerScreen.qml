import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

TabScreen {
    readonly property alias script: scanner
    name: "ScannerScreen"

    UniversalSettings { id: settings; settingInt: SettingInt { keyword: "QRScanType" } }
    QRScanner { id: scanner; renderer: view; settings: settings }

    // One of the viewfinder's four corners: a quarter of a rounded frame.
    component Corner: Item {
        width: 48
        height: 48
        clip: true
        Rectangle {
            x: parent.x > 0 ? -48 : 0
            y: parent.y > 0 ? -48 : 0
            width: 96; height: 96; radius: 24
            color: "transparent"
            border { width: 4; color: scanner.state === QRScanner.Found ? Theme.success : Theme.accent }
        }
    }

    Header { id: header; hasBack: false; titleKey: "QRScan/Title" }
    EmptyState { active: scanner.state === QRScanner.Unavailable; icon: "no_photography"; title: scanner.warningLable }
    Node {
        name: "Viewfinder"
        active: scanner.state !== QRScanner.Unavailable
        anchors { fill: parent; margins: 16; topMargin: header.height }

        Panel {
            anchors { fill: parent; bottomMargin: 84 }
            radius: 24
            color: Theme.field

            Picture { id: view; anchors.fill: parent; fit: Picture.Cover; radius: 24; opacity: scanner.state === QRScanner.Stopped ? 0.3 : 1 }
            Item {
                anchors.centerIn: parent
                width: 248
                height: 248
                Corner {}
                Corner { x: 200 }
                Corner { y: 200 }
                Corner { x: 200; y: 200 }
            }
        }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 68
            BodyText {
                active: scanner.state === QRScanner.Scanning
                anchors.centerIn: parent
                width: parent.width - 32
                align: Text.AlignHCenter
                key: "QRScan/Hint"
                color: Theme.textSecondary
            }
            Spinner { active: scanner.state === QRScanner.Found; anchors.centerIn: parent }
            ActionButton { active: scanner.state === QRScanner.Stopped; y: 16; icon: "qr_code_scanner"; key: "QRScan/Again"; onClicked: scanner.Restart() }
        }
    }
}
