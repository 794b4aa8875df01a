import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The marked dishes. While there are none, the menu's stories offer somewhere to start.
TabScreen {
    id: root
    readonly property alias window: favourites
    property alias storiesStrip: stories.data
    readonly property bool isEmpty: favourites.state === FavoritePlatesWindow.Empty
    name: "FavouritesScreen"

    FavoritePlatesWindow { id: favourites; list: grid.list }

    Header { id: header; titleKey: "Profile/Favourites"; onBack: favourites.Close() }
    ScrollView {
        id: view
        active: favourites.state === FavoritePlatesWindow.Listed
        anchors { fill: parent; topMargin: header.height }
        DishGrid { id: grid; y: 4; scroll: view.scroll }
    }
    Node {
        active: root.isEmpty
        anchors.fill: view

        Column { id: stories; width: parent.width }
        Node {
            anchors { fill: parent; topMargin: stories.height; bottomMargin: header.height }
            EmptyState { name: "NoFavourites"; icon: "favorite_border"; titleKey: "Favourites/Empty"; hintKey: "Favourites/EmptyHint" }
        }
    }
    EmptyState {
        name: "FavouritesFailed"
        active: favourites.state === FavoritePlatesWindow.Failed
        icon: "cloud_off"
        titleKey: "Favourites/Failed"
        hintKey: "Errors/CheckAndRetry"
        words: favourites.refusal
        ActionButton { kind: ActionButton.Secondary; key: "Menu/Retry"; onClicked: favourites.LoadData() }
    }
    Spinner { active: favourites.state === FavoritePlatesWindow.Loading; anchors.centerIn: parent }
}
