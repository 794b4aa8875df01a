/*
 * Tries distance arithmetic, the reading of geocoding answers, the map's camera and the reports of
 * the device's position. The first two work on plain values. The others run an App and move its
 * clock with frames or waits, so that a glide or a position fix is checked at a chosen moment.
 */
#include "places/address/geocoding_records.h"
#include "places/choice/places_data.h"
#include "places/map/coordinates.h"
#include "places/map/device_location.h"
#include "places/map/map_facade.h"
#include "support/app.h"

using testing::ElementsAre;

TEST(Coordinates, ADegreeOfArcHasItsLengthInEveryUnit)
{
    using Distance = CoordinatesDistanceExtensions;
    // A degree of a great circle is 60 nautical miles or 69.09 miles, and 69.09 × 1.609344 gives
    // 111.19 km, the unit when none is named.
    EXPECT_NEAR(Distance::DistanceTo({10, 20}, {11, 20}), 111.19, 0.005);
    EXPECT_NEAR(Distance::DistanceTo({0, 20}, {0, 21}, UnitOfLength::Miles), 69.09, 0.005);
    // Across the 180th meridian the way is one degree, not 359.
    EXPECT_NEAR(Distance::DistanceTo({0, 179.5}, {0, -179.5}, UnitOfLength::NauticalMiles), 60, 0.005);
    EXPECT_NEAR(Distance::DistanceTo({55.7558, 37.6173}, {55.7558, 37.6173}), 0, 0.001);
}

TEST(Geocoding, TheLastComponentOfAKindCountsAndTheRegionStandsInForTheTown)
{
    // A kind may stand anywhere in a component's list, as "route" does behind "political".
    const GeocodingResponceResults address{.address_components = {{"", "Old", {"route"}},
                                                                  {"", "New", {"political", "route"}},
                                                                  {"", "Shire", {"administrative_area_level_1"}}}};
    EXPECT_EQ(address.line(), "New, ");
    EXPECT_EQ(address.city(), "Shire");
}

TEST(MapFacade, AGlideNeverOvershootsAndAFingerStopsIt)
{
    App app;
    app.start();
    GoogleMapsManager& maps = *GoogleMapsManager::instance();
    maps.OpenMap();
    int rests = 0;
    QObject::connect(&maps, &GoogleMapsManager::onCameraIdle, [&] { ++rests; });

    maps.AnimateCamera({55.8, 37.7}, 20);
    scene().step(0.3);
    EXPECT_NEAR(maps.map->center().latitude, 55.8, 1e-6);
    EXPECT_EQ(rests, 1);

    maps.AnimateCamera({55.7, 37.7}, 20);
    app.frames(3);
    app.press({100, 200});
    const double heldAt = maps.map->center().latitude;
    app.frames(30);
    EXPECT_EQ(maps.map->center().latitude, heldAt);
    // Still short of 55.7, so the finger caught the glide under way and not at its end.
    EXPECT_GT(heldAt, 55.71);

    maps.AddMarker({55.7, 37.7}, 7, 0);
    EXPECT_GT(maps.map->markers().value(0)->width(), 0) << "an unknown icon gets the first";
}

TEST(DevicePositionReports, ComeForEachReadingOrOnceToSayThatThereIsNone)
{
    App app;
    auto* places = app.load("Node { LoadAddressesScript {} }")->component<LoadAddressesScript>();
    const auto reports = [&] {
        QList<bool> found;
        places->GetUserLocation([&](float, float, bool isFound) { found.append(isFound); });
        app.wait(2);
        return found;
    };

    // Zero for both coordinates counts as no position.
    app.location.position = {0, 0};
    EXPECT_THAT(reports(), ElementsAre(false));
    app.location.position = {55.7, 37.6};
    EXPECT_THAT(reports(), ElementsAre(true, true, true));
    // Needs the readings of the step before: with location off, the remembered one is reported
    // once.
    app.location.enabled = false;
    EXPECT_THAT(reports(), ElementsAre(true)) << "the one that is remembered";
}

TEST(DevicePositionReports, ASingleLookWaitsForTheFixGivesUpInTimeAndSwitchesOff)
{
    // The time limit lies between the two: a fix after 3.5 s is found, while after 6.5 s the
    // answer is already a single false.
    for (const double fixAfter : {3.5, 6.5}) {
        App app;
        auto* owner = app.load("Node { LoadAddressesScript {} }")->component<LoadAddressesScript>();
        QList<bool> found;
        owner->startRoutine(DeviceLocation::locateOnce([&](auto position) { found.append(position.has_value()); }));
        app.wait(fixAfter);
        app.location.position = {55.7, 37.6};
        app.wait(2);
        EXPECT_THAT(found, ElementsAre(fixAfter < 6));
        EXPECT_EQ(app.location.status(), Location::Status::Stopped);
    }
}
