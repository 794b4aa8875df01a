import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// A block of the cart's column, within the side margins, with an optional title.
Node {
    default property alias content: inside.data
    property alias titleKey: title.key
    property real margin: 16

    width: parent.width
    height: inside.y + inside.height + 12

    SectionText { id: title; active: !!key; x: 16; y: 8; width: parent.width - 32; maxLines: 1 }
    Column { id: inside; x: parent.margin; y: title.active ? title.height + 20 : 0; width: parent.width - 2 * x; spacing: 8 }
}
