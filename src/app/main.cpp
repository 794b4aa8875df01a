/*
 * Starts the program: it parses the options, reads the brand, makes the data folder and only then
 * opens the window and enters the event loop. Each step that fails prints one line and ends with
 * exit code 2; a splash that cannot be made gives 1. Without a display it still gets as far as
 * help and complaints, on the minimal platform.
 */
#include "app/application.h"
#include "app/brands.h"
#include "app/desktop_device.h"
#include "engine/scene/scene.h"
#include "platform/storage/files.h"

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
    // QT_QPA_PLATFORM counts too, so a platform chosen by hand works with no DISPLAY set.
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

int run(const Options& options, BrandFolder brand, const QString& dataFolder)
{
    // Destruction runs in reverse order: the application clears the scene while the scene and the
    // device's facilities are still alive. The brand's name is read here, before the brand is
    // moved away.
    DesktopDevice desktop(options, brand.name, dataFolder);
    Scene scene;
    Application application(std::move(brand), desktop.device());
    if (!application.start())
        return 1;
    // Queued, because quit() has no effect before exec() has started the loop.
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
    // Qt reads these variables when the application object is made, so they must be set before it.
    if (canShowWindow)
        DesktopDevice::prepareProcess();
    else
        qputenv("QT_QPA_PLATFORM", "minimal");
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
    if (!Files::makeFolder(dataFolder.path()))
        return refuse("--data-dir: cannot make " + dataFolder.path());
    // Checked last, so that a bad option or brand is reported even where no window could open.
    if (!canShowWindow)
        return refuse("there is no display to open a window on (DISPLAY is not set).");
    return run(options, std::move(brand), dataFolder.absolutePath());
}
