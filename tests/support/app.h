#pragma once

#include "app/application.h"
#include "demo/back_end.h"
#include "support/fakes.h"
#include "support/media_fakes.h"
#include "support/stage.h"

#include <QTemporaryDir>

/// How a test's app starts.
struct Launch {
    QString brand = "bistro";
    /// In the keychain before the start; demo::customerToken signs the demo's customer in.
    std::optional<QString> token;
    OperatingSystem system = OperatingSystem::Android;
    QSize windowSize{375, 812};
    /// Alters the brand before the app gets it.
    std::function<void(BrandFolder&)> editBrand;
    /// Plays videos with the real player.
    bool realVideo = false;
    /// The size of a generated menu, in place of the demo's own.
    int dishes = 0;
    int categories = 0;
    /// How long the app waits for a silent server.
    std::chrono::milliseconds answerTimeLimit = std::chrono::seconds(30);
};

/// An answer time limit for a test that waits for a time-out: far longer than any answer of the back end takes on a
/// busy machine, or in a sanitized build, and still short enough to wait for.
inline constexpr std::chrono::milliseconds testTimeLimit{1500};

/// The real app on the demo back end. Only the device is replaced.
///
/// It does not run before `start`, so that a test can first prepare the back end and the preferences, or `load` a
/// piece of QML alone with the brand and all services at hand.
class App : public Stage {
public:
    explicit App(Launch launch = {});
    ~App() override;

    /// Plays the splash and settles on the first screen.
    void start();
    /// As if the app had been killed and opened again: only the keychain and the files stay.
    void restart();

    Preferences& preferences() { return service<Preferences>(); }
    QString dataFolder() const { return m_dataFolder.path(); }
    /// The text of the message pop-up; empty when it is not shown.
    QString message();

    demo::BackEnd backEnd;
    FakeProtectedStorage keychain;
    FakeOpener opener;
    FakePushClient push;
    FakeAndroidPlugins androidPlugins;
    FakeShareSheet shareSheet;
    FakeKeyboard keyboard;
    FakeVideoPlayers videoPlayers;
    FakeCamera camera;
    FakeLocation location;

protected:
    int heldWork() const override { return backEnd.heldCount(); }

private:
    void assemble();

    Launch m_launch;
    QTemporaryDir m_dataFolder;
    DesktopVideoPlayers m_realVideoPlayers;
    std::unique_ptr<Application> m_application;
};

/// For `Launch::editBrand`: another value for a flag or a number of the settings asset.
std::function<void(BrandFolder&)> withSetting(const QString& keyword, bool value);
std::function<void(BrandFolder&)> withSetting(const QString& keyword, int value);
