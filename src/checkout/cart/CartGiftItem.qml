import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

// A gift with its picture.
Node {
    property real size: 56
    width: parent.width
    height: size

    CartGiftRow { id: gift; loadImage: picture.loader }
    RemotePicture { id: picture; width: parent.size; height: width; radius: width / 4 }
    Column {
        x: picture.width + 12
        width: parent.width - x
        anchors.verticalCenter: parent.verticalCenter

        Caption { key: "Cart/Gift"; color: Theme.success }
        RowText { width: parent.width; text: gift.nameText; size: picture.width < 56 ? 14 : 16; maxLines: 1 }
    }
}
