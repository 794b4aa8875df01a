import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

TabScreen {
    readonly property alias list: list

    name: "RestaurantsScreen"

    AllOrganisationsScript { id: list; cards: cards.rows; scrollOrgs: view.scroll; inputSearch: search }

    Header {
        id: header
        hasBack: list.hasParent
        onBack: list.Close()
        label.data: TextSetPattern { pattern: "{form1}" }
    }
    Field {
        id: search
        name: "PlaceSearch"
        x: 16
        y: header.height
        width: order.x - x - 8
        height: 48
        fill: Theme.surface
        icon: "search"
        placeholderKey: "Places/SearchByName"
        onEdited: list.Search()
    }
    IconButton {
        id: order
        name: "SortByName"
        x: parent.width - width - 16
        y: search.y
        width: 48
        icon: list.filterAZ ? "sort_by_alpha" : "sort"
        fill: list.filterAZ ? Theme.accent : Theme.surface
        color: list.filterAZ ? Theme.accentContrast : Theme.text
        onClicked: list.ChangeFilter()
    }
    ScrollView {
        id: view
        anchors { fill: parent; topMargin: search.y + search.height + 12 }
        endPadding: 16

        LongList { id: cards; x: 16; width: parent.width - 32; scroll: view.scroll; spacing: 12; RestaurantCard {} }
    }
    Spinner { active: list.loading; anchors.centerIn: parent }
    EmptyState {
        active: !list.loading && cards.rows.count === 0
        icon: search.text ? "search_off" : "storefront"
        titleKey: search.text ? "Places/NothingFound" : "Places/NoPlaces"
    }
}
