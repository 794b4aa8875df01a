#include "app/splash/splash.h"

#include "app/device.h"
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/widgets/shared_images.h"
#include "foundation/server/token_store.h"
#include "platform/system/memory.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

void Splash::onFirstFrame()
{
    scene().setTargetFrameRate(120);
    scene().window().setWindowStates(scene().window().windowStates() & ~Qt::WindowFullScreen);
    if (service<OperatingSystem>() == OperatingSystem::Android)
        service<AndroidPlugins>().constructColorPlugin(pluginName);
    service<ProtectedStorage>().load(AuthScript::tokenName, this, [this] {
        AuthScript::MoveTokenFromPreferences();
        m_hasToken = true;
    });

    // It is loaded and made while the splash plays, a little in each frame, and comes to life at the end.
    m_mainScene =
        new QQmlComponent(&scene().qml(), QUrl("qrc:/Tiffin/App/MainScene.qml"), QQmlComponent::Asynchronous, this);
    if (m_mainScene->isLoading()) {
        m_compiling.emplace();
        connect(m_mainScene, &QQmlComponent::statusChanged, this, [this] {
            m_compiling.reset();
            incubateMainScene();
        });
    } else {
        incubateMainScene();
    }
}

void Splash::incubateMainScene()
{
    if (m_mainScene->isReady() && !std::exchange(m_isIncubating, true))
        scene().incubate(m_mainScene, scene().canvas());
}

void Splash::Remove()
{
    node()->destroy();
    // Once the splash and what making the main scene needed are freed, which happens after this frame. The splash's
    // pictures, and the plain copies that rounded ones were painted from, are not shown again soon.
    QTimer::singleShot(0, qApp, [] {
        SharedImages::instance().forgetUnheld();
        releaseFreedMemory();
    });
}

void Splash::finish()
{
    if (!std::exchange(m_finished, true))
        startRoutine(openMainScene());
}

Routine Splash::openMainScene()
{
    while (!m_hasToken || m_mainScene->isLoading())
        co_await nextFrame();
    if (m_mainScene->isError())
        qFatal("%s", qPrintable(m_mainScene->errorString()));
    if (!scene().finishIncubating())
        qFatal("The main scene cannot be made");
    node()->setEnabled(false);
    fireTrigger(node(), "Close");
}

void LoadScene::onFirstFrame()
{
    Splash::onFirstFrame();
    VideoPlayer* player = service<VideoPlayers>().create(this);
    connect(player, &VideoPlayer::frameReady, screen, &Picture::setTexture);
    connect(player, &VideoPlayer::ended, this, &LoadScene::finish);
    // A video that fails or stalls must not keep the customer out.
    connect(player, &VideoPlayer::failed, this, [this](const QString& reason) {
        qCWarning(appLog).noquote() << "The splash video cannot be played:" << reason;
        finish();
    });
    after(15, [this] { finish(); });
    player->open(video);
    player->play();
}

void LoadSceneAnimation::onCreated()
{
    const QSizeF texture = targetBackground->texture().size();
    if (isNeedToFit && !texture.isEmpty())
        targetBackground->setSize(
            texture.scaled(targetBackground->parentItem()->size(), Qt::KeepAspectRatioByExpanding));
}
