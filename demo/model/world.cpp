/*
 * Sets up the state the server starts with: the brand, the menu and two accounts, each stored
 * under its token. The guest gets only a pick-up choice, while the regular customer is filled from
 * the account data. Addresses there are completed by located, which needs the brand's cities and
 * places, so the brand must be loaded first.
 */
#include "demo/model/world.h"

#include "demo/core/content.h"

namespace demo {
namespace {

DeliveryChoice pickUpChoice(const Brand& brand)
{
    // The first place of the brand is the default. The address id stays 0, as picking up needs
    // none.
    const Place place = brand.places.value(0);
    return {DeliveryChoice::PickUp, 0, place.id, translate(place.name, "ru")};
}

// Works on its own copy of the address. The position follows from street and house number, so the
// data need not hold coordinates.
QJsonObject located(QJsonObject address, const Brand& brand)
{
    const City city = brand.cities.value(0);
    const auto position = city_plan::locate(
        {address.value("street").toString(), address.value("houseNumber").toString().toInt()}, city.centre);
    // The place with the lowest sub-brand id among those that deliver here. Outside the zone it is
    // a default Place, and the ids below become 0.
    const Place place = brand.deliveringTo(position).value(0);
    address.insert("lattitude", position.latitude);
    address.insert("longitude", position.longitude);
    address.insert("country", brand.country);
    address.insert("city", city.name);
    address.insert("brandID", place.brandId);
    address.insert("organisationID", place.id);
    address.insert("polygonID", place.id);
    return address;
}

Customer regularCustomer(const Brand& brand)
{
    const QJsonObject data = content("account").value("customer").toObject();
    Customer customer{.id = 1,
                      .phone = customerPhone,
                      .name = data["name"].toString(),
                      .birthday = data["birthday"].toString(),
                      .email = data["email"].toString(),
                      .bonuses = brand.money(data["bonuses"].toDouble()),
                      .hasUnreadNotifications = true,
                      .notifications = objects(data["notifications"]),
                      .choice = pickUpChoice(brand),
                      .cards = {{1, "MasterCard", "4444"}}};
    for (const QJsonValue id : data["favourites"].toArray())
        customer.favourites.insert(id.toInt());
    // Replaces the pick-up choice set above with delivery to the first address. Its place id is
    // the one located has just stored, so the addresses must be completed before this.
    if (brand.delivers) {
        for (const QJsonObject& address : objects(data["addresses"]))
            customer.addresses.append(located(address, brand));
        const QJsonObject home = customer.addresses.value(0);
        customer.choice = {DeliveryChoice::Delivery, home["id"].toInt(), home["organisationID"].toInt(),
                           home["street"].toString() + ", " + home["houseNumber"].toString()};
    }
    return customer;
}

} // namespace

World::World(const Options& options, QString url)
    : url(std::move(url)), brand(options.brand), menu(options), onSms(options.onSms)
{
    customers[guestToken].choice = pickUpChoice(brand);
    customers[customerToken] = regularCustomer(brand);
}

} // namespace demo
