#pragma once

#include "account/stories/slide_media.h"
#include "catalogue/menu/catalogue_records.h"
#include "engine/input/pointer_handler.h"
#include "engine/widgets/picture.h"
#include "foundation/settings/setting.h"
#include "platform/media/video_player.h"

#include <deque>

class StorieWindowManager;
using StoryBundle = ResponceGetCatalogStoriesBundles;

/// One bundle's page of the story viewer: it plays the slides in turn and holds the media of three of them.
class StorieWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, pictureRaw)
    /// Seconds that a picture slide is shown.
    SCENE_VALUE(double, slideTime, 5)
    SCENE_STATE(int, slideCount)
    SCENE_STATE(int, currentStorie)
    /// Of the current slide, 0 to 1.
    SCENE_STATE(double, progress)
    SCENE_STATE(bool, isLoaded)
    /// The current slide's picture or video could not be had: the slide says so and runs out like any other.
    SCENE_STATE(bool, hasFailed)
    /// A finger holds the slide, which hides the bars and the button.
    SCENE_STATE(bool, isHeld)
    SCENE_STATE(bool, hasButton)
    SCENE_STATE(QString, buttonText)
public:
    virtual void Init(const StoryBundle& bundle, StorieWindowManager& viewer, bool isShowButton);
    StorieWindowManager* viewer() const { return m_viewer; }

    /// The page has become the current one; the server is told that its bundle was seen.
    void StartTimer();
    void StopTimer();
    bool isCanTimer() const { return m_isCanTimer; }
    void ChangeCanTimer(bool target);
    void IsCanSlide(bool isCan);
    void ChangeStorie(bool isNext);
    Q_INVOKABLE void StorieAction();
    Q_INVOKABLE void Close();

protected:
    void onFrame(double frameTime) override;
    void onHidden() override;
    /// Runs after the set-up and after every slide change.
    virtual void SetPictureOverlays() {}

    const StoryBundle& storiesData() const { return m_bundle; }

private:
    void LoadRequiredPictures();
    void showMedia();
    void showFailure();
    void openVideo(const QString& path);
    void closeVideo();
    void reportFirstPicture(const QImage& picture);

    StorieWindowManager* m_viewer = nullptr;
    StoryBundle m_bundle;
    std::deque<StoriePicture> m_storiesPicture;
    QPointer<VideoPlayer> m_video;
    bool m_isCanTimer = false;
    bool m_alreadyCalledTextureLoad = false;
};

/// Turns a tap on a page into the next or previous slide, and a held finger into a pause.
class StoriePointer : public Component, public PointerHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(StorieWindow, storieWindow)
    SCENE_VALUE(double, minHoldTime, 0.3)
public:
    int pointerKinds() const override { return AnyPress | Click; }
    void OnPointerDown(PointerEvent&) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    Task m_holding;
};

class StorieWindowSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingGraphicColor, textButton, "accentContrast")
    SETTING(SettingTextFont, textButtonFont, "rowFont")
};
