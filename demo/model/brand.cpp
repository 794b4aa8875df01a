/*
 * Loads one business from the brands data and answers questions of place: which city is near and
 * which places deliver to a position. The constructor computes the position of each place from its
 * street address with city_plan, so places sit where the street grid has that address. The queries
 * then measure distances from those positions and the city centres.
 */
#include "demo/model/brand.h"

#include "demo/core/content.h"

namespace demo {

using city_plan::kilometresBetween;
using city_plan::Position;

Brand::Brand(const QString& key)
{
    const QJsonObject all = content("brands");
    // An unknown key falls back to "bistro", so a caller that wants to reject one must check
    // beforehand.
    const QJsonObject data = all[all.contains(key) ? key : "bistro"].toObject();
    name = data["name"].toString();
    country = data["country"].toString();
    currency = data["currency"].toString();
    addressProvider = data["addressProvider"].toString();
    priceFactor = data["priceFactor"].toDouble(1);
    delivers = data["delivers"].toBool(true);
    hasAdvancedStories = data["advancedStories"].toBool();
    givesSeveralGifts = data["severalGifts"].toBool();
    subBrands = objects(data["subBrands"]);

    for (const QJsonObject& city : objects(data["cities"])) {
        const Position centre{city["latitude"].toDouble(), city["longitude"].toDouble()};
        cities.append({city["name"].toString(), centre});
        for (const QJsonObject& place : objects(city["places"])) {
            const city_plan::House house{place["street"].toString(), place["house"].toInt()};
            places.append({.id = place["id"].toInt(),
                           .brandId = place["subBrand"].toInt(),
                           .name = place["name"].toString(),
                           .city = city["name"].toString(),
                           .cityNames = city["names"].toString(),
                           .address = house.street + ", " + QString::number(house.number),
                           .phone = "+7900555010" + QString::number(place["id"].toInt()),
                           .art = place["art"].toString(),
                           .position = city_plan::locate(house, centre),
                           .takesReservations = place["reservations"].toBool(true)});
        }
    }
}

Place Brand::place(int id) const
{
    const auto found = std::ranges::find(places, id, &Place::id);
    // With no places at all this is a default Place, whose id is 0.
    return found == places.end() ? places.value(0) : *found;
}

City Brand::cityNear(Position position) const
{
    // Needs at least one city, as the minimum of an empty range is undefined. On a tie the earlier
    // city wins.
    return std::ranges::min(cities, {}, [&](const City& city) { return kilometresBetween(city.centre, position); });
}

QList<Place> Brand::deliveringTo(Position position) const
{
    constexpr double zoneKilometres = 7;
    const City city = cityNear(position);
    // The zone is a circle around the city centre, not around a place: exactly 7 km is still
    // inside, however far the nearest place may be.
    if (!delivers || kilometresBetween(city.centre, position) > zoneKilometres)
        return {};

    const auto distance = [&](const Place& place) { return kilometresBetween(place.position, position); };
    QMap<int, Place> nearest;
    for (const Place& place : places) {
        // The contains test must come first, since indexing the map would insert an empty Place to
        // compare with.
        if (place.city == city.name &&
            (!nearest.contains(place.brandId) || distance(place) < distance(nearest[place.brandId])))
            nearest[place.brandId] = place;
    }
    // The map is sorted by key, so the places come in ascending order of sub-brand id. Callers
    // that take the first rely on that.
    return nearest.values();
}

} // namespace demo
