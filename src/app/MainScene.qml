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
        onBonusesLoaded: cart.fetch()
        onLanguageSwitched: menu.hub.OpenCatalog(false)
    }

    AuthScript {
        id: auth
        languageWindow: languageScreen
        mainWindow: tabScreens
        lowerPanel: tabBars.styles
        settings: tabBarKind
        isTestAccount: tokenTestAccount !== ""
        tokenTestAccount: SceneValues.testAccountToken
    }

    LoadAddressesScript {}
    CartManager { id: cart; cartWindow: cartTab.window }

    LowerPanelSetting { id: tabBarKind }
    LowerPanelSettings { id: tabBarColours; backgroundColor.targetGraphic: tabBars }
    CartMenuCounterView { id: cartCounter }
    LowerPanelScript {
        id: tabs
        settings: tabBarColours
        settingsType: tabBarKind
        cartCounterView: cartCounter
        cartScreen: cartTab
        screenLayers: [tabScreens, windows, sheets]
        homeScreen: menu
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
            }

            // The cart
            CartScreen {
                id: cartTab
                timePicker: orderTimeSheet.orderTime
                giftPicker: giftSheet.picker
                deliveryPrices: deliveryPricePopUp.prices
                onMenuRequested: tabs.PressHome()
            }

            // The account
        }

        TabBars { id: tabBars; bar: tabs }

        // What covers the tab bar. A window stands after those that open it.
        Layer {
            id: windows

            // The account

            // The menu
            FirstBrandScreen { id: firstBrand; onBack: menu.delivery.BackFromBrands() }
            DishScreen { id: dishScreen }

            // Orders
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

            // The cart
            OrderTimeSheet { id: orderTimeSheet }
            GiftSheet { id: giftSheet }

            // Orders and payment

            // Stories and web pages
        }

        // Sign-in
        CityScreen { id: cityScreen }
        LanguageScreen { id: languageScreen }
    }

    // Pop-ups wait here until the backdrop lifts them.
    Layer {
        MessagePopUp {}
        DeliveryPricePopUp { id: deliveryPricePopUp }
        AddressConfirmPopUp { id: addressConfirmPopUp }
        LanguagePopUp { id: languagePopUp }
    }
    Backdrop { behind: screens }
    Toast { id: pressAgain; name: "PressAgain"; key: "Shell/PressAgain" }
}
