import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The upright card of a two-column list or a strip. It is hidden until its PlateScript is filled.
DishCardBase {
    id: root
    width: 168
    height: 276
    loader: picture.loader

    DishPicture { id: picture; card: root.script; width: root.width; height: 156; radius: 16; flatBottom: true }
    RowText { id: title; x: 12; y: 166; width: root.width - 24; size: 15; lineHeight: 0.95; maxLines: 2; text: root.script.titleText }
    Caption { x: 12; y: title.y + title.height + 2; width: title.width; maxLines: 1; text: root.detail }
    DishAction { x: 8; y: root.height - 48; width: root.width - 16; dish: root.script; oldPrice: root.script.salePriceText }
}
