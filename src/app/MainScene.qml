import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places
import Tiffin.Catalogue
import Tiffin.Checkout
import Tiffin.Account

// Every screen of the app, back to front, and the wires between them. A screen in an OnDemand is made when it is
// first used; what must run from the start stands outside them.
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
        phoneWindow: phoneEntry
        mainWindow: tabScreens
        lowerPanel: tabBars.styles
        settings: tabBarKind
        isTestAccount: tokenTestAccount !== ""
        tokenTestAccount: SceneValues.testAccountToken
    }

    LoadAddressesScript {}
    CryptogramGenerator { scriptAddress: SceneValues.cardScript }
    CartManager { id: cart; cartWindow: cartTab }
    // Asks the server at start whether it has something to say.
    StartupPopUpScript { id: startUp; popUpObject: startUpPopUp; version: SceneValues.version }
    BonusBalance { id: bonusBalance }

    MenuLinks { id: links; zelkCatalog: organisation; storieCatalog: storyMenu }
    MenuStories { id: menuStories; hubStrip: hubStories.strip; favouritesStrip: favourites; storieCatalog: storyMenu }
    RateOrdersManager { id: ratings; rateOrderScript: ratingSheet }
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
        onOrganisationsRequested: restaurantsScreen.made().list.Open()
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
                dishWindow: dishScreen
                dishPanel: dishSheet
                halvesWindow: halvesScreen
                homeScreen: homeScreen
                balance: bonusBalance.text
                storiesStrip: StoriesRow { id: hubStories }
                ordersStrip: RecentOrders { id: recentOrders; onOrdersRequested: ordersScreen.made().list.Open() }
            }
            OnDemand { id: homeScreen; HomeScreen {} }

            // Places
            OnDemand { id: restaurantsScreen; RestaurantsScreen {} }

            // The cart
            OnDemand {
                id: cartTab
                whenIdle: true
                CartScreen {
                    timePicker: orderTimeSheet
                    giftPicker: giftSheet
                    deliveryPrices: deliveryPricePopUp
                    onMenuRequested: tabs.PressHome()
                    onOrderFormRequested: orderForm.made().script.OpenCreateOrder()
                }
            }

            // Table bills
            // A bill that the scanner finds opens in the bill's sheet.
            OnDemand { id: scannerScreen; alongWith: [billSheet]; ScannerScreen {} }

            // The account
            OnDemand {
                id: profileScreen
                ProfileScreen {
                    balance: bonusBalance
                    onSignInRequested: auth.DeleteAccount()
                    onOrdersRequested: ordersScreen.made().list.Open()
                    onAddressesRequested: addressesScreen.made().list.Open()
                    onCardsRequested: cardsScreen.made().window.Open()
                    onFavouritesRequested: favourites.made().window.Open(profileScreen.made())
                    onReferralRequested: referral.made().window.Open()
                    onDeliveryArticleRequested: infoScreen.made().script.OpenDeliveryArticle(profileScreen.made())
                    onPolicyArticleRequested: infoScreen.made().script.OpenPolicyArticle(profileScreen.made())
                }
            }
            OnDemand {
                id: infoScreen
                InfoScreen {
                    article: articleScreen
                    webPage: webPageScreen
                    notifications: notificationsScreen
                    languageChooser: languagePopUp
                    onSignInRequested: auth.DeleteAccount()
                    onRestaurantsRequested: restaurantsScreen.made().list.Open(infoScreen.made())
                    onReservationRequested: reservationScreen.made().reservation.Open()
                    onFavouritesRequested: favourites.made().window.Open(infoScreen.made())
                    onSupportRequested: support.made().show()
                }
            }
            OnDemand {
                id: loyaltyCard
                LoyaltyCardScreen {
                    hasBonusDishes: cart.hasBonusPlates
                    onSignInRequested: auth.DeleteAccount()
                    onBonusDishesRequested: cartTab.made().window.OpenBonusPlates()
                }
            }

            // Lists of dishes that open over a tab
            OnDemand { id: favourites; FavouritesScreen { storiesStrip: StoriesRow {} } }
            OnDemand { id: organisation; OrganisationScreen { delivery: menu.delivery } }
        }

        TabBars { id: tabBars; bar: tabs }

        // What covers the tab bar. A window stands after those that open it.
        Layer {
            id: windows

            // The account
            OnDemand { id: articleScreen; ArticleScreen {} }
            OnDemand { id: webPageScreen; WebPageScreen {} }
            OnDemand { id: notificationsScreen; NotificationsScreen {} }
            OnDemand { id: referral; ReferralScreen {} }
            OnDemand { id: support; SupportScreen {} }
            OnDemand { id: cardsScreen; CardsScreen { profile: profileScreen } }

            // The menu
            OnDemand { id: firstBrand; FirstBrandScreen { onBack: menu.delivery.BackFromBrands() } }
            OnDemand {
                id: storyMenu
                StoryMenuScreen {
                    id: storyMenuScreen
                    Connections {
                        target: storyMenuScreen.page
                        function onPlayRequested(id) { menuStories.OpenStorieByID(id, false) }
                    }
                }
            }
            OnDemand { BonusDishesScreen { cartScreen: cartTab } }
            OnDemand { id: dishScreen; DishScreen {} }

            // Places
            OnDemand { id: addressesScreen; AddressesScreen { profileObject: profileScreen } }
            OnDemand {
                id: reservationScreen
                ReservationScreen { placeSheet: reservationPlaces; timeSheet: reservationTimes }
            }

            // Orders
            OnDemand { id: ordersScreen; OrdersScreen { orderPanel: orderDetails.made().panel } }
        }

        // What slides or opens over the windows.
        Layer {
            id: sheets

            // The menu
            OnDemand { CategorySheet {} }
            OnDemand { id: dishSheet; DishSheet {} }
            OnDemand { id: halvesScreen; HalvesScreen {} }

            // Places
            OnDemand { id: deliverySheet; DeliverySheet {} }
            OnDemand { id: sharedMap; MapView {} }
            OnDemand { AddressPickerScreen { map: sharedMap.made() } }
            OnDemand { PickUpMapScreen { map: sharedMap.made() } }
            OnDemand { id: reservationPlaces; ReservationPlaceSheet {} }
            OnDemand { id: reservationTimes; SlotSheet { name: "ReservationTimeSheet" } }

            // The cart
            OnDemand { id: orderTimeSheet; OrderTimeSheet {} }
            OnDemand { id: giftSheet; GiftSheet {} }

            // Orders and payment
            OnDemand {
                id: orderResult
                OrderResultScreen { onOrderHistoryRequested: orderID => ordersScreen.made().list.OpenAt(orderID) }
            }
            OnDemand {
                id: orderForm
                whenIdle: true
                OrderFormSheet {
                    cart: cartTab.made().window
                    payTypes: payTypeSheet
                    result: orderResult
                    details: orderDetails
                    onOrderHistoryRequested: ordersScreen.made().list.Open()
                }
            }
            OnDemand { id: payTypeSheet; PayTypeSheet {} }
            OnDemand {
                id: billSheet
                BillSheet { scanner: scannerScreen.made().script; result: orderResult.made().window; details: orderDetails.made().panel }
            }
            OnDemand { id: orderDetails; OrderDetailsSheet {} }

            OnDemand { id: ratingSheet; RatingSheet {} }

            // Stories
            OnDemand {
                id: storyViewer
                StoryViewerScreen {
                    id: storyViewerScreen
                    Connections {
                        target: storyViewerScreen.viewer
                        function onCategoryChosen(id, organisationId) { links.OpenCategoryByID(id, organisationId) }
                        function onSubCategoryChosen(id, organisationId) { links.OpenSubCategoryByID(id, organisationId) }
                        function onPlateChosen(id, organisationId) { links.OpenPlateByID(id, organisationId) }
                    }
                }
            }

            // Cards and the bank's page, over everything that asks for money
            OnDemand { NewCardScreen {} }
            OnDemand { PaymentScreen {} }
        }

        Layer {
            id: signIn
            OnDemand { id: phoneEntry; PhoneScreen { codeStep: codeEntry; registration: registrationForm } }
            OnDemand { id: codeEntry; CodeScreen { phoneScreen: phoneEntry; registration: registrationForm } }
            OnDemand { id: registrationForm; RegistrationScreen { phoneScreen: phoneEntry; cityChooser: cityScreen } }
        }
        OnDemand { id: cityScreen; CityScreen {} }
        OnDemand { id: languageScreen; LanguageScreen {} }
    }

    // Pop-ups wait here until the backdrop lifts them.
    Layer {
        OnDemand { MessagePopUp {} }
        OnDemand { id: deliveryPricePopUp; DeliveryPricePopUp {} }
        OnDemand { id: startUpPopUp; StartUpPopUp { script: startUp } }
        OnDemand { CalendarPopUp {} }
        OnDemand { id: addressConfirmPopUp; AddressConfirmPopUp {} }
        OnDemand { id: languagePopUp; LanguagePopUp {} }
    }
    Backdrop { behind: screens }
    Toast { id: pressAgain; name: "PressAgain"; key: "Shell/PressAgain" }
}
