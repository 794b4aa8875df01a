/*
 * Drives the address picker as a customer does, by taps, drags and typing, against a back end
 * whose answers a test can hold, replace, fail or restore by path. Moving the pin asks which
 * address lies under it and whether that place is served, a row of the search goes through the
 * same zone check, and ordering saves the address and makes it the chosen one. The tests compare
 * what the screen says, which requests went out and what DeliveryChoice holds. Request counts make
 * sense only from a known start, so the fixture empties the log once the picker has opened.
 */
#include "foundation/shell/back_stack.h"
#include "places/choice/places_data.h"
#include "places/map/coordinates.h"
#include "places/map/map_facade.h"
#include "places/places_app.h"

#include <QQuickWindow>
#include <private/qquickwindow_p.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Requests are recorded, held and spoiled under these paths, so a path that differs from the one
// the app asks would make the checks for no request pass without testing anything.
constexpr auto geocoding = "ReverseGeocoding.php";
constexpr auto zone = "GetOrganisationByAddress.php";
constexpr auto saving = "AddUserAddress.php";
constexpr auto searching = "PlaceAutocomplete.php";

void openPicker(App& app)
{
    openDeliveryList(app, "DeliveryTab");
    app.tap("Добавить");
    // Gives the picker time to open and make its first checks; requests that went out later would
    // be counted as the test's own.
    app.wait(2);
}

void dragMap(App& app)
{
    // The pin stays in place while the map moves under it, here by 240 pixels across and 250 up.
    // Settling lets the new place's answers arrive, unless the test is holding them.
    app.drag({300, 400}, {60, 150});
    app.settle();
}

void searchFor(App& app, const QString& text)
{
    app.type("AddressInput", text);
    // Longer than the pause after which typing counts as ended, so the search for this text has
    // been sent when the function returns.
    app.wait(1.2);
}

// The app is a member, so it exists before the constructor's body starts it. A test therefore
// begins in an open picker with an address under the pin and an empty request log.
struct AddressPicker : testing::Test {
    AddressPicker()
    {
        app.start();
        openPicker(app);
        app.backEnd.forgetRequests();
    }

    // Reads the button's state without tapping it, since a tap could save an address. The button
    // must be in the scene, as the result of the search is used unchecked.
    bool canOrder() { return app.find("OrderHere")->property("interactable").toBool(); }

    App app{customerOf("bistro")};
};

} // namespace

// Runs the whole journey for both brands, because they differ in search provider, country and
// number of organisations. A fresh App for each pass keeps the first brand's address out of the
// second.
TEST(FirstAddress, ANewCustomerIsRefusedOutsideTheZoneThenFindsAnAddressAndGetsItsMenu)
{
    for (const QString brand : {"bistro", "cafe"}) {
        App app(customerOf(brand));
        // Must be in place before the start, which reads the account: with type 0 the customer has
        // no last address and is led to the picker without opening the delivery list.
        app.backEnd.edit("GetAccountInfo.php", [](QJsonObject& user) { user["lastAddressType"] = 0; });
        app.start();
        app.backEnd.restore("GetAccountInfo.php");
        if (brand == "cafe")
            app.tap("BrandTile");
        app.wait(2);
        ASSERT_TRUE(app.showsScreen("AddressPickerScreen"));
        app.screenshot("picker-" + brand);

        // The zoom decides how much ground the drag's pixels cover. At 13 the same drag that
        // elsewhere stays among served addresses carries the pin out of the zone.
        GoogleMapsManager::instance()->map->setZoom(13);
        dragMap(app);
        ASSERT_TRUE(app.sees("Сюда мы пока не доставляем"));
        app.screenshot("picker-refused-" + brand);
        // Tapping the button at a refused place must leave the picker open, or the next tap would
        // find no address to search from.
        app.tap("OrderHere");

        app.tap("PinAddress");
        searchFor(app, "Парковая");
        app.screenshot("picker-search-" + brand);
        searchFor(app, "Парковая 70");
        if (brand == "cafe") {
            // Its provider's rows are places that the server resolves first, and it may find none.
            app.backEnd.replace("GetPlaceByID.php", R"({"status": "INVALID_REQUEST"})");
            app.tap("Парковая улица, 70");
            EXPECT_EQ(app.message(), "Нет подходящих адресов");
            app.back();
            app.backEnd.restore("GetPlaceByID.php");
        }
        app.tap("Парковая улица, 70");
        EXPECT_EQ(app.textOf("PinAddress"), "Парковая улица, 70");
        app.screenshot("picker-found-" + brand);

        // A lone blank counts as no floor, so both the floor and the untouched apartment are
        // reported missing.
        app.type("Floor", " ");
        app.tap("OrderHere");
        app.screenshot("picker-incomplete-" + brand);
        EXPECT_TRUE(app.sees("Укажите этаж") && app.sees("Укажите квартиру")) << "a fault is said in words";
        // The blank after 12 is deliberate: the field counts as filled, and the save below is
        // expected to carry the text untrimmed.
        app.type("Apartment", "12 ");
        app.type("Entrance", "3");
        EXPECT_FALSE(app.find("Apartment")->property("invalid").toBool()) << "a mark goes with its fault";
        EXPECT_FALSE(app.find("Entrance")->property("invalid").toBool());
        EXPECT_TRUE(app.find("Floor")->property("invalid").toBool());
        // The floor still holds its blank, so this second attempt must be stopped before any save
        // is sent.
        app.tap("OrderHere");
        ASSERT_THAT(app.backEnd.requests(saving), IsEmpty());
        app.type("Floor", "5");
        app.screenshot("picker-filled-" + brand);
        app.tap("OrderHere");

        const bool isCafe = brand == "cafe";
        // The saved coordinates are compared with those of the last zone check, which proves that
        // the place saved is the place that was found to be served.
        const demo::Request zoneAsked = lastRequest(app, zone);
        // ElementsAre also fixes the order and the number of the fields, so an added, missing or
        // moved field fails here.
        EXPECT_THAT(lastRequest(app, saving).fields,
                    ElementsAre(Pair("Lattitude", zoneAsked.field("Lattitude")),
                                Pair("Longitude", zoneAsked.field("Longitude")),
                                Pair("Country", isCafe ? "Казахстан" : "Россия"),
                                Pair("City", isCafe ? "Алматы" : "Москва"), Pair("Street", "Парковая улица"),
                                Pair("IsPrivateHouse", "0"), Pair("HouseNumber", "70"), Pair("Apt", "12 "),
                                Pair("Entreance", "3"), Pair("Floor", "5"), Pair("DoorNumber", ""),
                                Pair("Commentory", ""), Pair("PolygonID", isCafe ? "2,3" : "3"),
                                Pair("OrganisationID", isCafe ? "2,3" : "3")));
        EXPECT_EQ(app.textOf("DeliveryAddress"), "Парковая улица, 70");
        EXPECT_EQ(lastRequest(app, "SaveLastAddress.php").field("LastAddressName"), "Парковая улица, 70");
        EXPECT_EQ(DeliveryChoice::type(), DeliveryChoice::Delivery);
        // The field's name is left open and its value is what counts: of the cafe's organisations
        // "2,3" the menu is asked for with the first, 2.
        EXPECT_THAT(lastRequest(app, "GetCatalog.php").fields, testing::Contains(Pair(testing::_, isCafe ? "2" : "3")));
        EXPECT_TRUE(app.sees("Маргарита"));
        // An entry left on the back stack would make the next press of Back act on a screen that
        // is already gone.
        EXPECT_EQ(PressBackManager::entryCount(), 0);
    }
}

// Two drags leave two answers outstanding, and the later one is let through first. The older
// answer then arrives last and must not replace the address shown.
TEST_F(AddressPicker, AnswersForAnEarlierPlaceOfThePinAreDropped)
{
    // Either of the two checks can be overtaken, so each is held in its own pass while the other
    // answers at once.
    for (const QString path : {geocoding, zone}) {
        app.backEnd.hold(path);
        dragMap(app);
        app.drag({60, 150}, {200, 400});
        ASSERT_EQ(app.backEnd.heldCount(path), 2);
        app.backEnd.releaseOne(path, 1);
        app.settle();
        const QString underPin = app.textOf("PinAddress");
        app.backEnd.release(path);
        app.settle();
        EXPECT_EQ(app.textOf("PinAddress"), underPin);
    }
    const QString underPin = app.textOf("PinAddress");
    // A private house needs neither floor nor apartment, so the order goes through with those
    // fields untouched.
    app.tap("Частный дом");
    app.tap("OrderHere");
    EXPECT_EQ(lastRequest(app, saving).field("IsPrivateHouse"), "1");
    EXPECT_EQ(DeliveryChoice::addressName(), underPin);
    EXPECT_FALSE(app.showsScreen("DeliverySheet"));
}

TEST_F(AddressPicker, AFlickIsAskedAboutOnceWhenItEndsAndATapNever)
{
    app.fling({300, 300}, {200, 300});
    // Ten frames end while the map is still gliding: the button is already off, yet nothing has
    // been asked.
    app.frames(10);
    EXPECT_FALSE(canOrder()) << "the address shown is no longer the one under the pin";
    EXPECT_THAT(app.backEnd.requests(geocoding), IsEmpty());
    app.wait(5);
    // The glide is over and its one request sent; a tap moves nothing, so the count below must
    // still be 1.
    app.tapAt({100, 200});
    EXPECT_EQ(app.backEnd.requests(geocoding).size(), 1);
    EXPECT_TRUE(canOrder());

    // Drawing once clears the changes left by the glide and the tap, so that what is found after
    // 60 more frames was caused by the map at rest.
    app.grab();
    app.frames(60);
    // Qt links items that await an update into this list, so a null pointer means that nothing has
    // asked to be drawn again.
    EXPECT_FALSE(QQuickWindowPrivate::get(&scene().window())->dirtyItemList) << "a map at rest is not drawn";
}

TEST_F(AddressPicker, EveryFailedCheckSaysSoAndCannotBeOrdered)
{
    // An empty answer marks a request that fails outright. The text "{}" is readable but holds no
    // address, which counts as a place not served and so brings a label without a message.
    const struct {
        QString path;
        QByteArray answer;
        QString label;
        bool showsMessage;
    } cases[] = {{geocoding, "", "Ошибка", true},
                 {geocoding, "<html>", "Ошибка", true},
                 {geocoding, "{}", "Не доставляем сюда :(", false},
                 {zone, "", "Ошибка получения адреса", true}};
    for (const auto& [path, answer, label, showsMessage] : cases) {
        answer.isEmpty() ? app.backEnd.fail(path) : app.backEnd.replace(path, answer);
        // Each pass moves the map a further 50 pixels, since a pin that stayed where it was would
        // start no new check.
        app.drag({200, 300}, {150, 300});
        ASSERT_EQ(!app.message().isEmpty(), showsMessage);
        if (showsMessage)
            app.back();
        EXPECT_EQ(app.textOf("PinAddress"), label);
        EXPECT_FALSE(canOrder());
        app.backEnd.restore(path);
    }
}

// Covers two ways for a save to end without a choice: the server does not confirm it, or the
// customer leaves before the answer comes.
TEST_F(AddressPicker, ARefusedSaveCanBeRepeatedAndOneThatIsLeftIsListedButNotChosen)
{
    const QString chosen = DeliveryChoice::addressName();
    const QString added = app.textOf("PinAddress");
    app.tap("Частный дом");
    const QString notSaved = "Не удалось сохранить адрес. Попробуйте ещё раз.";
    // A save that names no address is none.
    for (const auto& [answer, message] : {std::pair("{}", notSaved), std::pair(R"({"success":true})", notSaved),
                                          std::pair(R"({"error":"Адрес вне зоны доставки","success":true,"id":5})",
                                                    QString("Адрес вне зоны доставки"))}) {
        // Success without an id is still a failure, and an error wins over the success and id 5
        // that come with it, with the server's words shown in place of the general text.
        app.backEnd.replace(saving, answer);
        app.tap("OrderHere");
        EXPECT_EQ(app.message(), message) << answer;
        app.tap("ОК");
        EXPECT_EQ(DeliveryChoice::addressName(), chosen);
    }
    app.backEnd.restore(saving);
    // Held so that Back comes before the answer. The server has the address and the sheet lists
    // it, but the late answer must not change the customer's choice.
    app.backEnd.hold(saving);
    app.tap("OrderHere");
    app.back();
    app.backEnd.release(saving);
    app.settle();
    EXPECT_TRUE(app.showsScreen("DeliverySheet"));
    EXPECT_TRUE(app.shows(added));
    EXPECT_EQ(DeliveryChoice::addressName(), chosen);
}

TEST_F(AddressPicker, LeftWithNoAddressItChoosesAndSendsNothing)
{
    const QString chosen = DeliveryChoice::addressName();
    app.back();
    app.settle();
    EXPECT_FALSE(app.showsScreen("AddressPickerScreen"));
    EXPECT_TRUE(app.showsScreen("DeliverySheet"));
    EXPECT_EQ(DeliveryChoice::addressName(), chosen);
    EXPECT_THAT(app.backEnd.requests("SaveLastAddress.php"), IsEmpty());
    // Nothing was added, so returning to the sheet must not read the list again either.
    EXPECT_THAT(app.backEnd.requests("GetUserAddresses.php"), IsEmpty());
    app.back();
    app.settle();
    EXPECT_TRUE(app.sees("Маргарита"));
}

TEST_F(AddressPicker, SearchWaitsForTheTypingToEndAndTakesOneServedAddressAtATime)
{
    const QString underPin = app.textOf("PinAddress");
    app.tap("PinAddress");
    EXPECT_EQ(lastRequest(app, searching).field("Input"), underPin);
    // The address stands marked, so that typing replaces it. Each piece is followed by a pause of less than a second.
    for (const QString letters : {"Да", "чн", "ая"})
        app.typeText(letters);
    // The one request is the search for the current address made on opening; the three quick
    // pieces have added none.
    EXPECT_EQ(app.backEnd.requests(searching).size(), 1);
    app.settle();
    EXPECT_EQ(lastRequest(app, searching).field("Input"), "Дачная");

    app.backEnd.hold(zone);
    // The first row's zone check is held, so the tap on number 25 falls while it is pending and
    // must start no second check.
    app.tap("Дачная улица, 12");
    app.tap("Дачная улица, 25");
    EXPECT_EQ(app.backEnd.heldCount(zone), 1);
    app.backEnd.release(zone);
    app.settle();
    EXPECT_EQ(app.message(), "Сюда мы пока не доставляем");
    app.back();

    searchFor(app, "Лесная 3");
    app.backEnd.hold(zone);
    app.tap("Лесная улица, 3");
    // Leaves the search while the check of the tapped row is out, so its answer finds nobody
    // waiting and the pin's address must stay.
    app.back();
    app.backEnd.release(zone);
    app.settle();
    EXPECT_EQ(app.textOf("PinAddress"), underPin) << "a search that was left changes nothing";
}

TEST(AddressPickerWithPosition, CentresOnTheCustomerEvenWhenTheFixComesLateAndGlidesBack)
{
    App app(customerOf("bistro"));
    app.start();
    openPicker(app);
    const GeoPoint home{55.76, 37.63};
    // Measures from home to the coordinates last sent for geocoding, which shows where the pin
    // stood without reading the map itself.
    const auto distanceOfLastCheck = [&] {
        const demo::Request asked = lastRequest(app, geocoding);
        return CoordinatesDistanceExtensions::DistanceTo(
            home, {asked.field("Lattitude").toDouble(), asked.field("Longitude").toDouble()});
    };
    // The position arrives after the picker has opened, and the map must still move to it.
    app.location.position = {home.latitude, home.longitude};
    app.settle();
    EXPECT_EQ(lastRequest(app, geocoding).field("Lattitude"), "55.76");

    dragMap(app);
    EXPECT_GT(distanceOfLastCheck(), 0.05);
    app.tap("Locate");
    app.wait(2);
    app.screenshot("picker-located");
    EXPECT_LT(distanceOfLastCheck(), 0.02);

    app.back();
    // Positions are wanted while the picker is open, so leaving it must stop the updates.
    EXPECT_EQ(app.location.status(), Location::Status::Stopped);
}

TEST_F(AddressPicker, AsksForAddressesAndRefusalsInTheCustomersLanguage)
{
    // Switched with the picker already open, so the texts and the request headers must follow the
    // change without a restart.
    localisation().setLanguage("English");
    GoogleMapsManager::instance()->map->setZoom(13);
    dragMap(app);
    EXPECT_TRUE(app.sees("We do not deliver here yet"));
    app.screenshot("picker-refused-english");
    app.tap("PinAddress");
    searchFor(app, "Парковая 70");
    app.tap("Парковая улица, 70");
    for (const char* path : {geocoding, zone, searching}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(lastRequest(app, path).header("lang"), "en");
    }
    // A loop, because a search provider whose rows already carry their place sends no such
    // request.
    for (const demo::Request& request : app.backEnd.requests("GetPlaceByID.php"))
        EXPECT_EQ(request.header("lang"), "en");
}

TEST(AddressPickerLostAnswer, TheListTellsWhetherTheAddressWasSavedAndASecondTapMakesNoCopy)
{
    // Goes through the ways of losing the answer to a save, which differ in whether the server had
    // carried it out.
    for (const auto& [what, lose, isCarriedOut] : lostAnswers) {
        SCOPED_TRACE(what);
        App app(impatientCustomerOf("bistro"));
        app.start();
        openPicker(app);
        app.tap("PinAddress");
        searchFor(app, "Парковая 70");
        app.tap("Парковая улица, 70");
        app.tap("Частный дом");
        lose(app.backEnd, saving);
        app.tap("OrderHere");
        app.backEnd.restore(saving);
        // If the address was stored, the app finds that out itself and closes the picker. If not,
        // it says so and the customer's second tap saves it.
        if (isCarriedOut) {
            EXPECT_EQ(app.message(), "") << "nothing failed";
        } else {
            EXPECT_EQ(app.message(), "Не удалось сохранить адрес. Попробуйте ещё раз.");
            app.tap("ОК");
            app.tap("OrderHere");
        }
        EXPECT_FALSE(app.showsScreen("AddressPickerScreen"));
        EXPECT_EQ(DeliveryChoice::addressName(), "Парковая улица, 70");
        EXPECT_EQ(lastRequest(app, "SaveLastAddress.php").field("LastAddressName"), "Парковая улица, 70");

        openDeliveryList(app, "DeliveryTab");
        EXPECT_EQ(app.texts().count("Парковая улица, 70"), 2) << "the header, and one row of the sheet";
        // Reads the list from the server again, so the count of 1 speaks of stored addresses and
        // not of rows the app added itself.
        LoadAddressesScript::instance()->ReloadDeliveryData();
        app.settle();
        EXPECT_EQ(std::ranges::count(LoadAddressesScript::instance()->dataDeliveries->data,
                                     QString("Парковая улица, 70"), &userDeliveryResponceArr::line),
                  1);
    }
}

TEST(AddressPickerLostAnswer, WhenTheListCannotBeReadEitherTheAddressMayHaveBeenSaved)
{
    App app(customerOf("bistro"));
    app.start();
    openPicker(app);
    app.tap("Частный дом");
    app.backEnd.drop(saving);
    // With the save's answer lost, the list is what could settle the matter. Once that fails too,
    // the app may claim neither success nor failure.
    app.backEnd.fail(LoadAddressesScript::addressesPath);
    app.tap("OrderHere");
    EXPECT_EQ(app.message(), localised("Places/SaveUnknown"));
    app.screenshot("picker-save-unknown");
}
