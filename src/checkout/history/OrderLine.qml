import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// A dish of an order or a bill.
Node {
    width: parent.width
    height: Math.max(56, texts.height)

    OrderPlate { id: plate }
    RemotePicture { width: 56; height: 56; radius: 12; url: plate.pictureUrl }
    Column {
        id: texts
        x: 68
        width: price.x - x - 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        BodyText { width: parent.width; maxLines: 2; text: plate.titleText }
        Caption { active: !!text; width: parent.width; maxLines: 1; text: plate.massText }
    }
    RowText { id: price; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 15; text: plate.priceText }
}
