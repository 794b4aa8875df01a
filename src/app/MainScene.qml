import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places
import Tiffin.Catalogue
import Tiffin.Checkout
import Tiffin.Account

// Every screen of the app, back to front, and the wires between them.
Node {
    name: "MainScene"
    anchors.fill: parent

    LocalizationSettings {}
    ModGetValue {}
    PressBackManager { fastMessage: pressAgain }

    Constaints {
        id: user
        app_id: SceneValues.pushApplicationId
        onStartUpStoryRequested: id => menuStories.OpenStorieByID(id, true)
        onBonusesLoaded: cart.fetch()
        onLanguageSwitched: menu.hub.OpenCatalog(false)
    }

    AuthScript {
        id: auth
        languageWindow: languageScreen
        phoneWindow: phoneScreen
        mainWindow: tabScreens
        lowerPanel: tabBars.styles
        settings: tabBarKind
        isTestAccount: tokenTestAccount !== ""
        tokenTestAccount: SceneValues.testAccountToken
    }

    LoadAddressesScript {}
    CryptogramGenerator { scriptAddress: SceneValues.cardScript }
    CartManager { id: cart; cartWindow: cartTab.window }

    MenuLinks { id: links; zelkCatalog: organisation.page; storieCatalog: storyMenu.page }
    Connections {
        target: storyViewer.viewer
        function onCategoryChosen(id, organisationId) { links.OpenCategoryByID(id, organisationId) }
        function onSubCategoryChosen(id, organisationId) { links.OpenSubCategoryByID(id, organisationId) }
        function onPlateChosen(id, organisationId) { links.OpenPlateByID(id, organisationId) }
    }
    MenuStories { id: menuStories; hubStrip: hubStories.strip; favouritesStrip: favouriteStories.strip; storieCatalog: storyMenu.page }
    RateOrdersManager { id: ratings; rateOrderScript: ratingSheet.script }
    Connections {
        target: menu.hub
        function onReloading() { recentOrders.script.LoadData() }
        function onCatalogueApplied() { ratings.LoadAllOrders() }
    }

    LowerPanelSetting { id: tabBarKind }
    LowerPanelSettings { id: tabBarColours; backgroundColor.targetGraphic: tabBars }
    CartMenuCounterView { id: cartCounter }
    LowerPanelScript {
        id: tabs
        settings: tabBarColours
        settingsType: tabBarKind
        cartCounterView: cartCounter
        cartScreen: cartTab
        screenLayers: [tabScreens, windows, sheets, signIn]
        profileScreen: profileScreen
        infoScreen: infoScreen
        qrScreen: loyaltyCard
        qrScanScreen: scannerScreen
        homeScreen: menu
        homeWindow: homeScreen
        onOrganisationsRequested: restaurantsScreen.list.Open()
    }

    component Layer: Node { anchors.fill: parent }

    Layer {
        id: screens
        Rectangle { anchors.fill: parent; color: Theme.page }

        // What shows together with the tab bar.
        Layer {
            id: tabScreens

            // The menu
            MenuScreen {
                id: menu
                firstBrandScreen: firstBrand
                dishWindow: dishScreen.window
                dishPanel: dishSheet.window
                halvesWindow: halvesScreen.window
                homeScreen: homeScreen
                balance: infoScreen.script.bonusesCountCatalogText
                storiesStrip: StoriesRow { id: hubStories }
                ordersStrip: RecentOrders { id: recentOrders; onOrdersRequested: ordersScreen.list.Open() }
            }
            HomeScreen { id: homeScreen }

            // Places
            RestaurantsScreen { id: restaurantsScreen }

            // The cart
            CartScreen {
                id: cartTab
                timePicker: orderTimeSheet.orderTime
                giftPicker: giftSheet.picker
                deliveryPrices: deliveryPricePopUp.prices
                onMenuRequested: tabs.PressHome()
                onOrderFormRequested: orderForm.script.OpenCreateOrder()
            }

            // Table bills
            ScannerScreen { id: scannerScreen }

            // The account
            ProfileScreen {
                id: profileScreen
                info: infoScreen.script
                onSignInRequested: auth.DeleteAccount()
                onOrdersRequested: ordersScreen.list.Open()
                onAddressesRequested: addressesScreen.list.Open()
                onCardsRequested: cardsScreen.window.Open()
                onFavouritesRequested: favourites.window.Open(profileScreen)
                onReferralRequested: referral.window.Open()
            }
            InfoScreen {
                id: infoScreen
                article: articleScreen.window
                webPage: webPageScreen.window
                notifications: notificationsScreen.window
                languageChooser: languagePopUp.chooser
                onSignInRequested: auth.DeleteAccount()
                onRestaurantsRequested: restaurantsScreen.list.Open(infoScreen)
                onReservationRequested: reservationScreen.reservation.Open()
                onFavouritesRequested: favourites.window.Open(infoScreen)
                onSupportRequested: support.show()
            }
            LoyaltyCardScreen {
                id: loyaltyCard
                hasBonusDishes: cartTab.window.hasBonusPlates
                onSignInRequested: auth.DeleteAccount()
                onBonusDishesRequested: cartTab.window.OpenBonusPlates()
            }

            // Lists of dishes that open over a tab
            FavouritesScreen { id: favourites; storiesStrip: StoriesRow { id: favouriteStories } }
            OrganisationScreen { id: organisation; delivery: menu.delivery }
        }

        TabBars { id: tabBars; bar: tabs }

        // What covers the tab bar. A window stands after those that open it.
        Layer {
            id: windows

            // The account
            ArticleScreen { id: articleScreen }
            WebPageScreen { id: webPageScreen }
            NotificationsScreen { id: notificationsScreen }
            ReferralScreen { id: referral }
            SupportScreen { id: support }
            CardsScreen { id: cardsScreen; profile: profileScreen }

            // The menu
            FirstBrandScreen { id: firstBrand; onBack: menu.delivery.BackFromBrands() }
            StoryMenuScreen { id: storyMenu }
            BonusDishesScreen { cartScreen: cartTab }
            DishScreen { id: dishScreen }

            // Places
            AddressesScreen { id: addressesScreen; profileObject: profileScreen }
            ReservationScreen { id: reservationScreen; placeSheet: reservationPlaces; timeSheet: reservationTimes }

            // Orders
            OrdersScreen { id: ordersScreen; orderPanel: orderDetails.panel }
        }

        // What slides or opens over the windows.
        Layer {
            id: sheets

            // The menu
            CategorySheet {}
            DishSheet { id: dishSheet }
            HalvesScreen { id: halvesScreen }

            // Places
            DeliverySheet { id: deliverySheet }
            MapView { id: sharedMap }
            AddressPickerScreen { map: sharedMap }
            PickUpMapScreen { map: sharedMap }
            ReservationPlaceSheet { id: reservationPlaces }
            SlotSheet { id: reservationTimes; name: "ReservationTimeSheet" }

            // The cart
            OrderTimeSheet { id: orderTimeSheet }
            GiftSheet { id: giftSheet }

            // Orders and payment
            OrderResultScreen { id: orderResult; onOrderHistoryRequested: orderID => ordersScreen.list.OpenAt(orderID) }
            OrderFormSheet { id: orderForm; cart: cartTab.window; payTypes: payTypeSheet.script; result: orderResult.window; details: orderDetails.panel; onOrderHistoryRequested: ordersScreen.list.Open() }
            PayTypeSheet { id: payTypeSheet }
            BillSheet { scanner: scannerScreen.script; result: orderResult.window; details: orderDetails.panel }
            OrderDetailsSheet { id: orderDetails }

            RatingSheet { id: ratingSheet }

            // Stories
            StoryViewerScreen { id: storyViewer }

            // Cards and the bank's page, over everything that asks for money
            NewCardScreen {}
            PaymentScreen {}
        }

        Layer {
            id: signIn
            PhoneScreen { id: phoneScreen; codeStep: codeScreen.step; registration: registration.step }
            CodeScreen { id: codeScreen; phoneScreen: phoneScreen; registration: registration.step }
            RegistrationScreen { id: registration; phoneScreen: phoneScreen; cityChooser: cityScreen.chooser }
        }
        CityScreen { id: cityScreen }
        LanguageScreen { id: languageScreen }
    }

    // Pop-ups wait here until the backdrop lifts them.
    Layer {
        MessagePopUp {}
        DeliveryPricePopUp { id: deliveryPricePopUp }
        StartUpPopUp {}
        CalendarPopUp {}
        AddressConfirmPopUp { id: addressConfirmPopUp }
        LanguagePopUp { id: languagePopUp }
    }
    Backdrop { behind: screens }
    Toast { id: pressAgain; name: "PressAgain"; key: "Shell/PressAgain" }
}
