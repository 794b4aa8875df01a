/*
 * Checks that preferences and files survive restarts, failed writes and damage, and that a token
 * is kept in the system keychain or, without one, in memory. File tests work in temporary folders
 * and reopen them with new objects, as a new start would. Each keychain test has two halves: the
 * outer one launches the test program again under a prepared session bus, and the inner one does
 * the real checks.
 */
#include "platform/storage/keychain_storage.h"
#include "platform/storage/preferences.h"
#include "support/file_size_limit.h"
#include "support/waiting.h"

#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {

TEST(Preferences, EveryChangeIsOnDiskAtOnce)
{
    QTemporaryDir folder;
    Preferences running(folder.filePath("new"));
    running.set("name", "Абая, 1\n\"x\"");
    running.set("id", -7);
    running.set("height", 291.5);
    running.set("gone", 1);
    running.remove("gone");

    // The first object is still alive here, so what the second one reads was written by the calls
    // themselves and not by a destructor.
    const Preferences next(folder.filePath("new"));
    EXPECT_EQ(next.text("name"), "Абая, 1\n\"x\"");
    EXPECT_EQ(next.integer("id"), -7);
    EXPECT_EQ(next.number("height"), 291.5);
    EXPECT_FALSE(next.has("gone"));
    // A value of another type counts as absent: the text under "name" gives the fallback, 3.
    EXPECT_EQ(next.integer("name", 3), 3);
}

TEST(Files, AWriteThatFailsLeavesTheOldFileWholeAndSaysSo)
{
    QTemporaryDir folder;
    const Files files(folder.path());
    // Small enough to stay in the write buffer until it is committed, and large enough to fail on the way.
    for (const qsizetype size : {qsizetype(6000), qsizetype(4 << 20)}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(files.write("kept", "old"));
        {
            // The limit has a block of its own, so that it is gone before the folder is looked at.
            const FileSizeLimit nearlyFull(4096);
            EXPECT_FALSE(files.write("kept", QByteArray(size, 'x')));
        }
        EXPECT_EQ(files.read("kept"), "old");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept"}) << "no temporary file is left";
    }

    Preferences preferences(folder.path());
    preferences.set("language", "Kazakh");
    {
        // Eight bytes cannot hold the stored language, let alone both values, so this write has to
        // fail.
        const FileSizeLimit nearlyFull(8);
        preferences.set("card", 7);
    }
    EXPECT_EQ(Preferences(folder.path()).text("language"), "Kazakh") << "the stored preferences are not emptied";
}

TEST(Preferences, DamagedFileIsSetAside)
{
    QTemporaryDir folder;
    const Files files(folder.path());
    // The closing brace is missing, so this is not valid JSON.
    files.write("preferences.json", "{\"id\": 4");

    Preferences(folder.path()).set("city", "Алматы");

    EXPECT_EQ(Preferences(folder.path()).text("city"), "Алматы");
    // The unreadable bytes are kept under another name, while the new value starts a fresh file.
    EXPECT_EQ(files.read("preferences.damaged"), "{\"id\": 4");
}

/// The keychain library finds its bus once per process, so each test runs itself again in a process of its own.
class Keychain : public testing::Test {
protected:
    // Set by runInner() alone, so it tells the launched process from the one that launches it.
    static bool isInner() { return qEnvironmentVariableIsSet("TIFFIN_INNER_TEST"); }

    /// Runs this test through a shell script, in which "$@" is the test. Returns what it printed.
    QString runInner(const QString& script)
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        // Starts out empty, so the child does not inherit the address of the user's own session
        // bus. HOME and the runtime folder lead to a temporary one.
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "TIFFIN_INNER_TEST"})
            environment.insert(name, home.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // After -c and the script, "sh" becomes $0, and the program with its filter becomes "$@".
        process.start("sh", {"-c", script, "sh", QCoreApplication::applicationFilePath(),
                             QString("--gtest_filter=Keychain.") + test->name()});
        EXPECT_TRUE(process.waitForFinished(120'000));
        const QString output = process.readAll();
        // The count matters, because a filter that matches no test passes as well. The output is
        // judged and not the exit code, which may belong to a later command of the script.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return output;
    }

    static std::optional<QString> loadToken(KeychainStorage& storage)
    {
        bool loaded = false;
        // The value can be read once the callback has come, so the wait stands between load() and
        // value().
        storage.load("UserToken", &storage, [&] { loaded = true; });
        EXPECT_TRUE(waitUntil([&] { return loaded; }));
        return storage.value("UserToken");
    }

    static std::optional<QString> tokenAtStart(const QString& brand, const QString& folder)
    {
        // A new object for each call stands for a new start of the program, with nothing left in
        // memory.
        KeychainStorage storage(brand, folder, 50s);
        return loadToken(storage);
    }

    QTemporaryDir home;
};

TEST_F(Keychain, LastTokenSurvivesAQuitAndIsKeptApart)
{
    if (!isInner()) {
        // Starts a private bus and a keyring unlocked through standard input. The single quotes
        // leave "$@" to the inner shell, which gets the test command passed on by the outer one.
        runInner(R"(dbus-run-session -- sh -c '
            printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "$@"' sh "$@")");
        return;
    }
    {
        KeychainStorage storage("bistro", "/data/one", 50s);
        EXPECT_EQ(loadToken(storage), std::nullopt);
        int kept = 0;
        // Three writes are queued without waiting in between; they have to land in order for
        // "last" to win.
        for (const char* token : {"first", "second", "last"})
            storage.store("UserToken", token, &storage, [&] { ++kept; });
        EXPECT_TRUE(waitUntil([&] { return kept == 3; }));
    }
    // The slash at the end makes no difference to the folder, but another brand or another folder
    // has its own token.
    EXPECT_EQ(tokenAtStart("bistro", "/data/one/"), "last");
    EXPECT_EQ(tokenAtStart("cafe", "/data/one"), std::nullopt);
    EXPECT_EQ(tokenAtStart("bistro", "/data/two"), std::nullopt);
}

TEST_F(Keychain, WithoutOneTheTokenLivesInMemory)
{
    if (!isInner()) {
        // After the test, grep searches the home folder, so the output would show the token if it
        // had been either logged or written to a file there.
        const QString output = runInner(R"(DBUS_SESSION_BUS_ADDRESS=disabled: "$@"; grep -r s3cret "$HOME")");
        EXPECT_EQ(output.count("No keychain answers"), 1);
        EXPECT_FALSE(output.contains("s3cret"));
        return;
    }
    KeychainStorage storage("bistro", "/data/one");
    bool kept = false;
    storage.store("UserToken", "s3cret", &storage, [&] { kept = true; }); // the keychain fails the write
    EXPECT_EQ(loadToken(storage), "s3cret");
    storage.store("UserToken", "s3cret again", &storage, [&] { kept = true; }); // and is no longer asked
    EXPECT_EQ(loadToken(storage), "s3cret again");
    EXPECT_FALSE(kept) << "nothing holds it beyond this run";
}

TEST_F(Keychain, SilentOneHoldsUpNeitherTheStartNorTheQuit)
{
    if (!isInner()) {
        QLocalServer silentBus;
        // Connections can be made to this socket, but nothing replies on it: a bus that is there
        // and stays silent.
        ASSERT_TRUE(silentBus.listen(home.filePath("bus")));
        const QString output = runInner(R"(DBUS_SESSION_BUS_ADDRESS="unix:path=$HOME/bus" "$@")");
        EXPECT_EQ(output.count("No keychain answers"), 1);
        return;
    }
    KeychainStorage storage("bistro", "/data/one", 50ms);
    // This write is still unanswered when the storage is destroyed. Were the quit to wait for it,
    // runInner() would run into its time limit.
    storage.store("Other", "never written");
    EXPECT_EQ(loadToken(storage), std::nullopt);
}

} // namespace
