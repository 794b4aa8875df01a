import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// The five styles of tab bar, in the order of their numbers.
Graphic {
    id: root
    required property LowerPanelScript bar
    readonly property list<Node> styles: [plain, floating, withCard, withScanner, labelled]
    anchors.fill: parent

    TabBar {
        id: plain
        bar: root.bar; color: root.color
        tabs: [LowerPanelScript.Home, LowerPanelScript.Cart, LowerPanelScript.Profile, LowerPanelScript.Info]
    }
    TabBar {
        id: floating
        bar: root.bar; color: root.color
        floating: true
        tabs: [LowerPanelScript.Home, LowerPanelScript.Adress, LowerPanelScript.Cart, LowerPanelScript.Profile, LowerPanelScript.Info]
    }
    TabBar {
        id: withCard
        bar: root.bar; color: root.color
        raisedTab: LowerPanelScript.QR
        tabs: [LowerPanelScript.Home, LowerPanelScript.Cart, LowerPanelScript.QR, LowerPanelScript.Profile, LowerPanelScript.Info]
    }
    TabBar {
        id: withScanner
        bar: root.bar; color: root.color
        tabs: [LowerPanelScript.Home, LowerPanelScript.Adress, LowerPanelScript.QrScan, LowerPanelScript.Cart, LowerPanelScript.Profile, LowerPanelScript.Info]
    }
    TabBar {
        id: labelled
        bar: root.bar; color: root.color
        labelled: true
        tabs: [LowerPanelScript.Home, LowerPanelScript.QrScan, LowerPanelScript.Cart, LowerPanelScript.Profile, LowerPanelScript.Info]
    }
}
