import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// A dish on a screen of its own.
Screen {
    readonly property alias window: dish
    name: "DishScreen"
    color: Theme.surface

    PlateWindowScript { id: dish; details: body.details; bar: foot.bar; favoriteAnimator: favourite.animator }
    SwipeBack { id: swipeBack; scrollContent: body.scroll; onSwiped: dish.PressBack() }

    DishBody { id: body; width: parent.width; height: foot.y; pictureHeight: Math.min(340, Math.round(0.42 * parent.height)) }
    // Takes over from the title as that scrolls away.
    Node {
        width: parent.width
        height: 64
        opacity: Math.max(0, Math.min(1, (body.offset - Math.max(body.textTop - 84, 0)) / 40))
        visible: opacity > 0
        blocksPointer: opacity === 1

        Rectangle { anchors.fill: parent; color: Theme.surface }
        RowText { anchors.centerIn: parent; width: parent.width - 128; align: Text.AlignHCenter; maxLines: 1; text: body.details.plateTitle }
        Divider { anchors.bottom: parent.bottom }
    }
    IconButton { name: "Back"; x: 12; y: 12; width: 40; icon: body.look.backIcon; fill: Theme.surface; onClicked: dish.PressBack() }
    FavouriteButton { id: favourite; x: parent.width - width - 12; y: 12; marked: dish.isFavorite; onClicked: dish.ChangeFavoriteState() }
    DishFoot { id: foot; anchors.bottom: parent.bottom; onAdd: dish.AddToCart() }
    SwipeMark { swipe: swipeBack }
}
