/*
 * Runs the desktop location service against a recorded NMEA track and against a source with no
 * positioning methods, and checks how a position is parsed from text. The track is written to a
 * temporary folder first, then read through Qt's "nmea" plugin, so no receiver is needed.
 */
#include "platform/sensors/desktop_location.h"
#include "platform/storage/files.h"
#include "support/waiting.h"

#include <QTemporaryDir>

TEST(Location, FollowsARecordedTrack)
{
    QTemporaryDir folder;
    const Files files(folder.path());
    // NMEA packs degrees and minutes together: 4315.000 is 43 degrees 15 minutes, or 43 + 15/60 =
    // 43.25, and 07645.000 is 76 + 45/60 = 76.75.
    files.write("track", "$GPRMC,120000,A,4315.000,N,07645.000,E,0.0,0.0,010624,,*1C\r\n");
    DesktopLocation location(std::unique_ptr<QGeoPositionInfoSource>(
        QGeoPositionInfoSource::createSource("nmea", {{"nmea.source", files.path("track")}}, nullptr)));
    ASSERT_TRUE(location.isEnabled());
    EXPECT_FALSE(location.lastFix());

    location.start(1);
    ASSERT_TRUE(waitUntil([&] { return location.status() == Location::Status::Running; }));
    // A second start while running must leave the service running.
    location.start(1);
    EXPECT_EQ(location.status(), Location::Status::Running);
    EXPECT_TRUE(std::isfinite(location.heading()));

    location.stop();
    EXPECT_EQ(location.status(), Location::Status::Stopped);
    // The fix outlives stop(), so the last place can still be asked for.
    EXPECT_EQ(location.lastFix(), (DevicePosition{43.25, 76.75}));
}

TEST(Location, PositionOptionTakesOnlyAPlaceOnEarth)
{
    EXPECT_EQ(DevicePosition::parse("43.25, -76.5"), (DevicePosition{43.25, -76.5}));
    // Refused are text without exactly two numbers, a latitude beyond 90, a longitude beyond 180,
    // and "nan", which a number parser may accept.
    for (const char* text : {"", "43.25", "43,25,76,5", "north,1", "91,0", "0,181", "nan,0"})
        EXPECT_FALSE(DevicePosition::parse(text)) << text;
}

namespace {
/// A client of a location service that is not there: it can position by no means, and never reports.
class SourceWithNoMeans : public QGeoPositionInfoSource {
public:
    SourceWithNoMeans() : QGeoPositionInfoSource(nullptr) {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return NoPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return AccessError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override {}
};
} // namespace

TEST(Location, ASourceThatCanPositionByNoMeansIsNone)
{
    DesktopLocation location(std::make_unique<SourceWithNoMeans>());
    location.start(500);
    EXPECT_EQ(location.status(), Location::Status::Failed);
}
