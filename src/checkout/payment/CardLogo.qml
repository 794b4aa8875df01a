import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A small card with the mark of its network: "MasterCard", "Visa", "MIR", or a plain one for any other.
Panel {
    id: root
    property string cardType
    readonly property string wordmark: cardType === "Visa" ? "VISA" : cardType === "MIR" ? "МИР" : ""
    width: 44
    height: 30
    radius: 6
    color: Theme.field

    Label {
        active: !!root.wordmark
        anchors.centerIn: parent
        text: root.wordmark
        font: Qt.font({ family: Theme.smallFont.family, pixelSize: 12, weight: Font.Bold })
        color: root.cardType === "MIR" ? Theme.success : Theme.text
    }
    Row {
        visible: root.cardType === "MasterCard"
        anchors.centerIn: parent
        spacing: -6
        Rectangle { width: 16; height: 16; radius: 8; color: Theme.accent }
        Rectangle { width: 16; height: 16; radius: 8; color: Theme.accent; opacity: 0.5 }
    }
    Icon { active: !root.wordmark && root.cardType !== "MasterCard"; anchors.centerIn: parent; icon: "credit_card"; size: 20; color: Theme.textSecondary }
}
