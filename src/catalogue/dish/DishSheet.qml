import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// A dish in a sheet over the list.
Sheet {
    id: root
    readonly property alias window: dish
    // The offset over which the shade at the top fades in.
    readonly property real topBlurSenseSize: 100

    name: "DishSheet"
    fitsContent: false
    bottomOffset: foot.height

    // Outside the panel, so that it shows and hides with the sheet.
    resources: PlateSlidedPanelScript { id: dish; _expandingPanel: root.movement; details: body.details; bar: foot.bar; favoriteAnimator: favourite.animator }

    DishBody {
        id: body
        anchors.fill: parent
        pictureMargin: 16
        pictureHeight: Math.min(280, Math.round(0.35 * root.height))

        SwipeBack { id: swipeBack; scrollContent: body.scroll; onSwiped: dish.PressBack() }
    }
    Rectangle {
        width: parent.width
        height: 72
        opacity: Math.max(0, Math.min(1, body.offset / root.topBlurSenseSize))
        visible: opacity > 0
        gradient: Gradient {
            GradientStop { position: 0.65; color: Theme.surface }
            GradientStop { position: 1; color: Qt.alpha(Theme.surface, 0) }
        }
    }
    IconButton { name: "Back"; active: dish.isStacked; x: 24; y: 8; width: 40; icon: body.look.backIcon; fill: Theme.surface; onClicked: dish.PressBack() }
    FavouriteButton { id: favourite; x: close.x - width - 8; y: 8; marked: dish.isFavorite; onClicked: dish.ChangeFavoriteState() }
    IconButton { id: close; name: "CloseDish"; x: parent.width - width - 24; y: 8; width: 40; iconSize: 22; icon: "close"; fill: Theme.surface; onClicked: root.movement.Close() }
    DishFoot { id: foot; anchors.top: parent.bottom; onAdd: dish.AddToCart() }
    SwipeMark { swipe: swipeBack; visible: dish.isStacked && swipe.progress > 0 }
}
