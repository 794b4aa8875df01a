#include "demo/back_end.h"
#include "support/waiting.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

/// Names, sizes and times of every file below the folder, so that any write shows as a change.
QStringList stateOf(const QString& folder)
{
    QStringList state;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        state << file.filePath() + ' ' + QString::number(file.size()) + ' ' +
                     QString::number(file.lastModified().toMSecsSinceEpoch());
    }
    state.sort();
    return state;
}

/// What the app keeps on disk must still be what it wrote, whole.
void expectReadable(const QString& folder)
{
    for (const char* json : {"preferences.json", "mv/catalog"}) {
        QFile file(folder + '/' + json);
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_TRUE(QJsonDocument::fromJson(file.readAll()).isObject()) << json;
        }
    }
    EXPECT_FALSE(QFile::exists(folder + "/preferences.damaged"));
    for (QDirIterator pictures(folder + "/imvoro", QDir::Files); pictures.hasNext();) {
        const QString picture = pictures.next();
        if (QFileInfo(picture).suffix().isEmpty()) {
            EXPECT_FALSE(QImage(picture).isNull()) << qPrintable(picture);
        }
    }
}

/// The app's environment for a start without a display or a keychain.
QProcessEnvironment offScreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return environment;
}

} // namespace

TEST(Kills, AtAnyWriteLeaveThePreferencesAndCachesReadable)
{
    const demo::BackEnd backEnd;
    const QTemporaryDir data;
    const QProcessEnvironment environment = offScreen();

    // Each start is killed just after it has changed the files that many times: twice from the first write of a
    // fresh start through the menu's pictures, then early in starts whose caches are full. Such a start writes little
    // or nothing, now that screens not on view fetch no pictures, so the second round begins on an empty folder again.
    int killedWhileWriting = 0;
    const struct {
        int changes;
        bool afresh;
    } kills[] = {{1, false}, {2, false}, {3, false}, {4, false}, {1, true},
                 {2, false}, {3, false}, {4, false}, {1, false}, {2, false}};
    for (const auto [wanted, afresh] : kills) {
        SCOPED_TRACE("killed after " + std::to_string(wanted) + " changes");
        if (afresh) {
            ASSERT_TRUE(QDir(data.path()).removeRecursively() && QDir().mkpath(data.path()));
        }
        QProcess app;
        app.setProcessEnvironment(environment);
        app.setStandardErrorFile(QProcess::nullDevice());
        app.setStandardOutputFile(QProcess::nullDevice());
        app.start(QCoreApplication::applicationDirPath() + "/tiffin",
                  {"--server", backEnd.url(), "--data-dir", data.path()});
        ASSERT_TRUE(app.waitForStarted());
        QStringList seen = stateOf(data.path());
        int changes = 0;
        const bool changedEnough = waitUntil(
            [&] {
                if (const QStringList now = stateOf(data.path()); now != seen) {
                    seen = now;
                    ++changes;
                }
                return changes >= wanted || app.state() == QProcess::NotRunning;
            },
            // A start on a busy machine may take many times as long as on a quiet one.
            std::chrono::seconds(30));
        killedWhileWriting += changedEnough;
        ASSERT_EQ(app.state(), QProcess::Running) << "it stopped by itself";
        app.kill();
        app.waitForFinished();
        expectReadable(data.path());
    }
    EXPECT_GE(killedWhileWriting, 6) << "too few starts were stopped in the middle of their writes";
    EXPECT_TRUE(QFile::exists(data.path() + "/mv/catalog"));
}

TEST(Kills, AWriteOverTheFileSizeLimitFailsAndTheAppGoesOn)
{
    const demo::BackEnd backEnd;
    const QTemporaryDir data;
    const QProcessEnvironment environment = offScreen();
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setStandardOutputFile(QProcess::nullDevice());
    // The menu is far larger than this, as on a disk that is nearly full.
    app.setChildProcessModifier([] {
        const rlimit limit{16 << 10, 16 << 10};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    app.start(QCoreApplication::applicationDirPath() + "/tiffin",
              {"--server", backEnd.url(), "--data-dir", data.path()});
    ASSERT_TRUE(app.waitForStarted());
    QByteArray log;
    const bool refused = waitUntil(
        [&] {
            log += app.readAllStandardError();
            return log.contains("mv/catalog") || app.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(30));
    EXPECT_TRUE(refused) << "the menu was never written";
    EXPECT_EQ(app.state(), QProcess::Running) << "it was ended by its write";
    EXPECT_FALSE(QFile::exists(data.path() + "/mv/catalog"));
    app.kill();
    app.waitForFinished();
    expectReadable(data.path());
}

TEST(PlainStart, PrintsNothingButWarnings)
{
    const demo::BackEnd backEnd;
    const QTemporaryDir data;
    QProcess app;
    QProcessEnvironment environment = offScreen();
    environment.insert("QT_MESSAGE_PATTERN", "%{type}: %{message}");
    app.setProcessEnvironment(environment);
    app.setStandardOutputFile(QProcess::nullDevice());
    app.start(QCoreApplication::applicationDirPath() + "/tiffin",
              {"--server", backEnd.url(), "--data-dir", data.path()});
    ASSERT_TRUE(app.waitForStarted());
    // By then the menu is in and the screens made while idle are made.
    waitUntil([&] { return QFile::exists(data.path() + "/mv/catalog") && !backEnd.requests(".jpg").isEmpty(); },
              std::chrono::seconds(30));
    waitUntil([] { return false; }, std::chrono::seconds(2));
    app.kill();
    app.waitForFinished();
    for (const QByteArray& line : app.readAllStandardError().split('\n')) {
        EXPECT_TRUE(line.isEmpty() || line.startsWith("warning: ") || line.startsWith("critical: ")) << line.data();
    }
}
