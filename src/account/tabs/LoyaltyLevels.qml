import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

// How levels work, on made-up figures.
Card {
    name: "LoyaltyLevels"
    color: Theme.accentSoft

    LoyaltyPanelView { id: view; loyalityLevelImages: [first, second, third, fourth] }

    component Level: Icon { anchors.right: parent.right; size: 44; color: Theme.accent }

    Item {
        width: parent.width
        height: 48
        Caption { key: "QRWindow/Example" }
        TitleText { y: 18; text: view.amount }
        Level { id: first; icon: "star_border" }
        Level { id: second; icon: "star" }
        Level { id: third; icon: "workspace_premium" }
        Level { id: fourth; icon: "emoji_events" }
    }
    Rectangle {
        width: parent.width
        height: 8
        radius: 4
        color: Theme.surface
        Rectangle { width: parent.width * view.slider; height: 8; radius: 4; color: Theme.accent }
    }
}
