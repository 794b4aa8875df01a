import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// The choice to pay with bonus points; `clicked` is bound to one of `toggle`'s two ways of flipping.
ListRow {
    readonly property alias toggle: toggle
    name: "BonusToggle"
    icon: "stars"
    text: toggle.spendBonusesText
    detail: toggle.maxSpendBonusesText
    chevron: false

    CartBonusesScript { id: toggle }
    RadioMark { selected: toggle.isSelected }
}
