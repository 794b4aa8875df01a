#pragma once

#include "engine/scene/component.h"
#include "engine/time/pending_work.h"
#include "engine/widgets/picture.h"

/// What both kinds of splash do: prepare the display, fetch the token, and bring in the main scene when they end.
class Splash : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_VALUE(QString, pluginName, "com.morvane.quorin.ColorSettings")
public:
    /// The closing animation has ended.
    Q_INVOKABLE void Remove();

protected:
    void onFirstFrame() override;
    void finish();

private:
    void incubateMainScene();
    Routine openMainScene();

    QQmlComponent* m_mainScene = nullptr;
    std::optional<PendingWork> m_compiling;
    bool m_hasToken = false;
    bool m_finished = false;
    bool m_isIncubating = false;
};

/// The splash that plays the brand's video.
class LoadScene : public Splash {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, screen)
    SCENE_VALUE(QString, video)
protected:
    void onFirstFrame() override;
};

/// The splash that plays an animation.
class LoadSceneAnimation : public Splash {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, targetBackground)
    /// The background covers its parent, keeping its shape.
    SCENE_VALUE(bool, isNeedToFit)
public:
    Q_INVOKABLE void AnimationFinished() { finish(); }

protected:
    void onCreated() override;
};
