import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

// A card of rows.
Card {
    padding: 0
    spacing: 0
}
