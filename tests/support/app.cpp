/*
 * Assembles the application on a scripted back end and fake devices, and runs it through start,
 * kill and reopen. The constructor stops after assemble(), so back end and preferences can still
 * change; start() then ends the splash and settles. Brand edits are applied to a freshly read
 * brand on each assembly.
 */
#include "support/app.h"

#include "app/brands.h"
#include "foundation/server/token_store.h"

#include <gtest/gtest.h>

App::App(Launch launch)
    : Stage(launch.windowSize),
      backEnd({.brand = launch.brand, .generatedDishes = launch.dishes, .generatedCategories = launch.categories}),
      m_launch(std::move(launch))
{
    // The back end follows the scene's fixed clock, so both agree on the date.
    backEnd.setNow(scene().clock().now());
    if (m_launch.token)
        keychain.store(AuthScript::tokenName, *m_launch.token);
    assemble();
}

App::~App()
{
    // The application goes before the scene, and both go while the members handed to them still
    // exist; ~Stage() would run too late.
    m_application.reset();
    closeScene();
}

void App::start()
{
    ASSERT_TRUE(m_application->start());
    bool hasVideoEnded = false;
    const auto hasSplashEnded = [&] {
        if (FakeVideoPlayer* video = videoPlayers.playing(); video && !std::exchange(hasVideoEnded, true))
            emit video->ended();
        return !node("LoadingScreen");
    };
    ASSERT_TRUE(waitFor(hasSplashEnded));
    settle();
}

void App::restart()
{
    m_application.reset();
    // Launch::token is not stored again, so a customer who signed out stays signed out.
    keychain.restart();
    openScene();
    assemble();
    start();
}

QString App::message()
{
    return showsScreen("MessagePopUp") ? textOf("PopUpBody") : QString();
}

void App::assemble()
{
    auto read = readBrand(m_launch.brand);
    if (const auto* problem = std::get_if<QString>(&read))
        qFatal("%s", qPrintable(*problem));
    auto& brand = std::get<BrandFolder>(read);
    // Set before editBrand runs, so an edit can still replace the address.
    brand.setServerUrl(backEnd.url());
    if (m_launch.editBrand)
        m_launch.editBrand(brand);
    VideoPlayers& players = m_launch.realVideo ? static_cast<VideoPlayers&>(m_realVideoPlayers) : videoPlayers;
    m_application = std::make_unique<Application>(
        std::move(brand), Device{m_launch.system, dataFolder(), keychain, opener, push, androidPlugins, shareSheet,
                                 keyboard, players, camera, location, m_launch.answerTimeLimit});
}

std::function<void(BrandFolder&)> withSetting(const QString& keyword, bool value)
{
    return [=](BrandFolder& brand) { brand.settings.settingsBools.prepend({{keyword}, value}); };
}

std::function<void(BrandFolder&)> withSetting(const QString& keyword, int value)
{
    return [=](BrandFolder& brand) { brand.settings.settingsInts.prepend({{keyword}, value}); };
}
