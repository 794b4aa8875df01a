import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The search field and what it finds.
Screen {
    id: root
    readonly property alias search: search
    name: "SearchScreen"

    SearchPlates { id: search; input: field; rows: rows; scroll: view.scroll; animator: animator }
    Animator {
        id: animator
        Clip { playsWhenShown: true; Ease { target: root; property: "opacity"; from: 0; to: 1 } }
        Clip { trigger: "Close"; onFinished: search.CloseObject(); Ease { target: root; property: "opacity"; to: 0; duration: 150 } }
    }

    IconButton { name: "Back"; x: 6; y: 14; icon: "arrow_back"; onClicked: search.Close() }
    Field {
        id: field
        name: "SearchField"
        x: 54; y: 12
        width: parent.width - x - 14
        height: 48
        rightPadding: 44
        fill: Theme.surface
        icon: "search"
        placeholderKey: "Menu/Search"
        onEdited: search.OnInputChanged()
    }
    IconButton {
        name: "ClearSearch"
        active: !!search.query
        anchors { right: field.right; rightMargin: 2; verticalCenter: field.verticalCenter }
        icon: "close"
        iconSize: 20
        color: Theme.textSecondary
        onClicked: search.OnCleanButtonClick()
    }

    ScrollView {
        id: view
        anchors { fill: parent; topMargin: 72 }
        endPadding: 16
        Column {
            x: 14
            width: parent.width - 28
            spacing: 8
            RowPool {
                id: rows
                Button {
                    id: row
                    name: "SearchRow"
                    width: parent.width
                    height: 80
                    onClicked: dish.PressSelf()

                    PlatePromptScript { id: dish; mainScript: search; loadImage: picture.loader }
                    Rectangle { anchors.fill: parent; radius: 16; color: row.pressed ? Theme.divider : Theme.surface }
                    RemotePicture { id: picture; x: 8; y: 8; width: 64; height: 64; radius: 12 }
                    Column {
                        x: 84
                        width: action.x - x - 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        RowText { width: parent.width; size: 15; maxLines: 2; text: dish.titleText }
                        Caption { visible: action.isOpen; text: dish.priceText }
                    }
                    DishAction { id: action; x: row.width - width - 12; y: 20; width: Math.max(112, implicitWidth); dish: dish }
                }
            }
        }
    }
    EmptyState {
        name: "NotFound"
        active: search.notFound
        anchors.verticalCenterOffset: -80
        icon: "search_off"
        titleKey: "Menu/NotFound"
        hintKey: "Menu/NotFoundHint"
    }
}
