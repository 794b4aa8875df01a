/*
 * Drives a real map item in a window against a local HTTP server whose tiles are coloured by
 * theme, zoom and position, so one pixel tells which tile is drawn there. The fixture points the
 * provider at that server and centres the map on one place at zoom 10. Tests then change the map
 * or the server's handler, wait with settle() for downloads, and step animation time by hand,
 * which makes drags and slides repeatable.
 */
#include "platform/item_window.h"
#include "platform/map/tile_cache.h"
#include "platform/map/tile_map.h"
#include "support/raw_http_server.h"

#include <QAnimationDriver>
#include <QBuffer>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <private/qquickwindow_p.h>

namespace {

constexpr GeoPoint almaty{43.2389, 76.8897};
// The window's own colour, seen wherever no tile covers it.
const QRgb nothing = QColor(Qt::magenta).rgb();

/// Each tile is of one colour, which tells where it belongs.
QRgb colorOf(TileId tile, bool night = false)
{
    // Red carries the zoom and the theme, green and blue the position. Tile {10, 730, 375} by day
    // gives 10 * 4 = 40, 730 % 16 * 16 = 160 and 375 % 16 * 16 = 112. Tiles 16 apart share a
    // colour, but neighbours do not.
    return qRgb(tile.zoom * 4 + (night ? 128 : 0), tile.x % 16 * 16, tile.y % 16 * 16);
}

QImage filled(QSize size, QRgb color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

void answerWithTile(QTcpSocket& socket, const QByteArray& request)
{
    // The captures are theme, zoom, x and y, in the order of the template that the fixture sets.
    const auto path = QRegularExpression(R"(/(\w+)/(\d+)/(\d+)/(\d+))").match(request);
    const TileId tile{path.captured(2).toInt(), path.captured(3).toInt(), path.captured(4).toInt()};
    QBuffer png;
    filled({256, 256}, colorOf(tile, path.captured(1) == "night")).save(&png, "PNG");
    socket.write(RawHttpServer::answer(200, png.data()));
}

// Replaces the clock of Qt's animations: time moves by 16 ms a frame, and only when a test calls
// step(). Events are handled before each advance, so a frame sees the input that was sent before
// it.
class SteppedAnimations : public QAnimationDriver {
public:
    SteppedAnimations() { install(); }
    qint64 elapsed() const override { return m_elapsed; }

    void step(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            QCoreApplication::processEvents();
            m_elapsed += 16;
            advance();
        }
    }

protected:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

class TileMapTest : public ItemWindow<TileMap> {
protected:
    TileMapTest()
    {
        // With maxZoom 12, a deeper zoom has to be drawn from enlarged tiles of zoom 12.
        provider.loadSettings(R"({"maxZoom": 12, "attribution": "© Tiles", "template": ")" +
                              server.url("/{theme}/{z}/{x}/{y}") + "\"}");
        map.setProvider(&provider);
        map.setCenter(almaty);
        map.setZoom(10);
    }

    void expectAt(GeoPoint place, QPointF point)
    {
        EXPECT_NEAR(map.pointOf(place).x(), point.x(), 0.01);
        EXPECT_NEAR(map.pointOf(place).y(), point.y(), 0.01);
    }

    // Drags 100 pixels to the right in five moves, one frame apart. The frames held still before
    // the release decide what follows: 15 of them are 240 ms of rest and end the movement, while
    // none makes it a flick.
    void dragRight(int framesHeldStill)
    {
        QTest::mousePress(&window, Qt::LeftButton, {}, {100, 200});
        for (int x = 120; x <= 200; x += 20) {
            QTest::mouseMove(&window, {x, 200});
            animations.step(1);
        }
        animations.step(framesHeldStill);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, {200, 200});
    }

    SteppedAnimations animations;
    RawHttpServer server{answerWithTile};
    MapProvider provider;
    // The base constructor has already made the item, so the reference can be bound here.
    TileMap& map = *item;
};

TEST_F(TileMapTest, DrawsTheTilesOfThePlaceAndThenRests)
{
    settle();
    // At zoom 10 the world is 1024 tiles wide, and (76.8897 + 180) / 360 * 1024 = 730.7, so the
    // centre lies in column 730. The pixel at x 399 is 199 / 256 = 0.78 of a tile further, at
    // 731.5, in the next column.
    EXPECT_EQ(colorAt({200, 200}), colorOf({10, 730, 375}));
    EXPECT_EQ(colorAt({399, 10}), colorOf({10, 731, 374}));
    EXPECT_THAT(server.requests, testing::Each(testing::Truly([](auto& request) { return request.contains("/10/"); })));

    provider.setMapType(MapProvider::nightStyle);
    map.setZoom(20.5);
    settle();
    EXPECT_EQ(colorAt({200, 200}), colorOf({12, 2922, 1501}, true)) << "the last zoom is enlarged";

    // Frames come on a real timer, so it is what they would have to draw that is looked at.
    const auto needsDrawing = [this] { return QQuickWindowPrivate::get(&window)->dirtyItemList != nullptr; };
    // Setting the zoom it already has is no change, so it must not cause a redraw. The real change
    // to 20 below shows that the check can see one.
    map.setZoom(map.zoom());
    animations.step(20);
    EXPECT_FALSE(needsDrawing());
    map.setZoom(20);
    EXPECT_TRUE(needsDrawing());
}

TEST_F(TileMapTest, TilesThatArriveLaterStayInsideTheMap)
{
    // The map now covers x from 100 to 299 and its middle is still at 200, so the same tile is
    // expected there, while pixels 99 and 300 lie just outside.
    map.setPosition({100, 0});
    map.setWidth(200);
    EXPECT_EQ(colorAt({200, 200}), nothing);
    settle();
    EXPECT_EQ(colorAt({200, 200}), colorOf({10, 730, 375}));
    EXPECT_EQ(colorAt({99, 200}), nothing);
    EXPECT_EQ(colorAt({300, 200}), nothing);
}

TEST_F(TileMapTest, PlainHttpTilesComeFromThisMachineAlone)
{
    // Whatever sets off for another host reaches the test's server, which would answer it.
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", quint16(QUrl(server.url()).port())});
    provider.loadSettings(R"({"maxZoom": 12, "template": "http://tiles.example/{theme}/{z}/{x}/{y}"})");
    settle();
    EXPECT_EQ(colorAt({200, 200}), nothing);
    // Nor may this machine send the map there.
    server.handler = [](QTcpSocket& socket, const QByteArray& request) {
        if (request.contains("tiles.example"))
            answerWithTile(socket, request);
        else
            socket.write(RawHttpServer::answer(302, {}, "Location: http://tiles.example/day/10/730/375\r\n"));
    };
    provider.loadSettings(R"({"maxZoom": 12, "template": ")" + server.url("/{theme}/{z}/{x}/{y}") + "\"}");
    settle();
    // The proxy holds for the whole process, so it is taken away before the next test.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    EXPECT_FALSE(server.requests.join().contains("tiles.example"));
    EXPECT_EQ(colorAt({200, 200}), nothing);
}

TEST_F(TileMapTest, WrapsAroundTheDateLine)
{
    map.setCenter({10, 180});
    map.setZoom(2);
    settle();
    // With longitude 180 in the middle, the last column, 3, lies to the left and column 0 to the
    // right.
    EXPECT_EQ(colorAt({190, 200}), colorOf({2, 3, 1}));
    EXPECT_EQ(colorAt({210, 200}), colorOf({2, 0, 1}));
    // At zoom 2 the world is 4 * 256 = 1024 pixels wide. Longitude 135 is 45 degrees west of the
    // centre, which is 45 / 360 * 1024 = 128 pixels, so x is 200 - 128 = 72.
    expectAt({10, 135}, {72, 200});
    EXPECT_NEAR(map.placeAt({72, 200}).longitude, 135, 1e-9);
}

TEST_F(TileMapTest, CachedTilesStandInForThoseThatFailUntilAPressTriesAgain)
{
    settle();
    // One zoom fails with a server error, the other with a body that is no image. The cached tile
    // of zoom 10 has to fill in both ways, enlarged for 12 and reduced for 9.
    for (const auto& [zoom, answer] :
         {std::pair(12, RawHttpServer::answer(500)), std::pair(9, RawHttpServer::answer(200, "no picture"))}) {
        server.handler = RawHttpServer::always(answer);
        map.setZoom(zoom);
        settle();
        EXPECT_EQ(colorAt({200, 200}), colorOf({10, 730, 375})) << zoom;
    }

    server.handler = answerWithTile;
    QTest::mouseClick(&window, Qt::LeftButton);
    settle();
    // One zoom level out halves the tile numbers: 730 / 2 = 365 and 375 / 2 = 187, rounded down.
    EXPECT_EQ(colorAt({200, 200}), colorOf({9, 365, 187}));
}

TEST_F(TileMapTest, HidingGivesUpTheDownloads)
{
    // Without a handler, requests are recorded but not answered, so the downloads stay pending
    // until the map is hidden.
    server.handler = {};
    ASSERT_TRUE(waitUntil([&] { return !server.requests.isEmpty(); }));
    EXPECT_GT(PendingWork::count(), 0);
    EXPECT_EQ(colorAt({200, 200}), nothing);

    map.setVisible(false);
    ASSERT_TRUE(waitUntil([] { return PendingWork::count() == 0; }, std::chrono::seconds(10)));

    server.handler = answerWithTile;
    map.setVisible(true);
    settle();
    EXPECT_EQ(colorAt({200, 200}), colorOf({10, 730, 375}));
}

TEST_F(TileMapTest, TheCacheForgetsTheLeastRecentlyUsedTile)
{
    // Room for two tiles of 256 * 256 pixels at 4 bytes each.
    TileCache cache(2 * 256 * 256 * 4);
    cache.setSource(provider.source());
    for (int x = 0; x < 3; ++x) {
        // Looking up tile 0 in each round marks it as recently used. When tile 2 arrives in the
        // last round, tile 1 is the oldest and has to go, although tile 0 was loaded before it.
        cache.find({5, 0, 0});
        cache.want({{5, x, 0}});
        settle();
    }
    EXPECT_FALSE(cache.find({5, 0, 0}).isNull());
    EXPECT_TRUE(cache.find({5, 1, 0}).isNull());
    EXPECT_FALSE(cache.find({5, 2, 0}).isNull());
}

TEST_F(TileMapTest, ATileThatTricklesGivesUpItsConnectionInTime)
{
    // A byte at a time, each well within the limit on silence: the whole would take ten minutes.
    RawHttpServer trickling([](QTcpSocket& socket, const QByteArray&) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 30000\r\n\r\n");
        auto* drip = new QTimer(&socket);
        QObject::connect(drip, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
        drip->start(20);
    });
    TileCache cache(48 << 20, std::chrono::milliseconds(500));
    TileSource source = provider.source();
    source.addressTemplate = trickling.url("/day/{z}/{x}/{y}");
    cache.setSource(source);
    cache.want({{5, 0, 0}});
    // Only a download that has been given up is made anew.
    EXPECT_TRUE(waitUntil(
        [&] {
            // The moment of giving up is not known, so each poll clears the failure and asks
            // again. A second request at the server is the proof that the first download ended.
            cache.retryFailed();
            cache.want({{5, 0, 0}});
            return trickling.requests.size() == 2;
        },
        std::chrono::seconds(10)));
}

TEST_F(TileMapTest, ADragCarriesThePlaceAlongAndOnlyAFlickSlidesOn)
{
    QSignalSpy presses(&map, &TileMap::pressed), releases(&map, &TileMap::released);
    // Held still before the release, so there is no slide: the place moves from x 200 to exactly
    // 300.
    dragRight(15);
    animations.step(60);
    expectAt(almaty, {300, 200});
    EXPECT_EQ(presses.count(), 1);
    EXPECT_EQ(releases.count(), 1);

    dragRight(0);
    animations.step(60);
    EXPECT_FALSE(map.isSliding());
    // The drag alone would bring the place from 300 to 400; what lies beyond that is the slide.
    EXPECT_GT(map.pointOf(almaty).x(), 450);

    dragRight(0);
    EXPECT_TRUE(map.isSliding());
    // Setting the centre during a slide must also end the slide, or the next 60 frames would carry
    // the place away.
    map.setCenter(almaty);
    animations.step(60);
    expectAt(almaty, {200, 200});
}

TEST_F(TileMapTest, APinchZoomsAboutTheFingersAndTheWheelAboutTheCentre)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto touch = [&] { return QTest::touchEvent(&window, screen.get()); };
    QSignalSpy releases(&map, &TileMap::released);
    const GeoPoint between = map.placeAt({100, 100});

    touch().press(0, {75, 100});
    touch().move(0, {75, 100}).press(1, {125, 100});
    // The fingers go from 50 to 100 pixels apart. Twice the distance is one zoom level, from 10 to
    // 11, and their midpoint stays at (100, 100).
    touch().move(0, {50, 100}).move(1, {150, 100});
    touch().release(0, {50, 100}).move(1, {150, 100});
    EXPECT_EQ(map.touchCount(), 1);
    // Lifting one of two fingers is not yet a release; the signal comes with the last one.
    EXPECT_EQ(releases.count(), 0);
    touch().release(1, {150, 100});
    EXPECT_EQ(releases.count(), 1);
    EXPECT_DOUBLE_EQ(map.zoom(), 11);
    expectAt(between, {100, 100});

    const GeoPoint center = map.center();
    // One wheel notch towards the user takes off half a level. The pointer is at (30, 30), yet the
    // centre is what stays in place.
    QWheelEvent wheel({30, 30}, window.mapToGlobal(QPointF(30, 30)), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    EXPECT_DOUBLE_EQ(map.zoom(), 10.5);
    expectAt(center, {200, 200});
}

TEST_F(TileMapTest, MarkersStandOnTheirPlaceAndTheTopListenerGetsTheTap)
{
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0);
    QStringList taps;
    for (const char* title : {"below", "above"}) {
        MapMarker* pin = map.addMarker(almaty, filled({80, 120}, red), MapMarker::Anchor::BottomCenter);
        pin->setScale(0.5);
        pin->setField("title", title);
        QObject::connect(pin, &MapMarker::tapped, [&](MapMarker* marker) {
            // The title is read before clearMarkers(), which takes away the very marker that is
            // reporting the tap.
            taps << marker->field("title").toString();
            map.clearMarkers();
        });
    }
    // A quarter turn makes the 60 by 10 bar stand upright.
    map.addMarker(almaty, filled({60, 10}, green), MapMarker::Anchor::Center)->setTurn(0.25);

    dragRight(15);
    // The drag has moved the place to (300, 200). A pin of 80 by 120 at half scale is 40 by 60
    // with its foot there, so it covers x 280 to 320 and y 140 to 200. The turned bar covers x 295
    // to 305 and y 170 to 230.
    EXPECT_EQ(colorAt({315, 145}), red);
    EXPECT_NE(colorAt({325, 145}), red);
    EXPECT_EQ(colorAt({300, 225}), green);
    EXPECT_NE(colorAt({325, 200}), green);

    QTest::mouseClick(&window, Qt::LeftButton, {}, {325, 145});
    EXPECT_TRUE(taps.isEmpty()) << "neither a drag that ends on a marker nor a tap beside it counts";
    // Both pins and the bar lie under this point. The bar was added last but has no listener, so
    // the tap goes to the upper pin.
    QTest::mouseClick(&window, Qt::LeftButton, {}, {300, 190});
    EXPECT_EQ(taps, QStringList{"above"});
    EXPECT_NE(colorAt({315, 145}), red);
}

} // namespace
