import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// The menu tab: the delivery header over the list, its sub-categories and the search.
TabScreen {
    id: root
    // The sub-brand chooser, or what makes it.
    required property Item firstBrandScreen
    property alias dishWindow: hub.plateWindow
    property alias dishPanel: hub.plateSliderPanel
    property alias halvesWindow: hub.pizzaPartWindow
    property alias homeScreen: hub.homeWindowScreen
    readonly property alias hub: hub
    readonly property alias delivery: delivery
    // Places above the categories, for strips as wide as the screen that bring their own gaps.
    property alias storiesStrip: stories.data
    property alias ordersStrip: orders.data
    // The bonus balance; without one there is no pill for it.
    property string balance
    readonly property bool isListed: hub.state === MainMenuScript.Listed

    name: "MenuScreen"

    CatalogWindowSettings { id: settings }
    MainMenuScript {
        id: hub
        settings: settings
        categories: page.tracker
        subCategories: subCategories.levels
        searchPlates: searchScreen.search
        organisationButtons: organisations.rows
    }
    HubDelivery { id: delivery; hub: hub; brandsStartup: root.firstBrandScreen; brandsScreen: root.firstBrandScreen }

    Node {
        id: glow
        width: parent.width
        height: 200
        opacity: 1 - page.view.offset / upperPanel.disactivateTreshold
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.accentSoft }
                GradientStop { position: 1; color: Theme.page }
            }
        }
    }

    Node {
        id: header
        width: parent.width
        height: 68

        IconButton { name: "Back"; active: hub.leadsHome; x: 4; y: 14; icon: "arrow_back"; onClicked: hub.Close() }
        DeliveryHeader { id: choice; x: hub.leadsHome ? 52 : 14; y: 10; width: Math.min(parent.width - 62, bonuses.x - 4) - x; pivot: Qt.point(0, 0.5); delivery: delivery }
        Panel {
            id: bonuses
            name: "MenuBalance"
            x: parent.width - width - 14; y: 20
            width: root.balance ? amount.width + 42 : 0
            height: 32
            visible: !!root.balance && opacity > 0
            opacity: 1 - searchButton.opacity
            RowText { id: amount; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 14; text: root.balance }
            Icon { x: parent.width - 26; y: 7; size: 18; icon: "stars"; color: Theme.accent }
        }
        // Takes over from the search field once that is out of sight.
        IconButton {
            id: searchButton
            name: "SearchButton"
            x: parent.width - 58; y: 14
            icon: "search"
            fill: Theme.surface
            visible: opacity > 0
            opacity: root.isListed && (page.view.offset > 48 || subCategories.active) ? 1 : 0
            Behavior on opacity { Ease {} }
            onClicked: hub.OpenSearchPlates()
        }
    }

    CategoryList {
        id: page
        anchors { fill: parent; topMargin: header.height }
        active: !subCategories.active
        isLive: root.isListed
        isOneLine: hub.isOneLine

        Node {
            active: root.isListed
            width: parent.width
            height: 64

            Button {
                name: "Search"
                x: 14; y: 4
                width: parent.width - 84
                height: 48
                opacity: pressed ? 0.7 : 1
                onClicked: hub.OpenSearchPlates()

                Rectangle { anchors.fill: parent; radius: 16; color: Theme.surface }
                Icon { x: 14; y: 13; size: 22; icon: "search"; color: Theme.textSecondary }
                BodyText { active: !query.text; x: 46; y: 15; key: "Menu/Search"; color: Theme.textSecondary }
                BodyText { id: query; x: 46; y: 15; width: parent.width - 62; maxLines: 1; text: searchScreen.search.query }
            }
            IconButton {
                name: "ListForm"
                x: parent.width - 62; y: 4
                width: 48
                icon: hub.isOneLine ? "view_agenda" : "grid_view"
                iconSize: 22
                onClicked: hub.ChangeViewCatalog()
                Rectangle { z: -1; anchors.fill: parent; radius: 16; color: Theme.surface }
            }
        }
        Node {
            active: root.isListed && hub.hasStories
            width: parent.width
            // As the strip of orders does, when it goes while the menu is off screen.
            height: active ? stories.height : 0
            Column { id: stories; width: parent.width }
        }
        Column { id: orders; width: parent.width }
        ScrollView {
            id: kitchens
            active: root.isListed && organisations.rows.count > 0
            width: parent.width
            height: 112
            horizontal: true
            endPadding: 14

            Row {
                x: 14
                LongList {
                    id: organisations
                    horizontal: true
                    scroll: kitchens.scroll
                    spacing: 10
                    Button {
                        width: 109
                        height: 104
                        opacity: pressed ? 0.7 : 1
                        onClicked: organisation.PressSelf()

                        ZelkOrgButton { id: organisation; mainMenu: hub; image: logo.loader }
                        Rectangle { anchors.fill: parent; radius: 16; color: Theme.surface }
                        RemotePicture { id: logo; width: parent.width; height: 72; radius: 16; flatBottom: true }
                        RowText { x: 6; y: 80; width: parent.width - 12; size: 13; align: Text.AlignHCenter; maxLines: 1; text: organisation.title }
                    }
                }
            }
        }
    }
    SubCategoryView { id: subCategories; anchors { fill: parent; topMargin: header.height } isOneLine: hub.isOneLine }

    Node {
        CosmeticUpperPanel {
            id: upperPanel
            upperPanel: choice
            content: page.view.content
            backgroundPanel: glow
            disactivateTreshold: 60
            scaledownHeight: 60
            minSize: 1.02
        }
    }

    Spinner { active: hub.state === MainMenuScript.Loading; anchors.centerIn: parent }
    EmptyState { active: hub.state === MainMenuScript.Empty; icon: "restaurant_menu"; titleKey: "Menu/Empty"; hintKey: "Menu/EmptyHint" }
    EmptyState {
        name: "MenuFailed"
        active: hub.state === MainMenuScript.Failed && !subCategories.active
        icon: "cloud_off"
        titleKey: "Menu/Failed"
        ActionButton { kind: ActionButton.Secondary; key: "Menu/Retry"; onClicked: hub.reload() }
    }

    SearchScreen { id: searchScreen }
}
