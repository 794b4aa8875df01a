/*
 * Turns map positions and typed text into addresses, finds the places that deliver to a position,
 * and keeps the customer's saved addresses and last choice. Houses and streets come from
 * city_plan, and geocoded() gives them one record shape for the pin, search and id look-ups.
 * Outside DaData, a search takes two steps: suggestions() hands out an id, and placeById() takes
 * it apart again. Both must therefore see the same street order from knownStreets().
 */
#include "demo/requests/families.h"

#include <QRegularExpression>

namespace demo {
namespace {

using city_plan::House;
using city_plan::Position;

/// The one street that search finds outside the delivery zone.
const QString remoteStreet = "Дачная улица";
// Added to the latitude of the city's centre: 55.75 becomes 55.95, roughly 22 km to the north.
constexpr double remoteDegrees = 0.2;
constexpr int mostSuggestions = 5;

Position askedPosition(const Call& call)
{
    const auto degrees = [&](const QString& name) {
        // Missing or unreadable text already converts to 0, but "inf" and "nan" convert
        // successfully, so they are turned into 0 here before they can reach the distance
        // calculations.
        const double value = call.field(name).toDouble();
        return std::isfinite(value) ? value : 0;
    };
    return {degrees("Lattitude"), degrees("Longitude")};
}

QString nameOf(const House& house)
{
    return house.street + ", " + QString::number(house.number);
}

// The position is echoed as given, so a pin stays where the customer put it, while the house
// supplies only street and number. Coordinates are sent as text with six decimals: 55.75 becomes
// "55.750000".
QJsonObject geocoded(const Brand& brand, const House& house, Position position)
{
    const auto component = [](const QString& type, const QString& name) {
        return QJsonObject{{"long_name", name}, {"short_name", name}, {"types", QJsonArray{type}}};
    };
    // The city follows from the position, not from the house, which carries no city of its own.
    const QString city = brand.cityNear(position).name;
    const QJsonObject location{{"lat", QString::number(position.latitude, 'f', 6)},
                               {"lng", QString::number(position.longitude, 'f', 6)}};
    return {{"address_components",
             QJsonArray{component("street_number", QString::number(house.number)), component("route", house.street),
                        component("locality", city), component("country", brand.country)}},
            {"formatted_address", nameOf(house)},
            {"secondary_text", city + ", " + brand.country},
            {"geometry", QJsonObject{{"location", location}}},
            {"types", QJsonArray{"street_address"}}};
}

/// The house of that address in the city where the customer last ordered.
QJsonObject geocoded(const Call& call, const House& house)
{
    const Brand& brand = call.world.brand;
    // Two steps lead to the centre: the place of the last choice gives a position, and the city
    // nearest to that gives its centre.
    const Position centre = brand.cityNear(brand.place(call.customer.choice.placeId).position).centre;
    // The remote street is not one of city_plan's own, so its position is set here. All its house
    // numbers share that one point.
    return geocoded(brand, house,
                    house.street == remoteStreet ? Position{centre.latitude + remoteDegrees, centre.longitude}
                                                 : city_plan::locate(house, centre));
}

QStringList knownStreets()
{
    // The remote street goes last, so the other streets keep their index from
    // city_plan::streets(). Place ids are built on these indexes.
    return city_plan::streets() << remoteStreet;
}

QList<House> housesMatching(const QString& input)
{
    // Digits separate words too, so a house number is never compared with street names: "Дачная,
    // 5" gives the word "Дачная" and the number 5.
    const QStringList words = input.split(QRegularExpression("[\\s,.\\d]+"), Qt::SkipEmptyParts);
    // Takes the first run of digits. Without digits, or with a number too large for an int, the
    // result is 0, which counts as no number given.
    const int number = QRegularExpression("\\d+").match(input).captured().toInt();
    QList<House> houses;
    for (const QString& street : knownStreets()) {
        const auto isInStreet = [&](const QString& word) { return street.contains(word, Qt::CaseInsensitive); };
        // Each word must occur somewhere in the street's name, in any order: "ул дач" finds
        // "Дачная улица". Input without words has to be skipped explicitly, because all_of() is
        // true for an empty list and would match every street.
        if (words.isEmpty() || !std::ranges::all_of(words, isInStreet))
            continue;
        // A number in the input gives one house per street; otherwise three sample houses stand
        // for the street.
        for (const int house : number > 0 ? QList{number} : QList{1, 12, 25})
            houses.append({street, house});
    }
    // Two matching streets without a number make six houses, so the last house of the second
    // street is cut off.
    return houses.mid(0, mostSuggestions);
}

Reply addressAtPin(Call& call)
{
    const Position position = askedPosition(call);
    return QJsonObject{{"status", "OK"},
                       {"results", QJsonArray{geocoded(call.world.brand, city_plan::houseAt(position), position)}}};
}

Reply suggestions(Call& call)
{
    const QList<House> houses = housesMatching(call.field("Input"));
    const QString provider = call.world.brand.addressProvider;
    const auto result = [&](const House& house) { return geocoded(call, house); };
    // The provider decides the shape of the answer. DaData gets complete records at once; the
    // others get short predictions whose id has to be sent to placeById() for the coordinates.
    if (provider == "DaData")
        return QJsonObject{{"provider", provider}, {"status", "OK"}, {"results", mapped(houses, result)}};

    const auto prediction = [&](const House& house) {
        const QJsonObject lines{{"main_text", nameOf(house)},
                                {"secondary_text", result(house).value("secondary_text")}};
        // The id is the street's index and the house number: house 12 in the third street is
        // "2-12".
        return QJsonObject{{"place_id", QString("%1-%2").arg(knownStreets().indexOf(house.street)).arg(house.number)},
                           {"structured_formatting", lines}};
    };
    return QJsonObject{{"provider", provider}, {"predictions", mapped(houses, prediction)}};
}

Reply placeById(Call& call)
{
    const QString id = call.field("PlaceID");
    // Reverses the id made in suggestions(): "2-12" gives index 2 and number 12. An index outside
    // the list yields an empty street, and an id without a hyphen yields number 0; the check below
    // turns both away.
    const House house{knownStreets().value(id.section('-', 0, 0).toInt()), id.section('-', 1).toInt()};
    if (house.street.isEmpty() || house.number < 1)
        return QJsonObject{{"status", "INVALID_REQUEST"}};
    return QJsonObject{{"status", "OK"}, {"result", geocoded(call, house)}};
}

Reply servingPlaces(Call& call)
{
    const QList<Place> places = call.world.brand.deliveringTo(askedPosition(call));
    const auto zone = [&](const Place& place) {
        return QJsonObject{{"polygonID", place.id},
                           {"organisationID", place.id},
                           {"organisation_name", call.text(place.name)},
                           {"organisation_address", place.address}};
    };
    // Finding no place is not an error: "error" stays false, while "success" and the text tell the
    // customer. A place's id serves as both polygon and organisation id.
    return QJsonObject{
        {"error", false},
        {"success", !places.isEmpty()},
        {"polygons", mapped(places, zone)},
        {"text", places.isEmpty()
                     ? call.text("Сюда мы пока не доставляем|Мұнда әзірге жеткізбейміз|We do not deliver here yet")
                     : ""}};
}

Reply savedAddresses(Call& call)
{
    return QJsonObject{{"error", false}, {"data", mapped(call.customer.addresses, std::identity())}};
}

/// An address is saved once for each sub-brand that delivers to it; the answer names the first.
Reply addAddress(Call& call)
{
    const Position position = askedPosition(call);
    const QList<Place> places = call.world.brand.deliveringTo(position);
    // Besides refusing the address, this guarantees that places.first() below has an element.
    if (places.isEmpty())
        return refusal();
    // newId() increments before it returns, so the next id is lastId + 1. With lastId at 1000 and
    // two places, the records get 1001 and 1002, and the answer names 1001. No other id may be
    // drawn between this line and the loop.
    const int firstId = call.world.lastId + 1;
    for (const Place& place : places) {
        call.customer.addresses.append(QJsonObject{{"id", call.world.newId()},
                                                   {"brandID", place.brandId},
                                                   {"organisationID", place.id},
                                                   {"polygonID", place.id},
                                                   {"lattitude", position.latitude},
                                                   {"longitude", position.longitude},
                                                   {"country", call.field("Country")},
                                                   {"city", call.field("City")},
                                                   {"street", call.field("Street")},
                                                   {"houseNumber", call.field("HouseNumber")},
                                                   {"isPrivateHouse", call.flag("IsPrivateHouse")},
                                                   {"entreance", call.field("Entreance")},
                                                   {"floor", call.field("Floor")},
                                                   {"doorNumber", call.field("DoorNumber")},
                                                   {"commentory", call.field("Commentory")}});
    }
    return QJsonObject{{"success", true}, {"id", firstId}, {"id_org", places.first().id}};
}

Reply deleteAddress(Call& call)
{
    const int id = call.number("AddressID");
    Customer& customer = call.customer;
    // Only this customer's own list is searched. An id not found there reports no success, yet no
    // error either.
    if (customer.addresses.removeIf([&](const QJsonObject& address) { return address["id"] == id; }) == 0)
        return QJsonObject{{"error", false}, {"success", false}};
    // The last choice must not keep pointing at an address that is gone. The type is checked as
    // well, since the address id counts only for a delivery.
    if (customer.choice.type == DeliveryChoice::Delivery && customer.choice.addressId == id)
        customer.choice = {};
    return done();
}

Reply saveChoice(Call& call)
{
    call.customer.choice = {call.number("LastAddressType"), call.number("LastAddressID"),
                            call.number("LastAddressOrgID"), call.field("LastAddressName")};
    return done();
}

} // namespace

Routes addressRoutes()
{
    // Adding and deleting addresses need a signed-in customer; the remaining routes use the
    // default access, so guests can search and save a choice too.
    return {{"POST", "NewApi/GoogleAPI/ReverseGeocoding.php", addressAtPin},
            {"POST", "NewApi/GoogleAPI/PlaceAutocomplete.php", suggestions},
            {"POST", "NewApi/GoogleAPI/GetPlaceByID.php", placeById},
            {"POST", "NewApi/User/GetOrganisationByAddress.php", servingPlaces},
            {"GET", "NewApi/User/GetUserAddresses.php", savedAddresses},
            {"POST", "NewApi/User/AddUserAddress.php", addAddress, Access::Customer},
            {"POST", "NewApi/User/DeleteUserAddress.php", deleteAddress, Access::Customer},
            {"POST", "NewApi/User/SaveLastAddress.php", saveChoice}};
}

} // namespace demo
