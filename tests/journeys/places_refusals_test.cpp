#include "journeys/steps.h"
#include "places/address/saved_addresses.h"
#include "places/places_app.h"
#include "places/reservation/reservation_window.h"
#include "places/restaurants/restaurants_list.h"

namespace {

/// The back end's own words for a refusal, which no stock text may replace.
const QString refusal = "Сервис адресов на обслуживании до 12:00";

struct RefusedRoad {
    const char* path;
    /// From the menu, as the customer goes, up to the request.
    void (*walk)(App& app);
    /// Where the sentence is told: the message pop-up, or the label of that name.
    const char* label = nullptr;
    /// What the customer is, and what the back end says about them before.
    const char* brand = "bistro";
    void (*prepare)(App& app) = nullptr;
};

void openPicker(App& app)
{
    openDeliveryList(app, "DeliveryTab");
    app.tap("Добавить");
    app.wait(2);
}

/// The search starts from the address under the pin.
void openSearch(App& app)
{
    openPicker(app);
    app.tap("PinAddress");
    app.wait(1.2);
}

void pickFound(App& app)
{
    openSearch(app);
    app.type("AddressInput", "Парковая 70");
    app.wait(1.2);
    app.tap("Парковая улица, 70");
}

template <class Window>
void open(App& app)
{
    Window::instance()->Open();
    app.settle();
}

const RefusedRoad roads[] = {
    {"GetOrganisations.php", [](App& app) { app.wait(2); }, nullptr, "bistro",
     [](App& app) { app.backEnd.edit("GetAccountInfo.php", [](QJsonObject& user) { user["lastAddressType"] = 0; }); }},
    {"ReverseGeocoding.php", openPicker, "PinAddress"},
    {"GetOrganisationByAddress.php", openPicker, "PinAddress"},
    {"PlaceAutocomplete.php", openSearch},
    {"GetPlaceByID.php", pickFound, nullptr, "cafe"},
    {"GetOrganisationByAddress.php", pickFound},
    {"GetUserAddresses.php", open<AddressesList>},
    {"DeleteUserAddress.php",
     [](App& app) {
         open<AddressesList>(app);
         app.tap("DeleteAddress");
         app.tap("Да");
     }},
    {"GetAllOrganisations.php", [](App&) { AllOrganisationsScript::instance()->Open(); }},
    {"GetLastData.php", open<ReservationWindow>},
};

} // namespace

TEST(PlacesRefusals, EachRequestRefusedInWordsTellsThoseWords)
{
    for (const RefusedRoad& road : roads) {
        SCOPED_TRACE(road.path);
        App app(customerOf(road.brand));
        if (road.prepare)
            road.prepare(app);
        const bool isAtStart = road.prepare != nullptr;
        if (isAtStart)
            app.backEnd.replace(road.path, QString(R"({"error":"%1"})").arg(refusal).toUtf8());
        app.start();
        if (!isAtStart)
            app.backEnd.replace(road.path, QString(R"({"error":"%1"})").arg(refusal).toUtf8());
        road.walk(app);
        app.settle();
        EXPECT_EQ(road.label ? app.textOf(road.label) : app.message(), refusal);
        // Nor does the screen behind ask to try again, as if the connection had failed.
        if (!app.message().isEmpty())
            app.tap("ОК");
        EXPECT_FALSE(app.texts().join(' ').contains("попробуйте", Qt::CaseInsensitive))
            << app.texts().join(" | ").toStdString();
    }
}
