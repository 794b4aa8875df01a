import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// One tab of a TabBar: its icon, its label where the style has labels, and the cart's dot or badge.
Button {
    id: root
    required property int tab
    required property LowerPanelScript bar
    property bool labelled
    // Stands out as a round button.
    property bool raised
    readonly property var look: [
        ["HomeTab", "restaurant_menu", "Tabs/Menu"], ["CartTab", "shopping_bag", "Tabs/Cart"],
        ["ProfileTab", "person", "Tabs/Profile"], ["InfoTab", "info", "Tabs/Info"], ["CardTab", "qr_code_2", "Tabs/Card"],
        ["PlacesTab", "place", "Tabs/Places"], ["ScanTab", "qr_code_scanner", "Tabs/Scan"]][tab]
    readonly property bool isCart: tab === LowerPanelScript.Cart

    name: look[0]
    scale: pressed ? 0.92 : 1
    onClicked: bar.Press(tab)
    Behavior on scale { Ease {} }

    TabColours {
        tab: root.tab
        image: root.raised ? disc : icon
        label: root.labelled ? label : null
        raised: root.raised
        kelproQRColor: Theme.text
    }

    Panel { id: disc; active: root.raised; anchors.centerIn: icon; width: 48; height: 48; radius: 24 }
    Icon {
        id: icon
        icon: root.look[1]
        size: 26
        color: Theme.surface
        x: Math.round((parent.width - width) / 2)
        y: (parent.height - height) / 2 - (root.labelled ? 8 : 0)
    }
    Label {
        id: label
        active: root.labelled
        anchors { top: icon.bottom; topMargin: 3; left: parent.left; right: parent.right }
        key: root.look[2]
        font: Theme.smallFont
        align: Text.AlignHCenter
        maxLines: 1
    }
    Panel {
        name: "CartDot"
        active: root.isCart && root.bar.cartNotEmptyCircle && !badge.active
        anchors { left: icon.right; leftMargin: -4; top: icon.top }
        width: 9; height: 9; radius: 5
        color: Theme.accent
    }
    Badge {
        id: badge
        name: "CartBadge"
        active: root.isCart && root.bar.cartCounterView.isVisible
        anchors { left: icon.right; leftMargin: -10; top: icon.top; topMargin: -5 }
        text: root.bar.cartCounterView.lable
    }
}
