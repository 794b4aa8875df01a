/*
 * Follows the choice of where an order goes, through the sheet, the map, the header, sign-up and
 * sign-out. The choice lives in DeliveryChoice and the places in LoadAddressesScript, both outside
 * any screen, and the tests compare them with the header's text and with what SaveLastAddress.php
 * was sent. Places must have loaded before a position can be taken from them, so the app is
 * started first. Answers are edited or held to fix what is known at the moment of choosing.
 */
#include "checkout/cart/cart_manager.h"
#include "engine/text/localisation.h"
#include "engine/widgets/label.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/tab_bar.h"
#include "journeys/sign_in_steps.h"
#include "places/address/saved_addresses.h"
#include "places/choice/address_confirmation.h"
#include "places/choice/city_chooser.h"
#include "places/choice/place_list.h"
#include "places/choice/places_data.h"
#include "places/map/map_facade.h"
#include "places/places_app.h"

using testing::IsEmpty;

namespace {

TileMap& theMap()
{
    return *GoogleMapsManager::instance()->map;
}

// The index is a place's position in the loaded list, not its id: index 0 is the place saved as 1.
// The list must have been loaded, as the optional is read without a check.
GeoPoint positionOfPlace(int index)
{
    const organisationsResponceArr place = LoadAddressesScript::instance()->dataOrganisations->data.value(index);
    return {place.lattitude, place.longitude};
}

// Stands a short way off, not on the spot, so that there is a distance to show. 0.0004 of a degree
// is about 44 m north and, at Moscow's latitude, about 25 m east, together some 51 m. In Almaty
// the step east is about 32 m, which makes some 55 m.
void standNear(App& app, GeoPoint place)
{
    app.location.position = {place.latitude + 0.0004, place.longitude + 0.0004};
}

} // namespace

TEST(DeliverySheet, ASavedAddressBecomesTheChoice)
{
    App app(customerOf("bistro"));
    app.start();
    openDeliveryList(app, "DeliveryTab");
    app.tap("OrderHere");
    // Ordering with no row marked does nothing, and the sheet stays open.
    ASSERT_TRUE(app.showsScreen("DeliverySheet")) << "nothing is marked yet";
    app.tap("Лесная улица, 34");
    app.screenshot("delivery-sheet-bistro");
    app.tap("OrderHere");
    EXPECT_EQ(lastRequest(app, "SaveLastAddress.php").field("LastAddressID"), "2");
    EXPECT_EQ(app.textOf("DeliveryAddress"), "Лесная улица, 34");
    EXPECT_EQ(PressBackManager::entryCount(), 0);

    // The address chosen before, which the account named, now goes alone.
    AddressesList::instance()->Open();
    app.settle();
    const QList<AddressTemplate*> rows = AddressesList::instance()->rows->rows<AddressTemplate>();
    ASSERT_EQ(rows.size(), 2);
    ASSERT_EQ(rows[0]->addressText.value(), "Цветочная улица, 5");
    // Both rows have a button of this name, so it is taken from the row meant.
    app.tap(rows[0]->node()->findChild<Node*>("DeleteAddress"));
    app.tap("Да");
    EXPECT_EQ(lastRequest(app, "DeleteUserAddress.php").field("AddressID"), "1");
    // The address just deleted was not the chosen one, so the choice stands.
    EXPECT_TRUE(DeliveryChoice::hasType());

    // Deleted before the next user record has come, it still takes the choice with it.
    app.tap("DeleteAddress");
    app.tap("Да");
    EXPECT_EQ(lastRequest(app, "DeleteUserAddress.php").field("AddressID"), "2");
    EXPECT_FALSE(DeliveryChoice::hasType());
}

TEST(DeliverySheet, TheCityButtonsTakeTheBrandsColours)
{
    Launch launch = customerOf("cafe");
    launch.editBrand = [](BrandFolder& brand) {
        withSetting("hasHomeScreen", false)(brand);
        const std::pair<const char*, const char*> colours[] = {{"chooseCitySelectedColor", "#204060"},
                                                               {"phone_inputBackColor", "#604020"},
                                                               {"SelectCityPanel_color", "#80C0FF"},
                                                               {"authColorPrimary", "#FFE0C0"}};
        // Put ahead of the brand's own entries, so that these colours are met first.
        for (const auto& [keyword, colour] : colours)
            brand.settings.settingsColors.prepend({{keyword}, QColor(colour)});
    };
    App app(launch);
    app.start();
    app.tap("DeliveryHeader");
    app.tap("Астана");
    // One picture serves both cities, so they are compared in the same state.
    const QImage shown = app.grab();
    const auto looksOf = [&](const QString& city) {
        const auto* name = qobject_cast<Label*>(app.find(city));
        const QQuickItem* button = name->parentItem();
        // The button is sampled at six tenths of its width and half its height, beside the name
        // and not on it. The name's own colour is read from the label, as the edges of letters are
        // blended on the screen.
        const QPoint beside = button->mapToScene({button->width() * 0.6, button->height() / 2}).toPoint();
        return std::pair(shown.pixelColor(beside).name(), name->color().name());
    };
    // QColor writes its names in lower case, hence #80c0ff for the #80C0FF set above.
    EXPECT_EQ(looksOf("Астана"), std::pair(QString("#204060"), QString("#80c0ff")));
    EXPECT_EQ(looksOf("Алматы"), std::pair(QString("#604020"), QString("#ffe0c0")));
}

TEST(DeliverySheet, TheCityAndTheBrandComeBeforeThePlaces)
{
    App app(customerOf("cafe"));
    app.start();
    app.tap("DeliveryHeader");
    app.tap("Астана");
    EXPECT_EQ(app.find("DeliverySheet")->componentInChildren<ChooseCityScript>()->SelectedID(), 2);
    app.screenshot("delivery-sheet-city");
    app.tap("Готово");
    app.tap("PickUpTab");
    app.screenshot("delivery-sheet-brands");
    app.tap("BrandTile");
    // Choosing a brand's tile narrows the list to that brand's places.
    EXPECT_FALSE(app.shows("Кофейня у театра"));
    app.tap("Пекарня в парке");
    app.screenshot("delivery-sheet-cafe");
    // Going to the other tab and back drops the mark on Пекарня в парке, so it has to be tapped
    // again before the order button works.
    app.tap("DeliveryTab");
    app.tap("BrandTile");
    app.screenshot("delivery-sheet-empty");
    app.tap("PickUpTab");
    app.tap("BrandTile");
    app.tap("OrderHere");
    ASSERT_TRUE(app.showsScreen("DeliverySheet")) << "a tab starts again with nothing marked";
    app.tap("Пекарня в парке");
    app.tap("OrderHere");
    EXPECT_EQ(DeliveryChoice::organisationId(), 3);
}

TEST(DeliverySheet, TheMarkFollowsItsPlaceWhenAPositionReordersTheRows)
{
    App app(customerOf("bistro"));
    app.start();
    openDeliveryList(app, "PickUpTab");
    app.tap("Бистро у театра");
    standNear(app, positionOfPlace(2));
    LoadAddressesScript& places = *LoadAddressesScript::instance();
    // The same places are handed over again as a copy. Only the customer's position has changed,
    // so a new order of rows can come from nothing else.
    places.SetDataOrganisations(organisationsResponce(*places.dataOrganisations));
    app.wait(2);

    const auto rowOf = [&](const QString& text) { return app.find(text)->componentInParents<ElementScript>(); };
    EXPECT_EQ(rowOf("Бистро в парке")->node()->siblingIndex(), 0);
    EXPECT_TRUE(rowOf("Бистро у театра")->isSelected());
    app.tap("OrderHere");
    // The mark must belong to the place and not to the row number, or the reordered list would
    // give a different organisation.
    EXPECT_EQ(DeliveryChoice::organisationId(), 2);
}

TEST(DeliverySheet, TheNextCustomerNeverSeesTheAddressesOfTheLast)
{
    App app(customerOf("bistro"));
    app.start();
    app.backEnd.hold("GetUserAddresses.php");
    // Leaves a request for the first customer's addresses waiting, to be answered after the
    // account is gone.
    LoadAddressesScript::instance()->ReloadDeliveryData();
    app.settle();
    // Without a delivery chosen at this point the checks after the deletion would prove nothing.
    ASSERT_EQ(DeliveryChoice::type(), DeliveryChoice::Delivery);
    AuthScript::instance()->DeleteAccount();
    EXPECT_NE(DeliveryChoice::type(), DeliveryChoice::Delivery) << "nor a delivery to one of them";
    EXPECT_EQ(DeliveryChoice::addressId(), 0);
    EXPECT_EQ(DeliveryChoice::addressName(), "");
    app.backEnd.release("GetUserAddresses.php");
    app.settle();
    // The late answer belongs to the customer before, so it must be dropped. The list stays unset,
    // not merely empty.
    EXPECT_FALSE(LoadAddressesScript::instance()->dataDeliveries);

    AuthScript::instance()->OpenMainWindow();
    app.settle();
    openDeliveryList(app, "DeliveryTab");
    EXPECT_TRUE(app.shows("Адресов пока нет"));
    app.tap("Добавить");
    EXPECT_FALSE(app.showsScreen("AddressPickerScreen")) << "a guest is sent to sign in";
    EXPECT_FALSE(app.showsScreen("MenuScreen"));
}

TEST(PlacesData, AreAskedForOnceAtATimeAndAgainWhileTheListIsEmpty)
{
    const struct {
        const char* path;
        void (LoadAddressesScript::*load)();
        /// The answer at the start, after which the list counts as empty.
        QByteArray first;
        // Says whether a list has been received at all, which is also true of an empty one.
        bool (*isHeld)(const LoadAddressesScript&);
    } lists[] = {
        {"GetOrganisations.php", &LoadAddressesScript::LoadData, R"({"data": []})",
         [](const LoadAddressesScript& places) { return places.dataOrganisations.has_value(); }},
        // An unreadable list of addresses is an empty one, so that the sheet says there are none.
        {"GetUserAddresses.php", &LoadAddressesScript::LoadDeliveryData, "<html>",
         [](const LoadAddressesScript& places) { return places.dataDeliveries.has_value(); }},
    };
    for (const auto& [path, load, first, isHeld] : lists) {
        SCOPED_TRACE(path);
        App app(customerOf("bistro"));
        // Only the answer to the load at the start is replaced. The usual one is restored before
        // the list is asked for again.
        app.backEnd.replace(path, first);
        app.start();
        LoadAddressesScript& places = *LoadAddressesScript::instance();
        EXPECT_TRUE(isHeld(places));
        app.backEnd.restore(path);
        app.backEnd.forgetRequests();

        app.backEnd.hold(path);
        (places.*load)();
        (places.*load)();
        app.settle();
        // Two calls while the answer is held make one request. That there is one at all shows that
        // an empty list is asked for again.
        EXPECT_EQ(app.backEnd.requests(path).size(), 1);
        app.backEnd.release(path);
        app.settle();
        (places.*load)();
        app.settle();
        // The third call finds a list with entries and sends nothing, so the count stays at 1.
        EXPECT_EQ(app.backEnd.requests(path).size(), 1) << "the list is held";
    }
}

TEST(PickUpMap, TheNearestPlaceComesFirstAndCardsLinesAndMarkersAllChoose)
{
    for (const QString brand : {"bistro", "cafe"}) {
        App app(customerOf(brand));
        app.start();
        // Index 1 is the place by the theatre, so its card has to come first on the map.
        standNear(app, positionOfPlace(1));
        openDeliveryList(app, "PickUpTab");
        app.tap("На карте");
        app.screenshot("pick-up-map-" + brand);
        EXPECT_TRUE(app.sees("у театра"));
        // The same step in degrees gives about 55 m for the cafe and 51 m for the bistro, which
        // round to 0.06 and 0.05 km.
        EXPECT_TRUE(app.sees(brand == "cafe" ? "0.06 км" : "0.05 км"));
        // One marker is the customer's, which leaves three places for the cafe and four for the
        // bistro.
        EXPECT_EQ(theMap().markers().size(), brand == "cafe" ? 4 : 5) << "the brand's places and the customer";

        const QPointF centre = theMap().boundingRect().center();
        // Waits before it measures, so the camera can finish moving. Less than 3 pixels off,
        // across and down together, counts as the centre.
        const auto isAtCentre = [&](int place) {
            app.wait(2);
            return (theMap().pointOf(positionOfPlace(place)) - centre).manhattanLength() < 3;
        };
        // The brands' places lie differently, so the card after the nearest is index 0 for the
        // cafe and index 2 for the bistro.
        const int secondNearest = brand == "cafe" ? 0 : 2;
        app.drag({320, 650}, {80, 650});
        EXPECT_TRUE(isAtCentre(secondNearest));
        EXPECT_EQ(theMap().zoom(), 19);
        app.tap("PlaceLine");
        EXPECT_TRUE(isAtCentre(3)) << "the last line is the farthest place";

        // Puts the first place in the middle of a wider view, so its marker can be tapped without
        // looking up where it is drawn.
        GoogleMapsManager::instance()->MoveCamera(positionOfPlace(0), 15);
        app.settle();
        app.screenshot("pick-up-map-far-" + brand);
        // The tap goes 20 above the centre, because the marker's picture stands above the point it
        // marks.
        app.tapAt(centre - QPointF(0, 20));
        EXPECT_TRUE(app.sees("на Садовой"));
        app.tap("OrderHere");

        EXPECT_EQ(DeliveryChoice::type(), DeliveryChoice::PickUp);
        EXPECT_EQ(lastRequest(app, "SaveLastAddress.php").field("LastAddressOrgID"), "1");
        // Only the end is compared, as the two brands begin the name differently.
        EXPECT_TRUE(app.textOf("DeliveryAddress").endsWith("на Садовой"));
        EXPECT_TRUE(app.sees("Маргарита"));
        EXPECT_EQ(PressBackManager::entryCount(), 0);
    }
}

TEST(PickUpMap, WritesDistancesInTheChosenLanguage)
{
    App app(customerOf("cafe"));
    // Set before the start, so the first screens are already in English.
    app.preferences().set("Language", "English");
    app.start();
    standNear(app, positionOfPlace(1));
    openDeliveryList(app, "PickUpTab");
    app.tap("On the map");
    app.screenshot("pick-up-map-english");
    EXPECT_TRUE(app.sees("0.06 km"));
}

TEST(PickUpMap, WithoutPlacesOrAPositionItIsEmptyAndBackReturnsToTheSheet)
{
    App app(customerOf("shop"));
    app.backEnd.replace("GetOrganisations.php", "{}");
    app.start();
    app.tap("DeliveryHeader");
    app.screenshot("delivery-sheet-shop");
    EXPECT_FALSE(app.shows("DeliveryTab")) << "the shop only hands orders over";
    app.tap("На карте");
    app.wait(2);
    app.tap("OrderHere");
    app.screenshot("pick-up-map-empty");
    // No position was set, so the customer has no marker either.
    EXPECT_THAT(theMap().markers(), IsEmpty());
    // With no place to choose, the order button must not save anything.
    EXPECT_THAT(app.backEnd.requests("SaveLastAddress.php"), IsEmpty());

    app.back();
    EXPECT_TRUE(app.sees("На карте"));
    app.back();
    EXPECT_TRUE(app.sees("Маргарита"));
}

TEST(AddressConfirmation, IsAskedUntilConfirmedAndForgottenByABrandThatDoesNotAsk)
{
    App app(customerOf("cafe"));
    app.start();
    AdressConfirmScript& confirmation = *AdressConfirmScript::instance();
    int orders = 0;
    // Stands in for placing an order: the counter goes up only when the confirmation lets the
    // action through.
    const auto order = [&](const QString& preorder) {
        confirmation.confirmIfNeeded("Доставка", "Лесная улица, 34", preorder, [&] { ++orders; });
        app.settle();
    };

    order("Завтра в 12:30");
    app.screenshot("address-confirmation");
    // Going back refuses, so the action isn't run and the next order asks again.
    app.back();
    order({});
    EXPECT_FALSE(app.shows("Дата и время"));
    EXPECT_EQ(orders, 0);
    app.tap("Подтвердить");
    order({});
    // One for the tap that confirms and one for the order after it, which goes through unasked.
    EXPECT_EQ(orders, 2);

    confirmation.isNeedConfirmAdress.targetBool = false;
    order({});
    EXPECT_EQ(orders, 3);
    // Passing through with the setting off also removes the remembered confirmation, so a brand
    // that asks again later starts afresh.
    EXPECT_FALSE(app.preferences().has("wasShownConfirmAdress"));
}

TEST(DeliveryHeader, ItsCityFollowsTheAddressChosenFromTheListOrOnTheMap)
{
    for (const bool isNew : {false, true}) {
        SCOPED_TRACE(isNew ? "on the map" : "from the list");
        App app(customerOf("cafe"));
        // The last choice was a pick-up in the other city.
        app.backEnd.edit("GetAccountInfo.php", [](QJsonObject& user) {
            user["lastAddressType"] = 2;
            user["lastAddressID"] = 0;
            user["lastAddressOrgID"] = 4;
            user["lastAddressName"] = "Кофейня у реки";
            user["lastCityName"] = "Астана";
        });
        app.start();
        // Makes sure that the header starts with the other city, so that Алматы at the end must
        // come from the new address.
        ASSERT_TRUE(app.textOf("DeliveryType").endsWith("Астана"));

        openDeliveryList(app, "DeliveryTab");
        if (isNew) {
            app.tap("Добавить");
            app.wait(2);
            app.tap("PinAddress");
            app.type("AddressInput", "Парковая 70");
            // Gives the suggestions time to appear, as the next step taps one of them.
            app.wait(1.2);
            app.tap("Парковая улица, 70");
            app.tap("Частный дом");
        } else {
            app.tap("Лесная улица, 34");
        }
        app.tap("OrderHere");
        EXPECT_EQ(app.textOf("DeliveryType"), "Доставка · Алматы");
        app.screenshot(isNew ? "delivery-header-new-address" : "delivery-header-saved-address");
    }
}

TEST(DeliveryHeader, ItsCityIsInTheChosenLanguageWhereverTheAddressCameFrom)
{
    const std::pair<const char*, const char*> languages[] = {
        {"Russian", "Доставка · Москва"}, {"Kazakh", "Жеткізу · Мәскеу"}, {"English", "Delivery · Moscow"}};
    for (const auto& [language, header] : languages) {
        for (const bool isNew : {false, true}) {
            SCOPED_TRACE(std::string(language) + (isNew ? " on the map" : " from the list"));
            App app(customerOf("bistro"));
            app.preferences().set("Language", language);
            app.start();
            openDeliveryList(app, "DeliveryTab");
            if (isNew) {
                // The labels change with the language and are looked up by key, while the
                // addresses are typed and tapped in Russian in every turn.
                app.tap(localised("Places/AddAddress"));
                app.wait(2);
                app.tap("PinAddress");
                app.type("AddressInput", "Парковая 70");
                app.wait(1.2);
                app.tap("Парковая улица, 70");
                app.tap(localised("Places/PrivateHouse"));
            } else {
                app.tap("Лесная улица, 34");
            }
            app.tap("OrderHere");
            EXPECT_EQ(app.textOf("DeliveryType"), header);
        }
    }
    // Here the address is chosen in one language and the language changes afterwards, with no new
    // choice or start in between.
    App app(customerOf("bistro"));
    app.start();
    openDeliveryList(app, "DeliveryTab");
    app.tap("Лесная улица, 34");
    app.tap("OrderHere");
    localisation().setLanguage("Kazakh");
    app.settle();
    EXPECT_EQ(app.textOf("DeliveryType"), "Жеткізу · Мәскеу") << "it follows a change of language";
}

TEST(GuestsChoice, IsKeptThroughSignUpAndTheMenuIsTheChosenPlacesWhateverTheChoice)
{
    {
        SCOPED_TRACE("a guest of the shop who chose a place");
        App app({.brand = "shop"});
        app.start();
        app.tap("DeliveryHeader");
        app.tap("Лавка на Рыночной");
        app.tap("OrderHere");
        ASSERT_EQ(app.textOf("DeliveryAddress"), "Лавка на Рыночной");
        // Tapping a price as a guest leads to the registration form.
        app.tap("490₽");
        fillRegistration(app);
        app.tap("Зарегистрироваться");
        app.tap("Подтвердить");
        // Asserted, because the checks below are about a customer, not a guest.
        ASSERT_FALSE(AuthScript::isGuest());
        app.settle();
        EXPECT_EQ(app.textOf("DeliveryAddress"), "Лавка на Рыночной");
        const demo::Request saved = lastRequest(app, "SaveLastAddress.php");
        // The guest's choice has to be saved once more for the new account, so the request mustn't
        // carry the guest's token.
        EXPECT_NE(saved.header("Authorization"), demo::guestToken);
        EXPECT_EQ(saved.field("LastAddressOrgID"), "2");
        // The menu has to be the chosen place's too: the place saved as 2 is also the one the
        // catalogue is asked for.
        EXPECT_EQ(lastRequest(app, "GetCatalog.php").field("OrganisationID"), "2");
        EXPECT_EQ(CartManager::instance()->cart().addressName, "Лавка на Рыночной");
        app.screenshot("shop-after-sign-up");
    }
    {
        SCOPED_TRACE("a guest of the bistro");
        App app;
        app.start();
        app.tap("490₽");
        fillRegistration(app);
        app.tap("Зарегистрироваться");
        app.settle();
        EXPECT_FALSE(app.showsScreen("AddressPickerScreen"));
        EXPECT_TRUE(app.sees("Маргарита"));
        EXPECT_EQ(lastRequest(app, "SaveLastAddress.php").field("LastAddressOrgID"), "1");
        app.screenshot("bistro-after-sign-up");
    }
    {
        SCOPED_TRACE("a first start of the shop with no choice anywhere");
        App app({.brand = "shop"});
        // A type of 0 in the account's record means that nothing was chosen.
        app.backEnd.edit("GetAccountInfo.php", [](QJsonObject& user) { user["lastAddressType"] = 0; });
        app.start();
        app.wait(2);
        EXPECT_EQ(DeliveryChoice::organisationId(), 1) << "the first place stands in while none is nearest";
        EXPECT_EQ(lastRequest(app, "GetCatalog.php").field("OrganisationID"), "1");
    }
    {
        SCOPED_TRACE("a guest of the bistro whose choice has gone");
        App app;
        app.start();
        // Takes away the choice a guest would otherwise carry through sign-up, so the new customer
        // is asked for an address.
        DeliveryChoice::forgetType();
        app.tap("490₽");
        fillRegistration(app);
        app.tap("Зарегистрироваться");
        app.wait(2);
        EXPECT_TRUE(app.showsScreen("AddressPickerScreen"));
    }
    {
        SCOPED_TRACE("a customer who signs out");
        App app(customerOf("bistro"));
        app.start();
        // Changed after the customer's own record has been read, so only the guest's record comes
        // without a choice.
        app.backEnd.edit("GetAccountInfo.php", [](QJsonObject& user) { user["lastAddressType"] = 0; });
        app.backEnd.forgetRequests();
        // Keeps the guest's record waiting, which opens the gap in which the last customer's
        // address could still be on show.
        app.backEnd.hold("GetAccountInfo.php");
        AuthScript::instance()->SaveToken(demo::guestToken);
        LowerPanelScript::instance()->PressHome();
        app.settle();
        EXPECT_FALSE(app.shows("Цветочная улица, 5")) << "nor is her address shown while the guest's record comes";
        app.backEnd.release("GetAccountInfo.php");
        app.wait(2);
        // Looks at every save made since signing out. None having been made is fine too.
        for (const demo::Request& saved : app.backEnd.requests("SaveLastAddress.php"))
            EXPECT_EQ(saved.field("LastAddressID"), "0") << "the guest gets no address of hers";
    }
}

TEST(DeliveryHeader, AShopShowsNoDeliveryLeftFromBeforeWhileItsCustomerIsAskedFor)
{
    App app({.brand = "shop", .token = demo::customerToken});
    // Puts a delivery into the stored choice before the start, as an earlier run could have left
    // it.
    DeliveryChoice::set(DeliveryChoice::Delivery, 1, 2, "Садовая улица, 12");
    app.backEnd.hold("GetAccountInfo.php");
    app.start();
    EXPECT_FALSE(app.textOf("DeliveryType").startsWith("Доставка"));
    // The shop doesn't deliver, so the stored type is dropped at once, without waiting for the
    // account's record to replace it.
    EXPECT_FALSE(DeliveryChoice::hasType());
    app.backEnd.release("GetAccountInfo.php");
    app.settle();
    EXPECT_EQ(app.textOf("DeliveryType"), "Самовывоз · Москва");
}

TEST(PickUpChoice, TheHeaderNamesTheChosenPlaceInTheChosenLanguage)
{
    App app(customerOf("shop"));
    app.preferences().set("Language", "English");
    app.start();
    app.settle();
    // The name is taken from the loaded places by the choice's organisation, so it follows the
    // language.
    EXPECT_EQ(app.textOf("DeliveryAddress"), "Shop on Sadovaya") << "not as the choice was kept, in Russian";
    EXPECT_TRUE(app.sees("Pick-up · Moscow"));
    localisation().setLanguage("Kazakh");
    app.settle();
    EXPECT_EQ(app.textOf("DeliveryAddress"), "Садоваядағы дүкен");

    // The account keeps the name in the language it was chosen in; the places are already known.
    app.backEnd.edit("GetAccountInfo.php", [](QJsonObject& user) { user["lastAddressName"] = "Лавка на Садовой"; });
    localisation().setLanguage("English");
    app.settle();
    // Forgotten so that the check below can tell a new request for the account from those made
    // earlier.
    app.backEnd.forgetRequests();
    app.tap("ProfileTab");
    app.tap("HomeTab");
    app.settle();
    // Proves that the record with the Russian name was asked for again. Without that, the English
    // name could simply be left from before.
    ASSERT_FALSE(app.backEnd.requests("GetAccountInfo.php").isEmpty());
    EXPECT_EQ(app.textOf("DeliveryAddress"), "Shop on Sadovaya");
}
