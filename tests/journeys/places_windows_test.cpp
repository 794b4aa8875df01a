#include "engine/text/localisation.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/tab_bar.h"
#include "journeys/steps.h"
#include "places/address/saved_addresses.h"
#include "places/choice/delivery_hub.h"
#include "places/choice/delivery_sheet.h"
#include "places/choice/places_data.h"
#include "places/places_app.h"
#include "places/reservation/reservation_window.h"
#include "places/restaurants/restaurants_list.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// The tests spoil this request's answer and also count how often it was sent, so both must use the
// same path.
constexpr auto booking = "CreateReservation.php";

// Opens a window directly through its singleton instead of walking there from the menu, then lets
// the app settle so that the next line can tap at once. The instance is looked up at each call,
// because a test may build several Apps one after another.
template <class Window>
void open(App& app)
{
    Window::instance()->Open();
    app.settle();
}

// Reads the titles from the row objects in the order the list keeps them, so that one comparison
// shows both the filtering and the sorting.
QStringList restaurantTitles()
{
    QStringList titles;
    for (const auto* card : AllOrganisationsScript::instance()->cards->rows<OrganisationTemplate>())
        titles.append(card->titleText);
    return titles;
}

// Accepts the time on which the wheels already stand, without turning them. The reservation form
// must be open, and its place must have a time to offer: a place without tables gives a sheet that
// is closed instead.
void chooseFirstSlot(App& app)
{
    app.tap("ReservationTime");
    app.tap("ChooseSlot");
}

} // namespace

// The first deletion goes to address 2, which is not the chosen one, so the delivery choice
// survives it. The second takes the address that was chosen, and the choice goes with it.
TEST(SavedAddresses, DeletingAsksFirstAndOnlyTheCurrentAddressTakesTheChoiceWithIt)
{
    App app(customerOf("bistro"));
    app.start();
    open<AddressesList>(app);
    app.screenshot("addresses");
    app.tap("DeleteAddress");
    app.tap("Нет");
    EXPECT_THAT(app.backEnd.requests("DeleteUserAddress.php"), IsEmpty());

    // Drops the read made when the list was opened, so that the single GetUserAddresses.php
    // counted below is the reload that follows the deletion.
    app.backEnd.forgetRequests();
    app.tap("DeleteAddress");
    app.tap("Да");
    EXPECT_EQ(lastRequest(app, "DeleteUserAddress.php").field("AddressID"), "2");
    EXPECT_EQ(app.backEnd.requests("GetUserAddresses.php").size(), 1);
    EXPECT_TRUE(DeliveryChoice::hasType());

    app.tap("DeleteAddress");
    app.tap("Да");
    EXPECT_FALSE(DeliveryChoice::hasType());
    EXPECT_TRUE(app.shows("Адресов пока нет"));
}

// A choice that the server refused to save must not count as the current one. The choice stays at
// address 1, so deleting address 2 must leave it alone.
TEST(SavedAddresses, AnAddressWhoseChoiceWasRefusedTakesNoChoiceWithIt)
{
    App app(customerOf("bistro"));
    app.start();
    app.backEnd.replace("SaveLastAddress.php", R"({"success": false})");
    // Calls the hub directly, without going through its sheet, since what matters here is the
    // refused answer to the save.
    findInScene<DeliveryHub>()->SaveAddress(2, true);
    app.settle();
    app.tap("ОК");
    ASSERT_EQ(DeliveryChoice::addressId(), 1);
    open<AddressesList>(app);
    // The delete buttons of the rows share one name, so the button is reached through its own row.
    // Checking the row's text first makes a changed order fail here instead of deleting another
    // address.
    const QList<AddressTemplate*> rows = AddressesList::instance()->rows->rows<AddressTemplate>();
    ASSERT_EQ(rows.value(1)->addressText.value(), "Лесная улица, 34");
    app.tap(rows[1]->node()->findChild<Node*>("DeleteAddress"));
    app.tap("Да");
    EXPECT_EQ(lastRequest(app, "DeleteUserAddress.php").field("AddressID"), "2");
    EXPECT_TRUE(DeliveryChoice::hasType());
}

// Covers an answer without success, a numbered error, the server's own sentence, a bare error and
// an HTTP failure. After any of them the delivery choice or the list must be as it was.
TEST(SavedAddresses, RefusalsAreToldAndChangeNothing)
{
    App app(customerOf("cafe"));
    app.start();
    open<AddressesList>(app);
    app.screenshot("addresses-cafe");
    // An answer that says neither success nor error counts as a failed deletion, while error 1 has
    // a sentence of its own.
    for (const auto& [answer, message] :
         {std::pair{"{}", "Не удалось удалить"}, {R"({"error": 1})", "Аккаунт не найден"}}) {
        app.backEnd.replace("DeleteUserAddress.php", answer);
        app.tap("DeleteAddress");
        app.tap("Да");
        EXPECT_TRUE(app.message().startsWith(message));
        app.back();
    }
    EXPECT_TRUE(DeliveryChoice::hasType());

    // The server keeps the address, so the list shows it again where it stood, in any language.
    const auto listed = [] {
        // Reads the rows anew at each call, so that the same lambda gives the list before and
        // after a refusal.
        QStringList addresses;
        for (const AddressTemplate* row : AddressesList::instance()->rows->rows<AddressTemplate>())
            addresses.append(row->addressText);
        return addresses;
    };
    for (const char* language : {"Russian", "English"}) {
        localisation().setLanguage(language);
        // Opened again after the language changes, so that the texts kept for comparison are in
        // the language in which the deletion is tried.
        open<AddressesList>(app);
        const QStringList before = listed();
        ASSERT_GE(before.size(), 2);
        // Pairs a way of refusing with the words expected for it. Where no words are given, the
        // test asks for some message and leaves its wording open, since that differs between the
        // two languages.
        for (const auto& [refuse, message] : std::initializer_list<std::pair<std::function<void()>, QString>>{
                 {[&] { app.backEnd.replace("DeleteUserAddress.php", R"({"error":"Адрес нужен для заказа в пути"})"); },
                  "Адрес нужен для заказа в пути"},
                 {[&] { app.backEnd.replace("DeleteUserAddress.php", R"({"error": true})"); }, {}},
                 {[&] { app.backEnd.fail("DeleteUserAddress.php", 403); }, {}}}) {
            refuse();
            app.tap("DeleteAddress");
            app.tap(language == std::string("Russian") ? "Да" : "Yes");
            EXPECT_FALSE(app.message().isEmpty());
            if (!message.isEmpty()) {
                EXPECT_EQ(app.message(), message);
            }
            // The two labels look the same but are spelt in different alphabets, Latin in the
            // first and Cyrillic in the second, so a search for one does not find the other.
            app.tap(app.sees("OK") ? "OK" : "ОК");
            EXPECT_EQ(listed(), before) << language;
            EXPECT_TRUE(app.sees(before.first()));
        }
    }
    // The sentence expected below is Russian, while the loop ended in English.
    localisation().setLanguage("Russian");

    app.backEnd.replace("GetUserAddresses.php", R"({"error": true})");
    open<AddressesList>(app);
    EXPECT_TRUE(app.message().startsWith("Не удалось получить список адресов"));
}

// When the answer to a deletion is lost, the app cannot know from it whether the address has gone,
// so the reloaded list decides. If the deletion was carried out, nothing is reported and the
// address disappears; if not, the failure is told and both the address and the choice stay.
TEST(SavedAddresses, ADeletionWhoseAnswerIsLostLeavesNoScreenOfferingAnAddressThatHasGone)
{
    constexpr auto deletion = "DeleteUserAddress.php";
    constexpr auto deleted = "Лесная улица, 34";
    for (const auto& [what, lose, isCarriedOut] : lostAnswers) {
        SCOPED_TRACE(what);
        App app(impatientCustomerOf("bistro"));
        app.start();
        // Makes the address about to be deleted the current delivery address first. Otherwise
        // there would be no choice for the deletion to take away, and the check of the delivery
        // type would prove nothing.
        openDeliveryList(app, "DeliveryTab");
        app.tap(deleted);
        app.tap("OrderHere");
        open<AddressesList>(app);
        lose(app.backEnd, deletion);
        app.tap("DeleteAddress");
        app.tap("Да");
        // Only the deletion was spoilt, so the list can still be read while its outcome is being
        // found out.
        app.backEnd.restore(deletion);
        EXPECT_EQ(app.message(), isCarriedOut ? "" : "Не удалось удалить адрес. Пожалуйста, попробуйте еще раз");
        if (!isCarriedOut)
            app.tap("ОК");
        EXPECT_EQ(app.shows(deleted), !isCarriedOut) << "the list is the server's";
        EXPECT_EQ(DeliveryChoice::type() == DeliveryChoice::Delivery, !isCarriedOut)
            << "no delivery to an address that has gone";

        // The sheet is opened anew to check that it, and the menu behind it, follow the list too
        // and do not go on offering an address they read earlier.
        app.back();
        DeliverySelectionPanel::instance()->Open(true, true);
        app.settle();
        EXPECT_EQ(app.texts().count(deleted), isCarriedOut ? 0 : 2) << "the menu's header and the sheet";
    }
}

// With the deletion's answer dropped and the list unreadable, neither source tells what happened,
// so the message must say that the outcome is unknown and not that the deletion failed.
TEST(SavedAddresses, WhenTheListCannotBeReadEitherTheAddressMayHaveBeenDeleted)
{
    App app(customerOf("bistro"));
    app.start();
    open<AddressesList>(app);
    // Both requests are spoilt after the list has opened, because it has to show an address before
    // one can be deleted.
    app.backEnd.drop("DeleteUserAddress.php");
    app.backEnd.fail(LoadAddressesScript::addressesPath);
    app.tap("DeleteAddress");
    app.tap("Да");
    EXPECT_EQ(app.message(), localised("Places/DeleteUnknown"));
}

// Holding the list's answer lets the customer type and sort while there are no rows yet. The later
// checks show that this early input neither breaks the list nor empties it.
TEST(Restaurants, CanBeSearchedSortedAndCalledEvenBeforeTheListArrives)
{
    App app(customerOf("bistro"));
    app.start();
    app.backEnd.hold("GetAllOrganisations.php");
    LowerPanelScript::instance()->PressAdress();
    app.type("PlaceSearch", "x");
    app.tap("SortByName");
    app.tap("SortByName");
    app.backEnd.release("GetAllOrganisations.php");
    app.settle();
    EXPECT_EQ(lastRequest(app, "GetAllOrganisations.php").header("lang"), "ru");
    // Opened from the lower panel, the list has no screen to return to and so offers no way back,
    // unlike the opening from a given screen below.
    EXPECT_FALSE(app.shows("Back"));

    // The third press on the same button gives alphabetical order. All four places are there,
    // although the "x" typed before the answer came matches none of their titles.
    app.tap("SortByName");
    EXPECT_THAT(restaurantTitles(),
                ElementsAre("Бистро в парке", "Бистро на Садовой", "Бистро у театра", "Бистро Экспресс"));
    // Typed in capitals to show that the search ignores case: the title has "театра" in small
    // letters.
    app.type("PlaceSearch", "ТЕАТР");
    EXPECT_THAT(restaurantTitles(), ElementsAre("Бистро у театра"));
    app.screenshot("restaurants-bistro");
    const QString phone = app.find("RestaurantCard")->component<OrganisationTemplate>()->phoneText;
    app.tap(phone);
    EXPECT_THAT(app.opener.opened, ElementsAre("tel://" + phone));
}

// A phone text that cannot be dialled stays readable, character for character, but gets no call
// button. The answer is edited before the start so that no usable number is read first.
TEST(Restaurants, APhoneThatIsNoNumberIsReadAsWrittenAndNeverDialled)
{
    App app(customerOf("bistro"));
    app.backEnd.edit("GetAllOrganisations.php",
                     [](QJsonObject& answer) { answer = withPhones(answer, "organisations", oddPhone); });
    app.start();
    LowerPanelScript::instance()->PressAdress();
    app.settle();
    app.screenshot("restaurants-no-number");
    EXPECT_FALSE(app.shows("CallPlace"));
    EXPECT_EQ(app.textOf("PlacePhoneText"), oddPhone) << "its markup is not drawn";
}

// The node handed to Open() is the screen to come back to: it is hidden while the list is up and
// shown again by Back. An empty back stack then proves that the closed list left no entry behind
// to catch a later press.
TEST(Restaurants, ReturnsToTheScreenThatOpenedIt)
{
    App app(customerOf("cafe"));
    app.start();
    AllOrganisationsScript::instance()->Open(app.node("MenuScreen"));
    app.settle();
    app.screenshot("restaurants-cafe");
    EXPECT_FALSE(app.showsScreen("MenuScreen"));
    app.tap("Back");
    EXPECT_TRUE(app.sees("Маргарита"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);
}

// Follows one booking from the form to the confirmation. It also shows that changing the place
// discards the chosen time, because the free times belong to a place.
TEST(Reservation, ATableIsBookedAtAnotherPlaceForTomorrow)
{
    for (const QString brand : {"bistro", "cafe"}) {
        App app(customerOf(brand));
        app.start();
        open<ReservationWindow>(app);
        EXPECT_TRUE(app.shows("Дата и время"));
        chooseFirstSlot(app);
        EXPECT_FALSE(app.shows("Дата и время")) << "the chosen time stands in its place";
        app.tap("ReservationPlace");
        EXPECT_EQ(ReservationWindow::instance()->selectRestourant->sheet->CurrentState(), SheetMovement::Middle);
        // The cafe's places are listed behind a brand tile, so the tile has to be tapped before a
        // place can be found.
        if (brand == "cafe")
            app.tap("BrandTile");
        app.tap("Выбрать");
        EXPECT_TRUE(app.showsScreen("ReservationPlaceSheet")) << "nothing is chosen yet";
        app.tap("в парке");
        app.screenshot("reservation-places-" + brand);
        app.tap("Выбрать");
        app.tap("Забронировать");
        app.screenshot("reservation-" + brand);
        // With the guests filled in, the time is the one thing still missing, so it alone must
        // hold back the next press.
        app.type("Guests", "4");
        app.tap("Забронировать");
        ASSERT_THAT(app.backEnd.requests(booking), IsEmpty()) << "the time went with the first place";
        EXPECT_TRUE(app.shows("Дата и время"));
        EXPECT_FALSE(app.shows("ReservationTimeText"));
        EXPECT_TRUE(app.sees("Парковая улица")) << "the chosen place's address";

        app.tap("ReservationTime");
        const QPointF days = Stage::centreOf(app.find("DayWheel"));
        // Dragging the wheel up by 50 moves it one day on, from today to tomorrow; the hour is
        // left where it stood.
        app.drag(days, days - QPointF(0, 50));
        app.screenshot("reservation-time-" + brand);
        app.tap("ChooseSlot");
        EXPECT_EQ(app.textOf("ReservationTimeText"), "Завтра в 10:00");
        // The form must keep the chosen moment and not a finished sentence, or the text could not
        // follow a later change of language.
        localisation().setLanguage("English");
        EXPECT_EQ(app.textOf("ReservationTimeText"), "Tomorrow at 10:00") << "in the language chosen later";
        localisation().setLanguage("Russian");
        app.type("Wishes", "У окна");
        app.tap("Забронировать");
        // ElementsAre also fixes the order of the fields and allows no others. Name and phone were
        // not typed here, so they come filled in. "Завтра в 10:00" must leave as a calendar date
        // with the time, and organisation 3 is the place in the park.
        EXPECT_THAT(lastRequest(app, booking).fields,
                    ElementsAre(Pair("Name", "Анна"), Pair("Phone", demo::customerPhone), Pair("Guests", "4"),
                                Pair("Comment", "У окна"), Pair("Date", "2026-03-11 10:00"),
                                Pair("OrganisationID", "3")));
        EXPECT_TRUE(app.sees("Бронирование №"));
        EXPECT_TRUE(app.sees("Завтра в 10:00"));
        app.screenshot("reservation-booked-" + brand);
        app.tap("Готово");
        EXPECT_EQ(PressBackManager::entryCount(), 0);
        EXPECT_FALSE(app.showsScreen("ReservationScreen"));
    }
}

// Goes through what can stop a booking, in order: a form that did not load, an empty field, a
// refusal, an HTTP failure, and a place without tables. One form is used from the first empty
// field to the successful booking, so anything lost on a failure would break the later steps.
TEST(Reservation, FailuresKeepTheFormAndAPlaceWithoutTablesSendsNothing)
{
    App app(customerOf("bistro"));
    app.start();
    app.backEnd.fail("GetLastData.php");
    open<ReservationWindow>(app);
    app.back();
    EXPECT_FALSE(app.shows("Забронировать"));
    app.tap("Back");
    app.backEnd.restore("GetLastData.php");

    open<ReservationWindow>(app);
    chooseFirstSlot(app);
    app.type("Guests", "2");
    // Each field that the place needs, left empty with every other one filled, keeps the booking back and says what
    // is missing, by that field alone: the place cannot lay a table for a number it was not told, nor call anybody.
    const QStringList faults{"Укажите число гостей", "Укажите имя", "Укажите телефон", "Выберите время"};
    for (const auto& [field, fault] : {std::pair("Guests", "Укажите число гостей"),
                                       {"GuestName", "Укажите имя"},
                                       {"GuestPhone", "Укажите телефон"}}) {
        SCOPED_TRACE(field);
        // The old value is put back at the end of the pass, so that the next pass again has
        // exactly one field empty.
        const QString typed = app.textOf(field);
        app.type(field, "");
        app.tap("Забронировать");
        EXPECT_THAT(app.backEnd.requests(booking), IsEmpty());
        // Goes through the whole list of faults, so a mark left over from the pass before, or a
        // false complaint about the chosen time, fails as well.
        for (const QString& shown : faults)
            EXPECT_EQ(app.shows(shown), shown == fault) << shown.toStdString();
        app.type(field, typed);
    }
    // Refused in any words, or "booked" without a number: nothing was booked, and the form is there to try again.
    for (const auto& [answer, message] : std::to_array<std::pair<QByteArray, QString>>({
             {R"({"error": true})", "Не удалось забронировать столик"},
             {R"({"error": "Нет свободных столов"})", "Нет свободных столов"},
             {R"({"error": false})", "Не удалось забронировать столик"},
             {R"({"error": false, "reservationID": 0})", "Не удалось забронировать столик"},
         })) {
        SCOPED_TRACE(answer.toStdString());
        app.backEnd.replace(booking, answer);
        app.tap("Забронировать");
        EXPECT_TRUE(app.message().startsWith(message)) << app.message().toStdString();
        // Closes the message, not the form: the stage checked next must still be Form, and sending
        // must be over or the button would stay busy.
        app.back();
        EXPECT_EQ(ReservationWindow::instance()->stage.value(), ReservationWindow::Form);
        EXPECT_FALSE(ReservationWindow::instance()->sending.value());
    }
    // Refused before it was carried out: the customer may simply send again.
    app.backEnd.fail(booking, 404);
    app.tap("Забронировать");
    app.back();
    EXPECT_EQ(ReservationWindow::instance()->stage.value(), ReservationWindow::Form);
    EXPECT_FALSE(ReservationWindow::instance()->sending.value());
    // The first number there is names a booking as well as any other.
    app.backEnd.replace(booking, R"({"error": false, "reservationID": 1})");
    app.tap("Забронировать");
    EXPECT_TRUE(app.sees("Бронирование №1 создано"));
    app.backEnd.restore(booking);
    app.back();
    open<ReservationWindow>(app);

    // This place takes no bookings, and its time sheet offers nothing but closing. Neither guests
    // nor time are filled in on the newly opened form, yet the press must tell that the place
    // cannot be booked.
    app.tap("ReservationPlace");
    app.tap("Бистро Экспресс");
    app.tap("Выбрать");
    app.tap("ReservationTime");
    app.screenshot("reservation-no-time");
    app.tap("Закрыть");
    app.tap("Забронировать");
    EXPECT_TRUE(app.message().startsWith("Невозможно забронировать"));
    // Four refused answers, one 404 and one success make six. The presses with an empty field and
    // the one at the place without tables add nothing.
    EXPECT_EQ(app.backEnd.requests(booking).size(), 6);
}

// A missing canReservate must be read as "no", both for the place proposed at first and for one
// picked from the list. Guests and time are filled in, so nothing else can hold the booking back.
TEST(Reservation, APlaceThatDoesNotSayItTakesBookingsIsNotBookedAt)
{
    App app(customerOf("bistro"));
    app.backEnd.edit("GetLastData.php", [](QJsonObject& answer) {
        answer.remove("canReservate");
        QJsonArray places = answer["allowedOrganisations"].toArray();
        // Qt's JSON values are copies: the changed entry has to be written back through the
        // reference, and the array back into the answer, or the edit would be lost.
        for (QJsonValueRef place : places) {
            QJsonObject entry = place.toObject();
            entry.remove("canReservate");
            place = entry;
        }
        answer["allowedOrganisations"] = places;
    });
    app.start();
    open<ReservationWindow>(app);
    app.type("Guests", "2");
    chooseFirstSlot(app);
    app.tap("Забронировать");
    EXPECT_TRUE(app.message().startsWith("Невозможно забронировать")) << app.message().toStdString();
    app.back();
    app.tap("ReservationPlace");
    app.tap("в парке");
    app.tap("Выбрать");
    // Picking another place cleared the time, so it has to be chosen again before the press can
    // test the place itself.
    chooseFirstSlot(app);
    app.tap("Забронировать");
    EXPECT_TRUE(app.message().startsWith("Невозможно забронировать")) << app.message().toStdString();
    EXPECT_THAT(app.backEnd.requests(booking), IsEmpty());
}

// The same screen is expected whether or not the server carried the booking out, because the app
// cannot tell. It offers a call to the place and a deliberate resend, and sends nothing again by
// itself.
TEST(Reservation, ABookingWhoseAnswerIsLostMayHaveBeenMadeAndGoesAgainOnlyWhenAsked)
{
    for (const char* brand : {"bistro", "cafe"}) {
        App app(impatientCustomerOf(brand));
        app.start();
        for (const auto& [what, lose, isCarriedOut] : lostAnswers) {
            SCOPED_TRACE(std::string(brand) + " " + what);
            open<ReservationWindow>(app);
            chooseFirstSlot(app);
            app.type("Guests", "2");
            lose(app.backEnd, booking);
            app.tap("Забронировать");
            // The demo numbers its places' phones so.
            const QString phone = "+7900555010" + lastRequest(app, booking).field("OrganisationID");
            EXPECT_TRUE(app.sees("ReservationUnconfirmed"));
            EXPECT_TRUE(app.sees(phone));
            EXPECT_FALSE(app.shows("ShowPlaces")) << "the place's number is what helps";
            EXPECT_FALSE(app.shows("Забронировать")) << "a second tap would book a second table";
            app.screenshot(QString("reservation-unconfirmed-") + brand);
            app.tap("CallPlace");
            // Opened addresses pile up over the passes of the loop, so the last one is compared.
            // On an empty list value() gives an empty string, and the check fails without reading
            // out of range.
            EXPECT_EQ(app.opener.opened.value(app.opener.opened.size() - 1), "tel://" + phone);
            // Counted before the resend: one tap has led to one request, so the lost answer was
            // not followed by an automatic second try.
            ASSERT_EQ(app.backEnd.requests(booking).size(), 1);

            app.backEnd.restore(booking);
            app.tap("Отправить ещё раз");
            EXPECT_EQ(app.backEnd.requests(booking).size(), 2);
            EXPECT_TRUE(app.sees("Бронирование №"));
            // Clears the record so that the counts of one and two hold again for the next way of
            // losing the answer.
            app.backEnd.forgetRequests();
            app.back();
        }
    }
}

// The number to call comes from the list of organisations. If that list is empty or its phones
// cannot be dialled, the screen sends the customer to the places instead.
TEST(Reservation, ABookingLostAtAPlaceWithNoNumberToCallLeadsToTheListOfPlaces)
{
    const std::pair<const char*, std::function<void(QJsonObject&)>> places[] = {
        {"no places", [](QJsonObject& answer) { answer["data"] = QJsonArray(); }},
        {"no number", [](QJsonObject& answer) { answer = withPhones(answer, "data", oddPhone); }},
    };
    for (const auto& [what, edit] : places) {
        SCOPED_TRACE(what);
        App app(customerOf("bistro"));
        app.backEnd.edit(LoadAddressesScript::organisationsPath, edit);
        app.start();
        open<ReservationWindow>(app);
        chooseFirstSlot(app);
        app.type("Guests", "2");
        app.backEnd.drop(booking);
        app.tap("Забронировать");
        EXPECT_TRUE(app.sees("уточните бронь по телефону заведения"));
        EXPECT_FALSE(app.shows("CallPlace"));
        app.screenshot(QString("reservation-unconfirmed-") + what);
        // Looking at the places must not give up the open question: Back returns to the
        // unconfirmed booking, and still only one request has been sent.
        app.tap("ShowPlaces");
        EXPECT_TRUE(app.showsScreen("RestaurantsScreen"));
        app.tap("Back");
        EXPECT_TRUE(app.sees("ReservationUnconfirmed"));
        EXPECT_EQ(app.backEnd.requests(booking).size(), 1);

        // Sent again and refused: nothing was booked, and the form is back to try once more.
        app.backEnd.replace(booking, R"({"error": "Нет свободных столов"})");
        app.tap("Отправить ещё раз");
        EXPECT_EQ(app.message(), "Нет свободных столов");
        app.back();
        EXPECT_TRUE(app.sees("Забронировать"));
        EXPECT_FALSE(app.shows("ReservationUnconfirmed"));
    }
}

// The first booking is lost at a place with a usable number, which puts that number on the screen.
// The second is lost at place 3, whose number is unusable, so a call button there could only come
// from the earlier booking.
TEST(Reservation, ABookingLostAtAPlaceWithNoNumberOffersNotTheNumberOfThePlaceBefore)
{
    App app(customerOf("bistro"));
    app.backEnd.edit(LoadAddressesScript::organisationsPath, [](QJsonObject& answer) {
        QJsonArray places = answer["data"].toArray();
        for (qsizetype i = 0; i < places.size(); ++i) {
            QJsonObject place = places[i].toObject();
            if (place["id"].toInt() == 3)
                place["phone"] = oddPhone;
            places[i] = place;
        }
        answer["data"] = places;
    });
    app.start();
    // Stays dropped for the whole test, so both bookings end unconfirmed.
    app.backEnd.drop(booking);
    open<ReservationWindow>(app);
    chooseFirstSlot(app);
    app.type("Guests", "2");
    app.tap("Забронировать");
    ASSERT_TRUE(app.sees("CallPlace"));
    app.back();

    open<ReservationWindow>(app);
    app.tap("ReservationPlace");
    app.tap("в парке");
    app.tap("Выбрать");
    chooseFirstSlot(app);
    app.type("Guests", "2");
    app.tap("Забронировать");
    ASSERT_EQ(lastRequest(app, booking).field("OrganisationID"), "3");
    EXPECT_TRUE(app.sees("уточните бронь по телефону заведения"));
    EXPECT_FALSE(app.shows("CallPlace"));
}

// The list with the numbers fails during the start. Once it can be read again, the next lost
// booking must show a number in the same run of the app, which it can do only by asking anew.
TEST(Reservation, APlacesNumberThatCouldNotBeHadAtTheStartIsAskedForAgain)
{
    App app(customerOf("bistro"));
    app.backEnd.fail(LoadAddressesScript::organisationsPath);
    app.start();
    // Messages are closed in loops because more than one may be waiting, and one left open would
    // cover the form. This is done both before and after the window opens.
    const auto loseBooking = [&app] {
        while (!app.message().isEmpty())
            app.tap("ОК");
        open<ReservationWindow>(app);
        while (!app.message().isEmpty())
            app.tap("ОК");
        chooseFirstSlot(app);
        app.type("Guests", "2");
        app.backEnd.drop(booking);
        app.tap("Забронировать");
    };
    // While no number can be had, the customer is sent to the places.
    loseBooking();
    EXPECT_TRUE(app.sees("уточните бронь по телефону заведения"));
    app.back();
    app.backEnd.restore(LoadAddressesScript::organisationsPath);
    loseBooking();
    EXPECT_TRUE(app.sees("CallPlace"));
}

// Holding the answer keeps the booking under way, first to try a second press and then to let the
// answer arrive after the form has been left and opened again.
TEST(Reservation, OneBookingGoesAtATimeAndOnlyToTheFormThatSentIt)
{
    App app(customerOf("bistro"));
    app.start();
    open<ReservationWindow>(app);
    chooseFirstSlot(app);
    app.type("Guests", "2");
    app.backEnd.hold(booking);
    // The position is taken while the button still shows its label. Once busy it can no longer be
    // found by that text, and the second press has to land on the same spot.
    const QPointF button = Stage::centreOf(app.find("Забронировать"));
    app.tap("Забронировать");
    EXPECT_FALSE(app.sees("Забронировать")) << "the button is busy";
    app.tapAt(button);
    EXPECT_EQ(app.backEnd.heldCount(booking), 1);

    // Left and opened again: the answer of the earlier form is not this one's.
    app.back();
    open<ReservationWindow>(app);
    app.backEnd.release(booking);
    app.settle();
    // Had the new form taken the old answer as its own, it would have moved on to the
    // confirmation.
    EXPECT_EQ(ReservationWindow::instance()->stage.value(), ReservationWindow::Form);
    EXPECT_TRUE(app.sees("Забронировать"));
}

// However the loading fails, the window must show its failure screen instead of a form without
// data, and a retry on it must bring up the filled form.
TEST(Reservation, AScreenThatCouldNotLoadOffersARetryOnIt)
{
    constexpr auto path = "GetLastData.php";
    for (const char* brand : {"bistro", "cafe"}) {
        App app(customerOf(brand));
        app.start();
        // Built inside the loop because the lambdas refer to this pass's App.
        const auto spoils = std::to_array<std::pair<const char*, std::function<void()>>>({
            {"refused", [&] { app.backEnd.replace(path, R"({"error":true})"); }},
            {"failed", [&] { app.backEnd.fail(path); }},
            {"dropped", [&] { app.backEnd.drop(path); }},
            {"not JSON", [&] { app.backEnd.replace(path, "<html>"); }},
        });
        for (const auto& [what, spoil] : spoils) {
            SCOPED_TRACE(std::string(brand) + " " + what);
            spoil();
            open<ReservationWindow>(app);
            // Not every failure need bring a pop-up; if there is one, it has to be closed before
            // the screen behind it can be used.
            if (!app.message().isEmpty())
                app.tap("ОК");
            app.screenshot(QString("reservation-failed-") + brand);
            EXPECT_TRUE(app.sees("ReservationFailed"));
            EXPECT_FALSE(app.shows("Забронировать"));

            app.backEnd.restore(path);
            app.tap("Повторить");
            EXPECT_FALSE(app.shows("ReservationFailed"));
            EXPECT_TRUE(app.sees("Забронировать"));
            // A visible button alone would not prove that the retry loaded anything; the name of
            // the place comes with the answer.
            EXPECT_FALSE(ReservationWindow::instance()->orgNameText.value().isEmpty());
            app.back();
        }

        // The server's words are told while they hold, and not after a failure that says nothing of them.
        app.backEnd.replace(path, R"({"error":"Бронирование закрыто на ремонт"})");
        open<ReservationWindow>(app);
        app.tap("ОК");
        EXPECT_TRUE(app.sees("Бронирование закрыто на ремонт"));
        // The second failure carries no words, so the sentence from the first must give way to the
        // general failure screen.
        app.backEnd.fail(path);
        app.tap("Повторить");
        if (!app.message().isEmpty())
            app.tap("ОК");
        EXPECT_TRUE(app.sees("ReservationFailed"));
        EXPECT_FALSE(app.shows("Бронирование закрыто на ремонт"));
        app.backEnd.restore(path);
        app.back();
    }
}

// The form is left with typed text and a marked fault, so that anything surviving into the next
// opening would show.
TEST(Reservation, EachOpeningStartsAfreshAndOnlyItsOwnAnswerFillsTheForm)
{
    App app(customerOf("bistro"));
    app.start();
    open<ReservationWindow>(app);
    app.tap("Забронировать");
    ASSERT_TRUE(ReservationWindow::instance()->lacksGuests.value());
    EXPECT_TRUE(app.sees("Укажите число гостей") && app.sees("Выберите время"));
    // A mark goes with its fault, not at the next press.
    app.type("Guests", "4");
    EXPECT_FALSE(ReservationWindow::instance()->lacksGuests.value());
    EXPECT_FALSE(app.shows("Укажите число гостей"));
    EXPECT_TRUE(app.sees("Выберите время")) << "the time is still missing";
    // Filling in an unrelated field must leave the mark for the missing time in place.
    app.type("Wishes", "У окна");
    EXPECT_TRUE(ReservationWindow::instance()->lacksDate.value());
    chooseFirstSlot(app);
    EXPECT_FALSE(app.shows("Выберите время"));
    app.type("Guests", "");
    app.tap("Забронировать");
    ASSERT_TRUE(app.sees("Укажите число гостей"));
    app.back();

    // Two openings leave two answers held. One is let through to make the form usable, and the
    // other arrives after a name has been typed and must not replace it.
    app.backEnd.hold("GetLastData.php");
    open<ReservationWindow>(app);
    app.back();
    open<ReservationWindow>(app);
    ASSERT_TRUE(app.backEnd.releaseOne("GetLastData.php", 1));
    app.settle();
    const ReservationWindow* form = ReservationWindow::instance();
    EXPECT_EQ(form->inputGuests->text(), "");
    EXPECT_EQ(form->inputComment->text(), "");
    EXPECT_FALSE(form->lacksDate.value());
    EXPECT_FALSE(app.shows("Укажите число гостей")) << "the fault of the opening before";
    app.type("GuestName", "Пётр");
    app.backEnd.release("GetLastData.php");
    app.settle();
    EXPECT_EQ(form->inputName->text(), "Пётр");
}

// Kazakh labels on a 375 by 667 window test whether the main buttons are still in view when there
// is little room for them.
TEST(PlacesLook, TheMainActionsStayInReachOnASmallScreenInKazakh)
{
    Launch launch = customerOf("bistro");
    launch.windowSize = {375, 667};
    App app(launch);
    app.start();
    localisation().setLanguage("Kazakh");
    openDeliveryList(app, "DeliveryTab");
    app.screenshot("small-delivery-sheet");
    app.tap("Қосу");
    app.wait(2);
    app.screenshot("small-picker");
    EXPECT_TRUE(app.sees("Comment") && app.sees("OrderHere"));
    app.back();
    app.back();

    open<ReservationWindow>(app);
    app.screenshot("small-reservation");
    EXPECT_TRUE(app.sees("Брондау"));
    // Each opening starts at the top of the form, wherever the last one was left.
    ScrollAdvanced& form = *ReservationWindow::instance()->scroll;
    form.SetPosition(0, 120);
    app.settle();
    // Makes sure that the form really scrolled; otherwise the position checked after reopening
    // would be zero without proving anything. The reference is used across the closing, so the
    // window's scroll has to outlive it.
    ASSERT_GT(form.position().y(), 0);
    app.back();
    open<ReservationWindow>(app);
    EXPECT_EQ(form.position(), QPointF(0, 0));
}

// Changes the language after the start, so texts already fetched in Russian have to be asked for
// again. Both the header of the latest request and the words on screen are checked, since either
// could be right without the other.
TEST(PlacesLanguage, TheHomeStoriesAndEveryListOfPlacesComeInTheChosenLanguage)
{
    // The setting takes the language's name while the requests carry a short code, such as
    // "Kazakh" and "kz". "proposed" is the place the reservation form starts with, and "place" is
    // one found behind the brand tile.
    struct Case {
        const char* language;
        const char* code;
        const char* story;
        const char* proposed;
        const char* place;
    };
    for (const Case& want : {Case{"Kazakh", "kz", "Суши апталығы", "Садоваядағы кофехана", "Саябақтағы наубайхана"},
                             Case{"English", "en", "Sushi week", "Coffee House on Sadovaya", "Bakery in the Park"}}) {
        SCOPED_TRACE(want.language);
        App app({.brand = "cafe", .token = demo::customerToken});
        app.start();
        localisation().setLanguage(want.language);
        app.settle();
        const QString language = QString(want.language).toLower();
        EXPECT_EQ(lastRequest(app, "GetAllStories.php").header("lang"), want.code);
        EXPECT_TRUE(app.sees(want.story));
        app.screenshot("home-" + language);

        app.tap("PickUp");
        app.tap("OrderHere");
        app.tap("BrandTile");
        EXPECT_EQ(lastRequest(app, "GetOrganisations.php").header("lang"), want.code);
        EXPECT_TRUE(app.sees(want.place));
        app.screenshot("pick-up-sheet-" + language);
        // The button's own label changes with the language, so it is looked up in the translations
        // instead of being written out.
        app.tap(localised("Places/OnMap"));
        app.wait(2);
        EXPECT_TRUE(app.sees(want.place));
        app.screenshot("pick-up-map-" + language);
        app.back();
        app.back();

        app.tap("Booking");
        EXPECT_EQ(lastRequest(app, "GetLastData.php").header("lang"), want.code);
        EXPECT_TRUE(app.sees(want.proposed));
        app.tap("ReservationPlace");
        app.tap("BrandTile");
        EXPECT_TRUE(app.sees(want.place));
        app.screenshot("reservation-places-" + language);
    }
}
