#include "app/application.h"
#include "app/brands.h"
#include "app/options.h"
#include "engine/scene/scene.h"
#include "platform/sensors/desktop_location.h"
#include "platform/storage/keychain_storage.h"
#include "platform/web/web_setup.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>

#include <iostream>

namespace {

int refuse(const QString& reason)
{
    std::cerr << "tiffin: " << reason.toStdString() << '\n';
    return 2;
}

bool hasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

int run(const Options& options, BrandFolder brand, const QString& dataFolder)
{
    KeychainStorage keychain(brand.name, dataFolder);
    DesktopOpener opener;
    DesktopPushClient push;
    DesktopAndroidPlugins plugins(opener);
    DesktopShareSheet shareSheet;
    DesktopKeyboard keyboard;
    DesktopVideoPlayers videoPlayers;
    std::unique_ptr<Camera> camera = std::make_unique<DesktopCamera>();
    if (!options.cameraImage.isEmpty())
        camera = std::make_unique<PictureCamera>(options.cameraImage);
    std::unique_ptr<Location> location = std::make_unique<DesktopLocation>();
    if (options.position)
        location = std::make_unique<FixedLocation>(*options.position);

    Scene scene;
    Application application(std::move(brand), {options.system, dataFolder, keychain, opener, push, plugins, shareSheet,
                                               keyboard, videoPlayers, *camera, *location});
    if (!application.start())
        return 1;
    QObject::connect(&scene, &Scene::quitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    scene.window().show();
    scene.run();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Help and complaints about the options need no display.
    const bool canShowWindow = hasDisplay();
    if (!canShowWindow)
        qputenv("QT_QPA_PLATFORM", "minimal");
    // The threaded loop would drive animations by itself, in place of the scene's clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    prepareForWebViews();
    QGuiApplication::setApplicationName("Tiffin");
    const QGuiApplication application(argc, argv);

    const auto parsed = Options::parse(QGuiApplication::arguments());
    if (const auto* problem = std::get_if<QString>(&parsed))
        return refuse(*problem);
    const auto& options = std::get<Options>(parsed);
    if (!options.help.isEmpty()) {
        std::cout << options.help.toStdString();
        return 0;
    }

    auto read = readBrand(options.brand);
    if (const auto* problem = std::get_if<QString>(&read))
        return refuse(*problem);
    auto& brand = std::get<BrandFolder>(read);
    if (!options.server.isEmpty())
        brand.setServerUrl(options.server);

    const QDir dataFolder(options.dataFolder.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + '/' + brand.name
                              : options.dataFolder);
    if (!dataFolder.mkpath("."))
        return refuse("--data-dir: cannot make " + dataFolder.path());
    if (!canShowWindow)
        return refuse("there is no display to open a window on (DISPLAY is not set).");
    return run(options, std::move(brand), dataFolder.absolutePath());
}
