/*
 * Plays short clips through the desktop video player and reads QR codes from a picture used as a
 * camera. The video fixture records the player's signals with spies; tests open a file, play it,
 * and wait for a signal or for pending work to end before they judge. The camera tests need no
 * device.
 */
#include "engine/time/pending_work.h"
#include "platform/media/camera.h"
#include "platform/media/qr_decoder.h"
#include "platform/media/video_player.h"
#include "platform/storage/files.h"
#include "support/qr_picture.h"
#include "support/waiting.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Ends in a dot: the tests append the format.
const QString clip = QT_TESTCASE_SOURCEDIR "/platform/media/red_then_blue.";

class Video : public testing::Test {
protected:
    // value() yields an empty default for a frame that is not there, where at() would not allow
    // such an index.
    QColor frameColor(qsizetype index) const { return frames.value(index).value(0).value<QImage>().pixelColor(8, 8); }

    QObject owner;
    VideoPlayer* player = DesktopVideoPlayers().create(&owner);
    // The spies come after the player, since members are initialised in the order of their
    // declaration.
    QSignalSpy prepared{player, &VideoPlayer::prepared};
    QSignalSpy frames{player, &VideoPlayer::frameReady};
    QSignalSpy ended{player, &VideoPlayer::ended};
    QSignalSpy failed{player, &VideoPlayer::failed};
};

TEST_F(Video, EachFormatPlaysToItsEndAndAgainAfterAStop)
{
    for (const char* format : {"mp4", "gif", "mov"}) {
        SCOPED_TRACE(format);
        prepared.clear();
        player->open(clip + format);
        // The second round plays without another open(), so stop() has to rewind and keep the file
        // ready. That is why prepared is expected once for both rounds.
        for (int round = 0; round < 2; ++round) {
            frames.clear();
            ended.clear();
            player->play();
            // A failure ends the wait too, so a broken clip is reported at once and not as a
            // timeout.
            ASSERT_TRUE(waitUntil([&] { return ended.size() + failed.size() > 0; }));

            ASSERT_TRUE(failed.isEmpty());
            ASSERT_FALSE(frames.isEmpty());
            EXPECT_GT(frameColor(0).red(), 128);
            EXPECT_GT(frameColor(frames.size() - 1).blue(), 128);
            EXPECT_GT(player->progress(), 0.5);
            player->stop();
            EXPECT_EQ(player->progress(), 0);
        }
        EXPECT_EQ(prepared.size(), 1);
    }
}

TEST_F(Video, MissingOrBrokenFileFails)
{
    QTemporaryDir folder;
    const Files files(folder.path());
    files.write("page.mp4", "<html>Not found</html>");
    files.write("cut.gif", "GIF89a");
    files.write("empty.mp4", "");
    // No file, a web page named as a video, a GIF that ends after its signature, and a file of no
    // bytes.
    for (const char* name : {"missing.mp4", "page.mp4", "cut.gif", "empty.mp4"}) {
        failed.clear();
        player->open(files.path(name));
        player->play();
        EXPECT_TRUE(waitUntil([&] { return !failed.isEmpty(); })) << name;
    }
    EXPECT_TRUE(prepared.isEmpty());
    EXPECT_EQ(PendingWork::count(), 0);
}

TEST_F(Video, NothingIsHeardOfAVideoThatWasReplaced)
{
    player->open("/missing.mp4");
    player->open(clip + "mp4");
    // Waiting for all pending work gives a late failure of the first file the time to show up.
    ASSERT_TRUE(waitUntil([] { return PendingWork::count() == 0; }));
    EXPECT_EQ(prepared.size(), 1);
    EXPECT_TRUE(failed.isEmpty());
}

TEST(Camera, TiltedCodeInAPictureFileIsDecoded)
{
    QImage table(1023, 767, QImage::Format_RGB32);
    table.fill(QColor("tan"));
    EXPECT_EQ(decodeQrCode(table), "");
    {
        // The block ends the painter before the picture is saved.
        QPainter painter(&table);
        painter.rotate(12);
        painter.drawImage(400, 100, qrPicture("https://example.org/?стол=7"));
    }
    QTemporaryDir folder;
    table.save(folder.filePath("table.jpg"));

    PictureCamera camera(folder.filePath("table.jpg"));
    camera.start({1024, 1024});
    EXPECT_EQ(decodeQrCode(camera.frame()), "https://example.org/?стол=7");
    camera.stop();
    // After stop() the camera must not go on offering its last picture.
    EXPECT_EQ(decodeQrCode(camera.frame()), "");
}

TEST(Camera, MissingOneDoesNotPlay)
{
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "This machine has a camera";
    DesktopCamera camera;
    camera.start({1024, 1024});
    EXPECT_FALSE(camera.isPlaying());
    EXPECT_TRUE(camera.frame().isNull());
}

} // namespace
