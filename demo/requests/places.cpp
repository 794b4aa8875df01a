/*
 * Answers the app's questions about the brand's places: map settings, the list of places, cards
 * with opening hours, and the table reservation form with its booking. The handlers read the
 * places from the world that the call carries and turn each one into JSON. The form and the
 * booking go by the same takesReservations flag, so a place that is offered without times is also
 * refused when someone tries to book it. A booking is answered with a new id from the world and
 * writes no record here.
 */
#include "demo/model/pricing.h"
#include "demo/requests/families.h"

#include <QJsonDocument>

namespace demo {
namespace {

const QString openingHours = "10:00 – 23:00";

Reply mapData(Call& call)
{
    // The names in braces are sent as they stand, for the receiver to fill in; only the server's
    // address is joined on here.
    const QJsonObject settings{{"template", call.world.url + "tiles/{theme}/{z}/{x}/{y}.png"},
                               {"maxZoom", 18},
                               {"attribution", "© Tiffin demo map"}};
    // type_settings is a string holding compact JSON, not a nested object, so the receiver has to
    // parse it separately.
    return QJsonObject{{"map_type", "mapbox.map"},
                       {"type_settings", QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact))}};
}

QJsonObject organisationRecord(const Call& call, const Place& place)
{
    // The marker is one below the brand id but never negative: brand 3 gives 2, while brands 1 and
    // 0 both give 0.
    QJsonObject record{{"id", place.id},
                       {"brandID", place.brandId},
                       {"markerID", std::max(0, place.brandId - 1)},
                       {"name", call.text(place.name)},
                       {"address", place.address},
                       {"city", call.text(place.cityNames)},
                       {"phone", place.phone},
                       {"localOrderSale", Pricing::rule("pickUpPercent")},
                       {"lattitude", place.position.latitude},
                       {"longitude", place.position.longitude},
                       {"isHaveDelivery", call.world.brand.delivers},
                       {"isHaveLocalOrder", true},
                       {"isCanPayInApp", true},
                       {"isCanPayByCard", true},
                       {"isCanPayByCash", true}};
    // Adds monTime through sunTime, all with the same hours.
    for (const QString day : {"mon", "tue", "wed", "thu", "fri", "sat", "sun"})
        record.insert(day + "Time", openingHours);
    return record;
}

Reply organisations(Call& call)
{
    const auto record = [&](const Place& place) { return organisationRecord(call, place); };
    return QJsonObject{{"error", false}, {"data", mapped(call.world.brand.places, record)}};
}

Reply restaurantCards(Call& call)
{
    const auto card = [&](const Place& place) {
        return QJsonObject{{"title", call.text(place.name)},
                           {"description", call.text(place.cityNames) + ", " + place.address},
                           {"thumbnailPicture", call.picture(place.art)},
                           {"timetableDescription", call.text("Ежедневно|Күн сайын|Every day") + ' ' + openingHours},
                           {"phone", place.phone}};
    };
    return QJsonObject{{"error", false}, {"organisations", mapped(call.world.brand.places, card)}};
}

// The list is empty for a place that takes no reservations, so the form has no time to offer
// there.
QJsonArray freeTables(const Call& call, const Place& place)
{
    return place.takesReservations ? call.timeSlots(7) : QJsonArray();
}

Reply reservationForm(Call& call)
{
    const auto choice = [&](const Place& place) {
        return QJsonObject{{"id", place.id},
                           {"brandID", place.brandId},
                           {"name", call.text(place.name)},
                           {"address", place.address},
                           {"canReservate", place.takesReservations},
                           {"allowedOrderTimeList", freeTables(call, place)}};
    };
    // With no places in the brand, value(0) gives a default-made Place instead of reading out of
    // range, and the form is still answered.
    const Place proposed = call.world.brand.places.value(0);
    // The name is cut at its first space: "Anna Maria" is sent as "Anna", and a name without a
    // space is sent whole.
    return QJsonObject{{"error", false},
                       {"name", call.customer.name.section(' ', 0, 0)},
                       {"phone", call.customer.phone},
                       {"orgID", proposed.id},
                       {"orgName", call.text(proposed.name)},
                       {"orgAddress", proposed.address},
                       {"canReservate", proposed.takesReservations},
                       {"allowedOrderTimeList", freeTables(call, proposed)},
                       {"allowedOrganisations", mapped(call.world.brand.places, choice)}};
}

Reply reserve(Call& call)
{
    const Place place = call.world.brand.place(call.number("OrganisationID"));
    // The id is compared once more, so that an id matching no place is refused whatever place()
    // gives back for it.
    if (place.id != call.number("OrganisationID") || !place.takesReservations || call.field("Date").isEmpty())
        return refusal();
    return QJsonObject{{"error", false}, {"reservationID", call.world.newId()}};
}

} // namespace

Routes placeRoutes()
{
    // The map data alone is marked Access::Anyone, so Service answers it as the guest whatever
    // token came with it. The other routes name no access and take the default of Route.
    return {{"POST", "NewApi/Content/GetMapData.php", mapData, Access::Anyone},
            {"GET", "NewApi/Content/GetOrganisations.php", organisations},
            {"GET", "NewApi/User/GetAllOrganisations.php", restaurantCards},
            {"GET", "NewApi/Reservations/GetLastData.php", reservationForm},
            {"POST", "NewApi/Reservations/CreateReservation.php", reserve}};
}

} // namespace demo
