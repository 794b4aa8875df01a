import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The wide card of a one-line list. It is hidden until its PlateScript is filled.
DishCardBase {
    id: root
    width: 347
    height: 132
    loader: picture.loader

    DishPicture { id: picture; card: root.script; x: 8; y: 8; width: 116; height: 116; radius: 12; showsWords: false }
    RowText { id: title; x: 136; y: 14; width: root.width - x - 12; maxLines: 2; text: root.script.titleText }
    Caption { x: title.x; y: title.y + title.height + 2; width: title.width; maxLines: 1; text: root.detail }
    DishAction { x: title.x; y: root.height - 48; width: root.width - x - 8; dish: root.script; oldPrice: root.script.salePriceText }
}
