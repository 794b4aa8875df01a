/*
 * Builds the services for one brand on one device, provides them to the current scene and puts the
 * splash on its canvas. The constructor loads the texts, then provides both its own members and
 * the device's facilities; start() makes the splash from QML. A Scene must exist before an
 * Application is made and must outlive it, since construction, start and destruction all reach for
 * the current one.
 */
#include "app/application.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tiffin_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Tiffin_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Tiffin_FoundationPlugin)
Q_IMPORT_QML_PLUGIN(Tiffin_PlacesPlugin)
Q_IMPORT_QML_PLUGIN(Tiffin_CataloguePlugin)
Q_IMPORT_QML_PLUGIN(Tiffin_CheckoutPlugin)
Q_IMPORT_QML_PLUGIN(Tiffin_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Tiffin_AppPlugin)

Application::Application(BrandFolder brand, const Device& device)
    : m_brand(std::move(brand)), m_system(device.system), m_files(device.dataFolder), m_preferences(device.dataFolder),
      m_http(device.answerTimeLimit), m_maps(m_brand.sceneValues.value("mapTypes").toObject())
{
    for (const QJsonObject& texts : std::as_const(m_brand.texts))
        m_texts.load(texts);

    const auto provide = [](auto&... services) { (scene().provide(services), ...); };
    provide(m_brand, m_brand.settings, m_system, m_files, m_preferences, m_http, m_texts, m_maps);
    provide(device.protectedStorage, device.opener, device.push, device.androidPlugins, device.shareSheet,
            device.keyboard, device.videoPlayers, device.camera, device.location);
}

Application::~Application()
{
    // Members are destroyed after this body, so the components go while the services they were
    // given still exist.
    scene().clear();
}

bool Application::start()
{
    m_files.keepPrivate();
    const bool hasVideo = !m_brand.sceneValues.value("splashVideo").toString().isEmpty();
    // A brand without a `splashVideo` text gets the animated splash.
    QQmlComponent splash(&scene().qml(),
                         QUrl(hasVideo ? "qrc:/Tiffin/App/VideoSplash.qml" : "qrc:/Tiffin/App/AnimatedSplash.qml"));
    if (splash.isError()) {
        qWarning().noquote() << splash.errorString();
        return false;
    }
    return scene().instantiate(&splash, scene().canvas()) != nullptr;
}
