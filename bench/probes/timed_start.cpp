#include "app/application.h"
#include "app/brands.h"
#include "app/desktop_device.h"
#include "catalogue/dish/dish_card.h"
#include "engine/animation/animator.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <iostream>

/// Starts the app as its own main does, given a server and a data folder. When dish cards are on screen it prints a
/// line: the milliseconds for which the splash played.
int main(int argc, char** argv)
{
    DesktopDevice::prepareProcess();
    const QGuiApplication application(argc, argv);
    auto brand = std::get<BrandFolder>(readBrand("bistro"));
    brand.setServerUrl(QGuiApplication::arguments().value(1));
    DesktopDevice desktop({}, brand.name, QGuiApplication::arguments().value(2));
    Scene scene;
    Application app(std::move(brand), desktop.device());
    app.start();

    double splashSeconds = 0;
    QObject::connect(scene.canvas()->findChild<Clip*>(), &Clip::finished,
                     [&] { splashSeconds = scene.clock().time(); });
    QObject watcher;
    QObject::connect(&scene.window(), &QQuickWindow::frameSwapped, &watcher, [&] {
        if (std::ranges::none_of(scene.canvas()->findChildren<PlateScript*>(), &PlateScript::isShown))
            return;
        std::cout << splashSeconds * 1000 << std::endl;
        scene.window().disconnect(&watcher);
    });
    scene.window().show();
    scene.run();
    return QGuiApplication::exec();
}
