/*
 * Follows a picture from its address to the screen: the address is normalised and named, downloads
 * are shared and kept as files, files are decoded at the size shown, and loaders or cards put the
 * result into place. The fixture serves files from a local server, logs what loaders report and
 * builds cards; a test swaps the served file between loads to tell a new download from a kept
 * copy. What is served has to be set before a load begins, and the app has to run before results
 * are read. Failures are remembered within a run, so tests give each new case an address of its
 * own.
 */
#include "engine/animation/animator.h"
#include "engine/widgets/shared_images.h"
#include "foundation/toolkit/pager/swipe_script.h"
#include "foundation/toolkit/pictures/picture_cache.h"
#include "foundation/toolkit/pictures/picture_decoding.h"
#include "foundation/toolkit/pictures/picture_loader.h"
#include "foundation/toolkit/pictures/picture_widget.h"
#include "support/app.h"
#include "support/file_size_limit.h"
#include "support/raw_http_server.h"
#include "support/waiting.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSGImageNode>
#include <private/qquickitem_p.h>
#include <private/qsgsoftwarepixmaptexture_p.h>

#include <random>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The default is twice as wide as high, so the size that covers a square frame differs from the
// one that fits inside it: 200 by 100 against 100 by 50 for a side of 100.
QByteArray pictureFile(const QColor& color, QSize size = {200, 100}, const char* format = "png")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

class Pictures : public testing::Test {
protected:
    Pictures() { serve(pictureFile(Qt::red)); }

    void serve(const QByteArray& body, int status = 200)
    {
        // This replaces the handler, so it decides the answer to requests that come after it.
        server.handler = RawHttpServer::always(RawHttpServer::answer(status, body));
    }

    /// A loader that writes what it reports into `events`.
    Imvoro& loader(const std::string& name, const QString& url, QObject* owner = nullptr)
    {
        // The name is copied into the lambda because the loader reports long after this function
        // has returned.
        const auto note = [this, name](const QString& event) { events.push_back(name + ' ' + event.toStdString()); };
        // The loader is set up but not started, so a test can still change its target or fade
        // before it calls start(). It belongs to the scene unless another owner is given, whose
        // deletion then ends it. A picture is logged by the colour of its first pixel, an error by
        // its text.
        return Imvoro::get(owner ? owner : &scene())
            .load(url)
            .into(QImage())
            .withLoadedAction([note](const QImage& picture) { note(picture.pixelColor(0, 0).name()); })
            .withLoadedVideoAction(note)
            .withErrorAction(note);
    }

    std::vector<std::string> takeEvents()
    {
        // The log is read only after the app has had a turn to report, and it is emptied, so each
        // call returns what came since the one before.
        stage.wait(0);
        return std::exchange(events, {});
    }

    LoadImage& widget(const QByteArray& more = {})
    {
        // Each call overwrites `frame`. A test that still needs an earlier card's frame has to
        // keep its own pointer to it.
        frame = stage.load("RemotePicture { width: 100; height: 100; " + more + "}");
        return *frame->component<LoadImage>();
    }

    QStringList cachedFiles() const { return QDir(files.path("imvoro")).entryList(QDir::Files); }
    QColor colorAt(int x, int y) { return stage.grab().pixelColor(x, y); }

    // Members are built in this order and destroyed in reverse, so the server is up before the app
    // starts and goes only after the app has gone.
    RawHttpServer server;
    App stage;
    const Files& files = service<Files>();
    Node* frame = nullptr;
    std::vector<std::string> events;
};

TEST(PictureNames, FollowTheNormalisedAddressAndStayInTheFolder)
{
    // Scheme and host become lower case, the scheme's default port goes, and letters outside ASCII
    // and spaces are encoded. Spellings of one address thus share one file.
    EXPECT_EQ(PictureCache::normalise("HTTP://Example.org:80/я b.png"), "http://example.org/%D1%8F%20b.png");
    EXPECT_EQ(PictureCache::normalise("https://example.org:443"), "https://example.org/");
    // Port 80 is the default of http, not of https, so here it is part of the address and stays.
    EXPECT_EQ(PictureCache::normalise("https://example.org:80/a.png"), "https://example.org:80/a.png");
    // The name is a digest in hex digits, so no character of the address itself gets into the
    // path.
    EXPECT_EQ(PictureCache::fileName("abc"), "900150983CD24FB0D6963F7D28E17F72");
    for (const char* address : {"", "a.png", "file:///etc/passwd", "qrc:/a.png", "ftp://example.org/a.png"})
        EXPECT_FALSE(PictureCache::normalise(address)) << address;
    // The query stays in the extension, but one that contains a slash is refused as a whole, since
    // it could lead out of the folder.
    EXPECT_EQ(PictureCache::extension("http://a.b/c.mp4?v=1"), ".mp4?v=1");
    for (const char* address : {"http://a.b/c", "http://a.b/c.", "http://a.b/c.mp4?/../../x"})
        EXPECT_EQ(PictureCache::extension(address), "") << address;
}

TEST(PictureNames, APictureIsDecodedUpToItsCeilingOfPixelsAndNoFurther)
{
    // A photo is read at the size shown, so no ceiling of the image reader's own stops it.
    const auto photo = [](int width, int height) {
        // One byte a pixel keeps these large test images at about 32 MB each.
        QImage grey(width, height, QImage::Format_Grayscale8);
        grey.fill(128);
        QBuffer file;
        grey.save(&file, "jpg");
        return file.data();
    };
    // 8192 by 4096 is 33,554,432 pixels and still passes; one more row does not. The file's own
    // size counts here, not the small size asked for.
    EXPECT_FALSE(decodePicture(photo(8192, 4096), {100, 100}).image.isNull());
    EXPECT_TRUE(decodePicture(photo(8192, 4097), {100, 100}).image.isNull());
}

TEST(PictureNames, APhotoStoredOnItsSideIsTurnedUprightAndScaledAsShown)
{
    // Red on the left, blue on the right, stored to be turned a quarter clockwise: red on top once turned.
    QImage sideways(200, 100, QImage::Format_RGB32);
    sideways.fill(Qt::red);
    // The painter is a temporary that ends with this statement, so the drawing is complete before
    // the image is saved.
    QPainter(&sideways).fillRect(100, 0, 100, 100, Qt::blue);
    QBuffer file;
    sideways.save(&file, "jpg");
    // As a phone's camera writes it: the orientation, "turn a quarter", in the file's EXIF block after its start.
    const QByteArray exif = QByteArray::fromHex("ffe10022457869660000"
                                                "4d4d002a00000008"
                                                "0001"
                                                "011200030000000100060000"
                                                "00000000");
    // A JPEG file opens with a two-byte marker, and the block goes directly behind it.
    file.buffer().insert(2, exif);

    // A frame larger than the picture leaves it at its upright 100 by 200, without scaling it up.
    // For 50 by 20 the upright width is halved to cover the frame, giving 50 by 100; scaling
    // before the turn would have given other sides.
    for (const auto& [frame, shown] :
         {std::pair{QSize(1000, 1000), QSize(100, 200)}, {QSize(50, 20), QSize(50, 100)}}) {
        SCOPED_TRACE(frame.width());
        const DecodedPicture picture = decodePicture(file.data(), frame);
        EXPECT_EQ(picture.image.size(), shown);
        EXPECT_EQ(picture.fileSize, QSize(100, 200));
        // The samples lie an eighth from the top and the bottom, far from the border of the
        // colours, and are compared with a threshold because JPEG doesn't keep colours exactly.
        EXPECT_GT(picture.image.pixelColor(shown.width() / 2, shown.height() / 8).red(), 200) << "red on top";
        EXPECT_GT(picture.image.pixelColor(shown.width() / 2, shown.height() * 7 / 8).blue(), 200);
        EXPECT_EQ(picture.image.format(), QImage::Format_RGB32);
    }
    // Of the formats the renderer takes without converting.
    QImage clear(10, 10, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QBuffer clearFile;
    clear.save(&clearFile, "png");
    EXPECT_EQ(decodePicture(clearFile.data(), {10, 10}).image.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(Pictures, DownloadIsJoinedThenCachedThenReloaded)
{
    // As a server may send it.
    loader("first", " " + server.url("/a b") + "\n").start(false);
    // Both spellings normalise to one address, so this loader joins the download under way,
    // although true asks for a fresh one.
    loader("second", server.url("/a%20b")).start(true);
    EXPECT_THAT(takeEvents(), testing::UnorderedElementsAre("first #ff0000", "second #ff0000"));

    // From here the server has blue, so red can only come from the kept file.
    serve(pictureFile(Qt::blue));
    loader("cached", server.url("/a b")).start(false);
    EXPECT_THAT(takeEvents(), ElementsAre("cached #ff0000"));
    EXPECT_EQ(server.requests.size(), 1);

    loader("reloaded", server.url("/a b")).setCached(false).start(true);
    EXPECT_THAT(takeEvents(), ElementsAre("reloaded #0000ff"));
    // With caching off the new picture is shown but not stored, and the earlier red file is gone
    // as well.
    EXPECT_THAT(cachedFiles(), IsEmpty());
}

TEST_F(Pictures, AClearedPictureIsFetchedAnewAndNotShownFromMemory)
{
    const std::pair<const char*, std::function<void(const QString&)>> clearings[] = {
        {"one", [](const QString& url) { Imvoro::ClearCache(url); }},
        {"all", [](const QString&) { Imvoro::ClearAllCachedFiles(); }},
    };
    for (const auto& [which, clear] : clearings) {
        SCOPED_TRACE(which);
        // Each way of clearing gets an address of its own, so the first round leaves nothing
        // behind for the second.
        const QString url = server.url(QString("/%1.png").arg(which));
        serve(pictureFile(Qt::red));
        widget().Load(url);
        stage.settle();
        serve(pictureFile(Qt::blue));
        clear(url);
        // A new card has neither file nor memory to fall back on if the clearing was complete. Had
        // either been left, red would show.
        LoadImage& again = widget();
        again.Load(url);
        stage.settle();
        EXPECT_EQ(again.targetRaw->texture().pixelColor(0, 0), QColor(Qt::blue));
    }
}

TEST_F(Pictures, JoinedLoadersOutliveTheOneThatBegan)
{
    // Without a handler the server accepts connections and says nothing, which keeps both loaders
    // waiting until the test writes the answer itself.
    server.handler = {};
    Imvoro& first = loader("first", server.url()).start(false);
    loader("second", server.url()).start(false);
    ASSERT_TRUE(waitUntil([&] { return !server.sockets.isEmpty(); }));

    // The loader that began the download leaves. The download has to go on for the second one,
    // without another request.
    first.Abort();
    server.sockets.first()->write(RawHttpServer::answer(200, pictureFile(Qt::red)));

    EXPECT_THAT(takeEvents(), ElementsAre("second #ff0000"));
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(Pictures, FailedDownloadReachesAllWaitersAndSparesTheCachedFile)
{
    loader("first", server.url()).start(false);
    takeEvents();
    server.handler = [](QTcpSocket& socket, const QByteArray&) {
        // The answer breaks off 20 bytes before its end and the connection closes, so the download
        // fails with most of the blue picture already received.
        socket.write(RawHttpServer::answer(200, pictureFile(Qt::blue)).chopped(20));
        socket.disconnectFromHost();
    };

    loader("reload", server.url()).start(true);
    // A good file is on disk, yet this loader joins the running reload and so shares its failure.
    loader("joined", server.url()).start(false);
    EXPECT_THAT(takeEvents(), ElementsAre(StartsWith("reload Error while downloading the image : "),
                                          StartsWith("joined Error while downloading the image : ")));

    ASSERT_EQ(cachedFiles().size(), 1);
    // The kept file is still the red one, so a download must not touch it before it is complete.
    EXPECT_EQ(files.read("imvoro/" + cachedFiles().first()), pictureFile(Qt::red));
}

TEST_F(Pictures, AFileGoneBeforeItIsReadIsSaidAndFetchedAgain)
{
    const QString url = server.url("/gone");
    const QString path = files.path("imvoro/" + PictureCache::fileName(url));
    loader("gone", url)
        .withDownloadedAction([&] { QFile::remove(path); })
        .withEndAction([this] { events.push_back("ended"); })
        .start(false);
    // The end is reported after an error too, and after it in order.
    EXPECT_THAT(takeEvents(),
                ElementsAre("gone Loading image file has been failed. RendererType: texture path:" + path.toStdString(),
                            "ended"));

    // The widget asks for it once more.
    server.requests.clear();
    bool removed = false;
    // Once one removal has succeeded, the flag keeps later files alone. The first file vanishes
    // and the second stays, hence two requests.
    QObject::connect(&PictureCache::instance().downloads(), &SharedDownloads::replaced,
                     [&](const QString& replaced) { removed = removed || QFile::remove(replaced); });
    LoadImage& image = widget();
    image.Load(server.url("/taken"));
    stage.settle();
    EXPECT_TRUE(removed);
    EXPECT_TRUE(image.targetRaw->isActive() && image.targetRaw->hasTexture());
    EXPECT_EQ(server.requests.size(), 2);

    // One that is gone every time is asked for five times more in the widget's life, and then no more.
    server.requests.clear();
    const QString vanishing = PictureCache::fileName(server.url("/vanishing"));
    QObject::connect(&PictureCache::instance().downloads(), &SharedDownloads::replaced, &scene(),
                     [vanishing](const QString& replaced) {
                         // Only this address loses its file; whatever else is stored meanwhile is
                         // left.
                         if (replaced.endsWith(vanishing))
                             QFile::remove(replaced);
                     });
    LoadImage& stubborn = widget();
    stubborn.Load(server.url("/vanishing"));
    stage.settle();
    EXPECT_TRUE(stubborn.defaultObject->isActive());
    EXPECT_EQ(server.requests.size(), 6);
}

TEST_F(Pictures, VideoEndsAsASuccess)
{
    serve("frames");
    const QString url = server.url("/clip.mp4");
    // The later target replaces the one set by loader(). The served bytes are no picture, and
    // nothing decodes them: the loader passes on the path of the file.
    loader("video", url).into(QString()).withEndAction([this] { events.push_back("ended"); }).start(false);

    // A video keeps its extension behind the digest.
    const QString path = files.path("imvoro/" + PictureCache::fileName(url) + ".mp4");
    EXPECT_THAT(takeEvents(), ElementsAre("video file://" + path.toStdString(), "ended"));
}

TEST_F(Pictures, RawImageCoversItsParentAndFadesIn)
{
    serve(pictureFile(Qt::red, {1200, 600}));
    frame = stage.load(R"(Node { width: 100; height: 100
        Picture { fit: Picture.Stretch }
        Picture { fit: Picture.Stretch }
        Picture { width: 100; height: 100; opacity: 0.5 }
        Picture { opacity: 0.3 } })");
    const auto pictures = frame->findChildren<Picture*>();
    Picture* raw = pictures[0];
    // Each fades from when it starts, over a second unless told otherwise, and a renderer only as far as it was seen
    // before.
    stage.wait(1);
    // The pointer turns null when the loader is deleted, which the last check uses to see that a
    // finished loader doesn't linger.
    const QPointer<Imvoro> running = &loader("raw", server.url()).into(raw).start(false);
    const QPointer<Imvoro> aborted = &loader("aborted", server.url()).into(pictures[1]).setFadeTime(1).start(false);
    const QPointer<Imvoro> renderer =
        &loader("renderer", server.url()).into(Imvoro::Renderer{pictures[2]}).setFadeTime(1).start(false);
    // With no fade at all, the loader leaves the target's opacity alone.
    loader("at once", server.url()).into(pictures[3]).setFadeTime(0).start(false);
    // Not seen whole for a moment first.
    ASSERT_TRUE(waitUntil([&] { return raw->hasTexture(); }));
    EXPECT_EQ(raw->opacity(), 0);

    stage.wait(0.5);
    // The 2:1 picture covers the 100 by 100 parent at 200 by 100, and 5 more units are added each
    // way.
    EXPECT_EQ(raw->size(), QSizeF(205, 105));
    EXPECT_EQ(raw->texture().size(), QSize(200, 100)) << "decoded only as large as its parent shows it";
    EXPECT_NEAR(raw->opacity(), 0.5, 0.05);
    // This target was at 0.5, so halfway through its fade it stands at 0.25.
    EXPECT_NEAR(pictures[2]->opacity(), 0.25, 0.03);
    EXPECT_EQ(pictures[3]->opacity(), 0.3) << "left as it was";
    // A picture whose fade is given up is seen whole; a renderer keeps what it has.
    ASSERT_TRUE(aborted && renderer);
    const qreal halfFaded = pictures[2]->opacity();
    aborted->Abort();
    renderer->Abort();
    EXPECT_EQ(pictures[1]->opacity(), 1);
    EXPECT_EQ(pictures[2]->opacity(), halfFaded);
    // This is long enough for the aborted fades to have finished, so a fade that went on in secret
    // would show.
    stage.wait(0.5);
    stage.settle();
    EXPECT_EQ(raw->opacity(), 1);
    EXPECT_EQ(pictures[1]->opacity(), 1);
    EXPECT_EQ(pictures[2]->opacity(), halfFaded);
    EXPECT_FALSE(running);
}

TEST_F(Pictures, PlaceholdersStandInWhileThePictureLoadsAndAfterAnError)
{
    loader("local", "file:///etc/passwd").setErrorPlaceholder(QImage::fromData(pictureFile(Qt::blue))).start(false);
    // The error comes first, then the placeholder, reported like a loaded picture.
    EXPECT_THAT(takeEvents(), ElementsAre("local Url is not correct.", "local #0000ff"));

    // The unanswered request leaves the green placeholder up for as long as the test needs to look
    // at it.
    server.handler = {};
    frame = stage.load("Node { width: 100; height: 100; Picture { fit: Picture.Stretch } }");
    auto* raw = frame->componentInChildren<Picture>();
    const QImage waiting = QImage::fromData(pictureFile(Qt::green));
    loader("raw", server.url()).into(raw).setFadeTime(0).setLoadingPlaceholder(waiting).start(false);
    // A texture has no target to show one in.
    loader("texture", server.url("/other")).setLoadingPlaceholder(waiting).start(false);
    EXPECT_EQ(raw->texture().pixelColor(0, 0), QColor(Qt::green));
    ASSERT_TRUE(waitUntil([&] { return !server.sockets.isEmpty(); }));
    server.sockets.first()->write(RawHttpServer::answer(200, pictureFile(Qt::red)));
    EXPECT_TRUE(waitUntil([&] { return raw->texture().pixelColor(0, 0) == Qt::red; }));
}

TEST_F(Pictures, EachFormatIsDecodedAtTheSizeShownAndAgainWhenTheFrameGrows)
{
    LoadImage& image = widget();
    for (const char* format : {"jpg", "png", "webp"}) {
        serve(pictureFile(Qt::red, {1200, 600}, format));
        image.Load(server.url(QString("/") + format));
        stage.settle();
        // From 1200 by 600, each format is decoded at 200 by 100, the smallest size that covers a
        // square of 100.
        EXPECT_EQ(image.targetRaw->texture().size(), QSize(200, 100)) << format;
    }
    frame->setSize({300, 300});
    stage.settle();
    EXPECT_EQ(image.targetRaw->texture().size(), QSize(600, 300));
    // A card of another size reads the file it has.
    LoadImage& small = *stage.load("RemotePicture { width: 50; height: 50 }")->component<LoadImage>();
    small.Load(server.url("/webp"));
    stage.settle();
    EXPECT_EQ(small.targetRaw->texture().size(), QSize(100, 50));
    // One request for each format. Neither the grown frame nor the smaller card downloaded
    // anything, since both read the stored file.
    EXPECT_EQ(server.requests.size(), 3);
}

TEST_F(Pictures, APictureIsDecodedAgainOnlyForAFrameTwoPixelsLargerAndFadesInOnlyWhenItFirstComes)
{
    serve(pictureFile(Qt::red, {600, 600}));
    LoadImage& image = widget();
    QSize told;
    image.OnLoadTexture = [&](const QImage& texture) { told = texture.size(); };
    const auto parts = frame->findChildren<QObject*>();
    // The card has no accessor for its fade, so it is found by its class name among the frame's
    // children. If no child matched, the iterator would be the end and must not be read.
    const QObject* fade = *std::ranges::find_if(
        parts, [](const QObject* part) { return QByteArray(part->metaObject()->className()).contains("Animation"); });
    image.Load(server.url());
    // Frames are run in small portions to stop when the picture appears. Settling would run past
    // the fade.
    ASSERT_TRUE(waitUntil([&] {
        stage.frames();
        return image.targetRaw->hasTexture();
    }));
    EXPECT_TRUE(fade->property("running").toBool());
    stage.settle();
    EXPECT_EQ(told, QSize(100, 100));

    // The square picture follows the frame's longer side. 101 is one more than the 100 at hand and
    // changes nothing, 102 is read anew, 103 is again one more, and 104 is read anew. The
    // comparison is with the size last decoded, so small steps still add up.
    for (const auto& [size, decoded] :
         {std::pair{QSize(101, 100), 100}, {QSize(102, 100), 102}, {QSize(102, 103), 102}, {QSize(102, 104), 104}}) {
        SCOPED_TRACE(size.width() * 1000 + size.height());
        frame->setSize(size);
        stage.settle();
        EXPECT_EQ(image.targetRaw->texture().size(), QSize(decoded, decoded));
    }
    frame->setSize({300, 300});
    ASSERT_TRUE(waitUntil([&] {
        stage.frames();
        // 300 is the width of the sharper copy, so the loop ends at the swap itself, when a fade
        // would just have begun.
        return image.targetRaw->texture().width() == 300;
    }));
    EXPECT_FALSE(fade->property("running").toBool()) << "a sharper copy takes the place of the one shown";
}

TEST_F(Pictures, AReducedPictureIsReadSharperOnceItsFrameKeepsItsSizeAndOnlyWhileItIsShown)
{
    serve(pictureFile(Qt::red, {1200, 600}));
    const QString url = server.url("/large");
    widget().Load(url);
    stage.settle();

    // Shown from memory by another card, or grown while it was being read.
    LoadImage& remembered = widget();
    // The picture comes from memory at the 200 by 100 that the first card needed, and the frame
    // grows only afterwards.
    remembered.Load(url);
    frame->setSize({300, 300});
    stage.settle();
    EXPECT_EQ(remembered.targetRaw->texture().size(), QSize(600, 300));
    LoadImage& growing = *stage.load("RemotePicture { width: 50; height: 50 }")->component<LoadImage>();
    growing.Load(url);
    // The frame grows right after the request, so the size asked for is out of date by the time
    // the picture arrives.
    growing.parentRect->setSize({300, 300});
    stage.settle();
    EXPECT_EQ(growing.targetRaw->texture().size(), QSize(600, 300));

    // A frame that grows step by step has it read once more, at the size it keeps.
    LoadImage& animated = widget();
    std::vector<QSize> told;
    animated.OnLoadTexture = [&](const QImage& texture) { told.push_back(texture.size()); };
    animated.Load(url);
    // Ten steps of 0.05 seconds each, from 110 to 200. No size lasts long enough to be read, so
    // the card is told of two sizes: the first and the one it ends with.
    for (int side = 110; side <= 200; side += 10) {
        frame->setSize({qreal(side), qreal(side)});
        stage.wait(0.05);
    }
    stage.settle();
    EXPECT_THAT(told, ElementsAre(QSize(200, 100), QSize(400, 200)));

    // Hidden before its frame settles, a card reads nothing more.
    LoadImage& hidden = widget();
    hidden.Load(url);
    // The frame is hidden straight after it grew, before the sharper reading could begin.
    frame->setSize({200, 200});
    frame->hide();
    stage.settle();
    EXPECT_FALSE(hidden.targetRaw->hasTexture());

    // Given another address, it waits for that picture whatever its frame does meanwhile.
    LoadImage& next = widget();
    next.Load(url);
    // The answer is held back, so the new address is still loading while the frame changes size.
    stage.backEnd.hold("card/1.png");
    next.Load(stage.backEnd.url() + "pictures/card/1.png");
    ASSERT_TRUE(waitUntil([&] { return stage.backEnd.heldCount("card/1.png") == 1; }));
    frame->setSize({150, 150});
    // Half a second is enough for a resized card to read its picture again. Here that would be the
    // picture of the address before, or a second request for the new one.
    stage.wait(0.5);
    stage.backEnd.release("card/1.png");
    stage.settle();
    EXPECT_TRUE(next.targetRaw->hasTexture());
    EXPECT_THAT(stage.backEnd.requests("card/1.png"), testing::SizeIs(1));
}

TEST_F(Pictures, BoundAddressIsShownWithRoundCornersAndAnEmptyOneClearsIt)
{
    LoadImage& image = widget("url: '" + server.url().toUtf8() + "'; radius: 16");
    EXPECT_TRUE(image.loadingBar->isActive());
    stage.settle();
    EXPECT_EQ(colorAt(50, 50), Qt::red);
    // The point (1, 1) lies in the corner that a radius of 16 cuts away, the centre does not.
    EXPECT_NE(colorAt(1, 1), Qt::red);

    // Nor is the quiet shape seen around a picture that fits inside.
    frame->setProperty("fit", Picture::Contain);
    EXPECT_EQ(colorAt(50, 50), Qt::red);
    EXPECT_NE(colorAt(50, 10), frame->property("placeholderColor").value<QColor>());

    frame->setProperty("url", "");
    EXPECT_TRUE(image.defaultObject->isActive());
    EXPECT_NE(colorAt(50, 50), Qt::red);
    // The quiet shape stands in for it, below the icon.
    EXPECT_EQ(colorAt(50, 90), frame->property("placeholderColor").value<QColor>());
}

TEST_F(Pictures, FlungCardFetchesOnlyItsLastAddressAndGetsItBackAtOnce)
{
    LoadImage& image = widget();
    for (int dish = 0; dish <= 50; ++dish)
        image.Load(server.url(QString("/%1").arg(dish)));
    stage.wait(0);
    ASSERT_EQ(server.requests.size(), 1);
    // The space at the end makes the path match as a whole.
    EXPECT_TRUE(server.requests.first().startsWith("GET /50 "));

    image.DisableImage();
    EXPECT_FALSE(image.targetRaw->hasTexture());
    bool told = false;
    image.OnLoadTexture = [&](const QImage& texture) { told = !texture.isNull(); };
    // The picture is back within this call: the texture is set, the callback has run and no work
    // is left pending, all without a frame in between.
    image.Load(server.url("/50"));
    EXPECT_TRUE(image.targetRaw->hasTexture());
    EXPECT_TRUE(told);
    EXPECT_EQ(PendingWork::count(), 0);
}

TEST_F(Pictures, TheSameAddressAgainFetchesNothingNewAndAReloadFetchesItAfresh)
{
    // A list fills a card again with the address it already loads, or already shows.
    server.handler = {};
    LoadImage& image = widget();
    const QString url = server.url("/code.png");
    int told = 0;
    image.OnLoadTexture = [&](const QImage&) { ++told; };
    image.Load(url);
    ASSERT_TRUE(waitUntil([&] { return !server.sockets.isEmpty(); }));
    // The same address during its download must neither start it again nor cause a second report.
    // The load after the picture has come is ignored likewise.
    image.Load(url);
    server.sockets.first()->write(RawHttpServer::answer(200, pictureFile(Qt::red)));
    stage.settle();
    EXPECT_EQ(image.targetRaw->texture().pixelColor(0, 0), QColor(Qt::red));
    image.Load(url);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(server.requests.size(), 1);

    // As the loyalty card asks for its code, which the server may have changed.
    serve(pictureFile(Qt::blue));
    // The second argument asks for the file anew, even though the card shows this very address.
    image.Load(url, true);
    stage.settle();
    EXPECT_EQ(image.targetRaw->texture().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(server.requests.size(), 2);
}

TEST_F(Pictures, AHiddenCardGivesUpItsDownloadAndLeavesAFailureAsItWas)
{
    // Nothing comes to a card hidden while its picture loads; it asks again when it comes back.
    server.handler = {};
    LoadImage& loading = widget();
    // The next call of widget() replaces `frame`, and this card is shown again later.
    Node* loadingFrame = frame;
    loading.Load(server.url("/slow"));
    ASSERT_TRUE(waitUntil([&] { return !server.sockets.isEmpty(); }));
    loadingFrame->hide();
    // The answer arrives when the card is already hidden, so it must not put a texture there.
    server.sockets.first()->write(RawHttpServer::answer(200, pictureFile(Qt::red)));
    stage.settle();
    EXPECT_FALSE(loading.targetRaw->hasTexture());
    // The handler changes while the card is hidden, so its request on coming back gets a picture
    // at once.
    server.handler = [](QTcpSocket& socket, const QByteArray& request) {
        if (request.contains(" /flaky/"))
            socket.disconnectFromHost();
        else
            socket.write(RawHttpServer::answer(200, pictureFile(Qt::red)));
    };
    loadingFrame->show();
    stage.settle();
    EXPECT_TRUE(loading.targetRaw->isActive() && loading.targetRaw->hasTexture());
    EXPECT_FALSE(loading.loadingBar->isActive());

    // A picture that found no server is asked for again by the next card given its address, not by the card that
    // shows the failure coming back into sight; whether it failed in sight or while hidden.
    const auto requestsFor = [&](const QString& path) {
        // The spaces around the path match it as it stands in the request line, so one path can't
        // be counted for a longer one.
        return std::ranges::count_if(server.requests,
                                     [&](const QByteArray& sent) { return sent.contains(" " + path.toUtf8() + " "); });
    };
    for (const bool failsHidden : {false, true}) {
        SCOPED_TRACE(failsHidden);
        const QString path = QString("/flaky/%1").arg(failsHidden);
        LoadImage& failed = widget();
        Node* failedFrame = frame;
        // In this case the card first shows a picture, and is given the failing address only once
        // it is hidden.
        if (failsHidden) {
            failed.Load(server.url(QString("/shown/%1").arg(failsHidden)));
            stage.settle();
            failedFrame->hide();
        }
        failed.Load(server.url(path));
        stage.settle();
        // Another picture's arrival makes failed addresses eligible again. Without it, the missing
        // request below would prove only that the failure was remembered, not that the card holds
        // back.
        widget().Load(server.url(QString("/fine/%1").arg(failsHidden)));
        stage.settle();
        // A dropped request may be sent more than once by the network layer, so the count is noted
        // rather than taken to be 1.
        const qsizetype asked = requestsFor(path);
        ASSERT_GT(asked, 0);
        failedFrame->hide();
        failedFrame->show();
        stage.settle();
        EXPECT_EQ(requestsFor(path), asked);
        EXPECT_TRUE(failed.defaultObject->isActive());
    }
}

/// The distinct images that the pictures below `root` show, as decoded and as drawn.
struct Copies {
    // Images are told apart by the address of their pixels. Copies of a QImage share them until
    // one is changed, so equal addresses mean one copy in memory.
    QSet<const uchar*> decoded;
    QSet<const uchar*> drawn;

    explicit Copies(const QQuickItem& root)
    {
        for (Picture* picture : root.findChildren<Picture*>()) {
            if (!picture->texture().isNull())
                decoded.insert(picture->texture().constBits());
            // These casts hold for the software renderer's own node and texture types, and the
            // private pointer is null until the item has been painted. A grab has to come before
            // the drawn copies are counted.
            auto* node = static_cast<QSGImageNode*>(QQuickItemPrivate::get(picture)->paintNode);
            if (node && picture->isVisible())
                drawn.insert(static_cast<QSGSoftwarePixmapTexture*>(node->texture())->pixmap().toImage().constBits());
        }
    }
};

TEST_F(Pictures, CardsThatShowOnePictureHoldOneCopyOfItWhileAnyIsShown)
{
    const auto held = [] { return SharedImages::instance().weight().heldBytes; };
    // Other pictures may be held already, so the checks compare differences from this value.
    const qint64 heldBefore = held();
    QByteArray cards = "Node { width: 100; height: 800; Column {";
    // Forty cards of 20 units fill the list's 800 exactly, and their addresses alternate between
    // two pictures.
    for (int card = 0; card < 40; ++card)
        cards += QString("RemotePicture { width: 100; height: 20; radius: 8; url: '%1' }")
                     .arg(server.url(card % 2 ? "/red.png" : "/blue.png"))
                     .toUtf8();
    Node* list = stage.load(cards + "} }");
    stage.wait(0.5);
    ASSERT_EQ(server.requests.size(), 2);
    // Painting creates the nodes that Copies looks into.
    stage.grab();
    const Copies shown(*list);
    // The software renderer's textures share the image they are made from.
    EXPECT_EQ(shown.decoded.size(), 2) << "one decoded copy of each picture";
    EXPECT_EQ(shown.drawn.size(), 2) << "one copy with round corners";
    // The weight of the two pictures as forty cards hold it. It must not grow with the number of
    // cards.
    const qint64 heldByForty = held() - heldBefore;

    // Forty more cards add no copy.
    Node* more = stage.load(cards + "} }");
    stage.wait(0.5);
    stage.grab();
    EXPECT_EQ(Copies(*more).decoded, shown.decoded);
    EXPECT_EQ(Copies(*more).drawn, shown.drawn);
    EXPECT_EQ(held() - heldBefore, heldByForty);

    // Hidden, the cards hold nothing; the store keeps the copies, under its ceiling, for the cards that come back.
    list->hide();
    more->hide();
    stage.grab();
    // The last card to hide lets go of the copies, so the count returns to where it was.
    EXPECT_EQ(held(), heldBefore);
    EXPECT_GE(SharedImages::instance().weight().unheldBytes, heldByForty);
    list->show();
    // The same addresses in memory show that the pictures were kept and not decoded again.
    EXPECT_EQ(Copies(*list).decoded, shown.decoded);
    EXPECT_EQ(server.requests.size(), 2);
}

TEST_F(Pictures, AFailedPictureIsAskedForOnceInARunAndNotKept)
{
    // Just a header that announces 40000 by 40000 pixels. It has to be refused for that size, far
    // above the ceiling.
    const QByteArray giant = "P4 40000 40000\n";
    // The drawing of the icon that a card shows in place of a picture is kept from the start.
    widget().Load("");
    stage.grab();
    const int keptBefore = SharedImages::instance().weight().pictures;
    int round = 0;
    // Four ways to fail: no picture, a picture of 8 by 8, which counts as a failure although it
    // decodes, one beyond the pixel ceiling, and an error status.
    for (const QByteArray& body : {QByteArray("<html>"), pictureFile(Qt::red, {8, 8}), giant, QByteArray("404")}) {
        SCOPED_TRACE(body.left(8).toStdString());
        serve(body, body == "404" ? 404 : 200);
        server.requests.clear();
        // A new address for each round, since the failure of the one before is remembered.
        const QString url = server.url(QString("/%1").arg(++round));
        // Each card that shows the picture, however many reloads a widget allows.
        for (int card = 0; card < 3; ++card) {
            LoadImage& image = widget();
            image.MaxOnErrorReloadCount = card;
            // The optional tells a callback that never ran from one that ran with a null image,
            // which is what is expected.
            std::optional<QImage> told;
            image.OnLoadTexture = [&](const QImage& texture) { told = texture; };
            image.Load(url);
            stage.settle();
            EXPECT_TRUE(image.defaultObject->isActive() && !image.targetRaw->isActive());
            EXPECT_FALSE(image.targetRaw->hasTexture());
            EXPECT_EQ(told, QImage());
        }
        // Three cards with 0, 1 and 2 reloads allowed cause one request between them. The later
        // ones learn of the failure from memory.
        EXPECT_EQ(server.requests.size(), 1);
        EXPECT_THAT(cachedFiles(), IsEmpty());
        EXPECT_EQ(SharedImages::instance().weight().pictures, keptBefore);
        takeEvents();
        loader("again", url).start(false);
        // A loader outside any card gets the remembered failure too, as an error that says so.
        EXPECT_THAT(takeEvents(), ElementsAre(StartsWith("again Failed earlier in this run: ")));
    }
    // Not even once other pictures have come.
    server.requests.clear();
    widget().Load(server.url("/1"));
    stage.settle();
    EXPECT_THAT(server.requests, IsEmpty());
    // An address that is no picture's at all is given up at once, however often its widget may ask again.
    LoadImage& wrong = widget();
    wrong.Load(server.url("/fine"));
    wrong.Load("ftp://example.org/dish.png");
    // No frame has run since the load, so the refusal is immediate. It also replaces the wait for
    // the address given just before.
    EXPECT_TRUE(wrong.defaultObject->isActive());
}

TEST_F(Pictures, APictureThatFoundNoServerIsAskedForAgainOnceAnotherHasComeAndOneThatWasTurnedAwayIsNot)
{
    // Four outcomes: a connection dropped without a word, an error status, a redirect to a host
    // that cannot exist, as names under .invalid are reserved for that, and a picture.
    server.handler = [](QTcpSocket& socket, const QByteArray& request) {
        if (request.contains(" /flaky "))
            socket.disconnectFromHost();
        else if (request.contains(" /gone "))
            socket.write(RawHttpServer::answer(404));
        else if (request.contains(" /moved "))
            socket.write(RawHttpServer::answer(302, {}, "Location: http://pictures.invalid/moved\r\n"));
        else
            socket.write(RawHttpServer::answer(200, pictureFile(Qt::red)));
    };
    const auto requestsFor = [&](const QByteArray& path) {
        return std::ranges::count_if(server.requests,
                                     [&](const QByteArray& sent) { return sent.contains(" " + path + " "); });
    };
    const QByteArray paths[] = {"/flaky", "/gone", "/moved"};
    for (const QByteArray& path : paths) {
        widget().Load(server.url(path));
        stage.settle();
    }
    // The network may itself try a dropped GET once more.
    const qsizetype once = requestsFor("/flaky");
    ASSERT_GT(once, 0);
    // Asked a second time before any picture has come, the dropped address must stay quiet.
    for (const QByteArray& path : paths) {
        widget().Load(server.url(path));
        stage.settle();
    }
    EXPECT_EQ(requestsFor("/flaky"), once);

    // This success shows that the server can be reached, which gives the dropped address another
    // chance.
    widget().Load(server.url("/fine"));
    stage.settle();
    for (const QByteArray& path : paths) {
        LoadImage& again = widget();
        again.Load(server.url(path));
        stage.settle();
        EXPECT_TRUE(again.defaultObject->isActive());
    }
    // One more attempt, with as many requests as the first one took.
    EXPECT_EQ(requestsFor("/flaky"), 2 * once);
    // The server answered these, and would only answer the same.
    EXPECT_EQ(requestsFor("/gone"), 1);
    EXPECT_EQ(requestsFor("/moved"), 1);
}

TEST_F(Pictures, APictureThatCannotBeStoredIsStillShown)
{
    // Noise does not compress, so the file is far larger than what the disk is made to take.
    QImage noise(256, 256, QImage::Format_RGB32);
    // A fixed seed gives the same noise, and so the same file size, in every run.
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random());
    QBuffer file;
    noise.save(&file, "png");
    // The test makes sense only if the file exceeds the limit of 16 KiB below; this demands more
    // than four times that.
    ASSERT_GT(file.data().size(), 64 << 10);
    serve(file.data());

    LoadImage& image = widget();
    {
        // The limit applies within this block and is lifted before the results are checked.
        const FileSizeLimit nearlyFull(16 << 10);
        image.Load(server.url("/noise.png"));
        stage.settle();
    }

    // The bytes received are shown even though no file could be made of them.
    EXPECT_TRUE(image.targetRaw->isActive() && image.targetRaw->hasTexture());
    EXPECT_THAT(cachedFiles(), IsEmpty()) << "nor a part of it";
}

TEST_F(Pictures, FileBeyondItsCeilingIsNeitherKeptNorFetchedAgain)
{
    // The demo sends them without end and without announcing a length.
    stage.backEnd.sendEndlessly("bill.png");
    stage.backEnd.sendEndlessly(".mp4");
    LoadImage& image = widget();
    image.Load(stage.backEnd.url() + "pictures/bill.png");
    stage.settle();
    EXPECT_TRUE(image.defaultObject->isActive());
    loader("video", stage.backEnd.url() + "videos/pizza.mp4").into(QString()).start(false);
    // The ceiling for a video is 64 MiB, four times that of a picture.
    EXPECT_THAT(takeEvents(), ElementsAre(StartsWith("video The file is larger than 67108864 bytes")));

    LoadImage& again = widget();
    again.Load(stage.backEnd.url() + "pictures/bill.png");
    // Even a forced reload doesn't ask again for a file that proved too large.
    loader("again", stage.backEnd.url() + "videos/pizza.mp4").into(QString()).start(true);
    stage.settle();
    EXPECT_TRUE(again.defaultObject->isActive());
    EXPECT_THAT(stage.backEnd.requests("bill.png"), testing::SizeIs(1));
    EXPECT_THAT(stage.backEnd.requests("pizza.mp4"), testing::SizeIs(1));
    EXPECT_THAT(QDir(files.path("imvoro")).entryList(QDir::Files), IsEmpty()) << "nor a part of one";
}

TEST_F(Pictures, APictureOneByteBeyondItsCeilingIsRefused)
{
    const QByteArray picture = pictureFile(Qt::red);
    // Spaces behind a valid picture bring it to one byte above the ceiling, so its size is the
    // only ground for refusal. The ceiling of 16777216 bytes is 16 MiB.
    serve(picture + QByteArray(PictureCache::largestPicture + 1 - picture.size(), ' '));
    loader("picture", server.url()).start(false);
    EXPECT_THAT(takeEvents(), ElementsAre("picture The file is larger than 16777216 bytes and is not kept."));
    EXPECT_THAT(cachedFiles(), IsEmpty());
}

TEST_F(Pictures, OversizedFileThatAnEarlierVersionKeptIsFetchedAgain)
{
    // A file at the ceiling is kept and shown; one a byte larger is fetched anew.
    const QByteArray kept = pictureFile(Qt::blue);
    // The file is written straight to where the cache looks for it, as if it had been stored
    // before. Blue then means that this file was used, red that the server was asked.
    for (const qint64 size : {PictureCache::largestPicture, PictureCache::largestPicture + 1}) {
        SCOPED_TRACE(size);
        const QString url = server.url(QString("/%1").arg(size));
        files.write("imvoro/" + PictureCache::fileName(url), kept + QByteArray(size - kept.size(), ' '));
        loader("picture", url).start(false);
        const bool isKept = size == PictureCache::largestPicture;
        EXPECT_THAT(takeEvents(), ElementsAre(isKept ? "picture #0000ff" : "picture #ff0000"));
        EXPECT_EQ(files.read("imvoro/" + PictureCache::fileName(url))->size(),
                  isKept ? size : pictureFile(Qt::red).size());
    }
}

TEST_F(Pictures, TricklingDownloadsHoldTheirSlotsOnlyWhileTheyRun)
{
    stage.backEnd.trickle(".png");
    // Six downloads that hardly advance take all the slots, and the loader after them has to wait
    // for one.
    for (int card = 1; card <= 6; ++card)
        loader("card", stage.backEnd.url() + QString("pictures/card/%1.png").arg(card)).start(false);
    loader("waiting", server.url()).start(false);
    // The app's clock is no measure of a download's time: a busy machine runs it slow, a test runs it fast.
    stage.frameTime = 1;
    stage.wait(2 * HttpDownload::wholeInSilences * 30);
    stage.frameTime = 1.0 / 60;
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(stage.backEnd.requests(".png"), testing::SizeIs(6)) << "six at once";

    // Each card is told it failed, the waiting one may come before the last is told, and a card whose answer had
    // no length may take the cut for its end and fail only to read what came.
    stage.backEnd.stop();
    const auto cardsTold = [&] {
        return std::ranges::count_if(events, [](const std::string& event) { return event.starts_with("card "); });
    };
    // Frames have to run inside the condition, because the app reports only while it is running.
    EXPECT_TRUE(waitUntil([&] {
        stage.frames();
        return std::ranges::count(events, "waiting #ff0000") == 1 && cardsTold() == 6;
    }));
    // A card's entry with a colour would mean that a cut-off download passed for a picture.
    EXPECT_THAT(events, testing::Not(testing::Contains(StartsWith("card #"))));
}

TEST_F(Pictures, APictureGivenUpLetsTheNextOneStart)
{
    stage.backEnd.trickle(".png");
    std::vector<Imvoro*> cards;
    // Each loader gets an owner of its own, so that one can be deleted below without the others.
    for (int card = 1; card <= 7; ++card)
        cards.push_back(
            &loader("card", stage.backEnd.url() + QString("pictures/card/%1.png").arg(card), new QObject(&scene()))
                 .start(false));
    loader("waiting", server.url()).start(false);
    ASSERT_TRUE(waitUntil([&] { return stage.backEnd.requests(".png").size() == 6; }));
    // A moment more, in which a seventh or eighth download could wrongly begin.
    stage.wait(0.2);
    EXPECT_THAT(server.requests, IsEmpty()) << "six at once";

    // A card flung out of sight, one in the middle of the line, lets the seventh start; one taken away with its screen
    // lets the next.
    cards[2]->Abort();
    ASSERT_TRUE(waitUntil([&] { return stage.backEnd.requests(".png").size() == 7; }));
    // Deleting the owner deletes its loader without a call to Abort(), and the slot has to come
    // free all the same.
    delete cards[3]->parent();
    EXPECT_TRUE(waitUntil(
        [&] {
            stage.frames();
            return std::ranges::count(events, "waiting #ff0000") == 1;
        },
        20s));
}

TEST_F(Pictures, GivenTextureCoversOrFitsInside)
{
    // Wires a LoadImage by hand around a plain picture, with one node as both loading bar and
    // default, to test the component apart from the ready-made card.
    const auto stretched = [&](const QByteArray& more = {}) {
        frame = stage.load(R"(Node { id: root; width: 100; height: 100
            LoadImage { parentRect: root; rawRect: raw; targetRaw: raw; loadingBar: other; defaultObject: other }
            Picture { id: raw; fit: Picture.Stretch }
            Node { id: other } )" +
                           more + "}");
        return frame->component<LoadImage>();
    };
    LoadImage& image = *stretched("Animator { Clip { trigger: 'Open'; PauseAnimation { duration: 1000 } } }");
    image.Load(QImage::fromData(pictureFile(Qt::red)));
    // Covering the square of 100 takes 200 by 100, and 5 units are added each way. With the fit
    // reverted it is 100 by 50, plus the same 5.
    EXPECT_EQ(image.rawRect->size(), QSizeF(205, 105));
    // A given picture starts the "Open" animation as well.
    EXPECT_EQ(frame->component<Animator>()->currentClip(), "Open");
    image.isRevertedFit = true;
    image.FitToParentRepeat(1);
    EXPECT_EQ(image.rawRect->size(), QSizeF(105, 55));
    frame->hide();
    frame->show();
    EXPECT_TRUE(image.targetRaw->hasTexture()) << "it cannot be fetched again";

    // A picture from the server is sized the same, whether it came or another card had it already.
    for (const char* card : {"came", "remembered"}) {
        SCOPED_TRACE(card);
        LoadImage& fitted = *stretched();
        fitted.Load(server.url("/stretched"));
        stage.settle();
        EXPECT_EQ(fitted.rawRect->size(), QSizeF(205, 105));
    }

    // In a card it takes the place of a picture from the server, and stays through a hiding and a resize.
    serve(pictureFile(Qt::blue, {1200, 600}));
    LoadImage& card = widget();
    card.Load(server.url("/large"));
    stage.settle();
    std::optional<QImage> told;
    card.OnLoadTexture = [&](const QImage& texture) { told = texture; };
    card.Load(QImage::fromData(pictureFile(Qt::red)));
    EXPECT_EQ(told->pixelColor(0, 0), QColor(Qt::red));
    frame->hide();
    frame->show();
    frame->setSize({300, 300});
    // Settling leaves time for the grown frame to read its picture again, which would bring back
    // the blue one from the address before.
    stage.settle();
    EXPECT_EQ(card.targetRaw->texture().pixelColor(0, 0), QColor(Qt::red));
    // Given an address again, the card lets go of that picture while it is hidden, as of any other.
    card.Load(server.url("/other"));
    stage.settle();
    frame->hide();
    EXPECT_FALSE(card.targetRaw->hasTexture());
    frame->show();
    // The picture is there right after the frame is shown, before any frame has run, so it comes
    // from memory.
    EXPECT_EQ(card.targetRaw->texture().pixelColor(0, 0), QColor(Qt::blue));

    // It ends the wait for an address, or stands in for none.
    LoadImage& empty = widget();
    empty.Load("");
    empty.Load(QImage::fromData(pictureFile(Qt::red)));
    EXPECT_TRUE(empty.targetRaw->isActive() && !empty.defaultObject->isActive());
    // The held answer keeps the next card waiting, so the given picture has to end that wait and
    // take the loading bar away.
    stage.backEnd.hold(".png");
    LoadImage& waiting = widget();
    waiting.Load(stage.backEnd.url() + "pictures/card/1.png");
    ASSERT_TRUE(waiting.loadingBar->isActive());
    waiting.Load(QImage::fromData(pictureFile(Qt::red)));
    EXPECT_TRUE(waiting.targetRaw->isActive() && !waiting.loadingBar->isActive());
}

} // namespace

TEST_F(Pictures, PagerAndExampleShowWhatTheyAreGiven)
{
    serve(pictureFile(Qt::red, {1200, 600}));
    const QString url = server.url("/dish.png");
    Node* pager = stage.load("Pager { width: 100; height: 100; RemotePicture {} }");
    pager->component<SwipeScript>()->ShowPictures({url});
    Node* examples = stage.load(R"(Node { y: 100
        Picture { id: fading; width: 100; height: 100; fit: Picture.Stretch }
        Picture { id: sudden; x: 100; width: 100; height: 100; fit: Picture.Stretch }
        TextureExamlpe { cube1: fading; cube2: sudden; imgUrl1: imgUrl2; imgUrl2: ")" +
                                url.toUtf8() + "\" } }");

    stage.wait(0.5);
    EXPECT_EQ(colorAt(50, 50), Qt::red);
    // After half a second the left picture is still fading in, while the right one, given the same
    // address, is already solid red.
    EXPECT_NE(colorAt(50, 150), Qt::red);
    EXPECT_EQ(colorAt(150, 150), Qt::red);
    EXPECT_EQ(examples->findChildren<Picture*>().last()->texture().size(), QSize(200, 100)) << "as large as shown";
    // Two more seconds let the fade reach its end.
    stage.wait(2);
    EXPECT_EQ(colorAt(50, 150), Qt::red);
}
