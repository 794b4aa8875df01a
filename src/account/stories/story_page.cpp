/*
 * Plays the slides of one bundle and turns touches into pauses and slide changes. A slide change
 * loads the media around the current slide, and the callbacks show a picture or start a video.
 * Time runs while the page may play and its slide is loaded; pictures are timed per frame, videos
 * by their player. Past either end of the bundle the viewer takes over.
 */
#include "account/stories/story_page.h"

#include "account/stories/story_viewer.h"
#include "engine/log.h"
#include "foundation/server/request.h"

void StorieWindow::Init(const StoryBundle& bundle, StorieWindowManager& viewer, bool isShowButton)
{
    m_bundle = bundle;
    m_viewer = &viewer;
    // The page may be a neighbour loaded ahead; its time starts with StartTimer, once the viewer
    // arrives at it.
    m_isCanTimer = false;
    m_alreadyCalledTextureLoad = false;
    m_storiesPicture.clear();
    // A StoriePicture can be neither copied nor moved, so the slots are made in place.
    m_storiesPicture.resize(bundle.stories.size());
    hasButton = isShowButton && bundle.buttonTypeAction != 0;
    buttonText = bundle.buttonText;
    slideCount = int(bundle.stories.size());
    currentStorie = 0;
    isHeld = false;
    LoadRequiredPictures();
}

void StorieWindow::StartTimer()
{
    ChangeCanTimer(true);
    // The next list of stories says whether it was marked.
    server()
        .post("NewApi/User/SetStorieSeen.php")
        .field("StorieID", m_bundle.id)
        .changes(AfterLoss::ReadAgain)
        .silent();
}

void StorieWindow::StopTimer()
{
    ChangeCanTimer(false);
    progress = 0;
    if (m_video)
        m_video->stop();
}

void StorieWindow::ChangeCanTimer(bool target)
{
    m_isCanTimer = target;
    if (m_video && target)
        m_video->play();
    else if (m_video)
        m_video->pause();
}

void StorieWindow::IsCanSlide(bool isCan)
{
    isHeld = !isCan;
    ChangeCanTimer(isCan);
}

void StorieWindow::ChangeStorie(bool isNext)
{
    const int next = currentStorie + (isNext ? 1 : -1);
    if (next >= 0 && next < slideCount) {
        currentStorie = next;
        return LoadRequiredPictures();
    }
    // Stopped first, or a finished picture slide would ask for the next one again on every frame
    // of the swipe.
    ChangeCanTimer(false);
    if (isNext)
        m_viewer->SwipeLeft();
    else
        m_viewer->SwipeRight();
}

void StorieWindow::StorieAction()
{
    // A press that lands while the next page slides in, or whose release comes after it has, is not meant for it.
    if (m_viewer->isOnScreen(*this))
        m_viewer->followButton(m_bundle);
}

void StorieWindow::Close()
{
    m_viewer->Close();
}

void StorieWindow::onFrame(double frameTime)
{
    if (!m_isCanTimer || !isLoaded)
        return;
    // With 5 seconds a slide, a frame of 0.02 s adds 0.004. The cap makes the end exactly 1, which
    // the test below relies on; a video moves on by its ended signal instead.
    progress = m_video ? m_video->progress() : std::min(progress + frameTime / slideTime, 1.0);
    if (!m_video && progress == 1)
        ChangeStorie(true);
}

void StorieWindow::onHidden()
{
    m_isCanTimer = false;
    closeVideo();
    m_storiesPicture.clear();
    pictureRaw->setTexture({});
}

void StorieWindow::LoadRequiredPictures()
{
    closeVideo();
    // Reset before Load is called, since media that is already there calls showMedia at once and
    // sets this again.
    isLoaded = false;
    hasFailed = false;
    progress = 0;
    pictureRaw->setTexture({});
    SetPictureOverlays();
    for (int slide = 0; slide < std::ssize(m_storiesPicture); ++slide) {
        // On slide 2 the slides 1, 2 and 3 are kept. One that arrives after the customer has moved
        // on stays in its slot unshown, as its callback compares the slide with the current one.
        if (std::abs(slide - currentStorie) > 1)
            m_storiesPicture[slide].DestroyTexture();
        else
            m_storiesPicture[slide].Load(
                this, m_bundle.stories[slide].picture,
                [this, slide] {
                    if (slide == currentStorie)
                        showMedia();
                },
                [this, slide] {
                    if (slide == currentStorie)
                        showFailure();
                });
    }
}

void StorieWindow::showMedia()
{
    const StoriePicture& media = m_storiesPicture[currentStorie];
    if (!media.clipPath.isEmpty())
        return openVideo(media.clipPath);
    pictureRaw->setTexture(media.texture);
    isLoaded = true;
    if (m_bundle.lastFrame.isEmpty())
        reportFirstPicture(media.texture);
}

void StorieWindow::showFailure()
{
    closeVideo();
    pictureRaw->setTexture({});
    hasFailed = true;
    // Counts as loaded so that onFrame lets the slide's time run out; with the video closed, it is
    // timed like a picture.
    isLoaded = true;
}

void StorieWindow::openVideo(const QString& path)
{
    m_video = service<VideoPlayers>().create(this);
    connect(m_video, &VideoPlayer::prepared, this, [this] {
        isLoaded = true;
        m_video->setMuted(false);
    });
    connect(m_video, &VideoPlayer::frameReady, this, [this](const QImage& frame) {
        pictureRaw->setTexture(frame);
        reportFirstPicture(frame);
    });
    connect(m_video, &VideoPlayer::ended, this, [this] {
        if (m_isCanTimer)
            ChangeStorie(true);
    });
    connect(m_video, &VideoPlayer::failed, this, [this](const QString& reason) {
        qCWarning(appLog).noquote() << "error video" << reason;
        showFailure();
    });
    m_video->setMuted(true);
    m_video->open(path);
    // On a page still waiting beside the current one the video is opened but not played;
    // ChangeCanTimer starts it later.
    if (m_isCanTimer)
        m_video->play();
}

void StorieWindow::closeVideo()
{
    const QPointer<VideoPlayer> video = std::exchange(m_video, nullptr);
    if (!video)
        return;
    // Disconnected before the stop, so that no signal from it can change the slide. Deletion waits
    // for the event loop because the player's own ended or failed signal may have led here.
    video->disconnect(this);
    video->stop();
    video->deleteLater();
}

void StorieWindow::reportFirstPicture(const QImage& picture)
{
    if (!std::exchange(m_alreadyCalledTextureLoad, true))
        m_viewer->takeFirstPicture(*this, picture);
}

void StoriePointer::OnPointerDown(PointerEvent&)
{
    // A drag that began within the hold time has already stopped the timer, and the check then
    // keeps it from becoming a hold as well.
    m_holding = after(minHoldTime, [this] {
        if (storieWindow->isCanTimer())
            storieWindow->IsCanSlide(false);
    });
}

void StoriePointer::OnPointerUp(PointerEvent& event)
{
    m_holding.stop();
    if (!storieWindow->isHeld)
        return;
    // The release that ends a hold must not also count as a tap and change the slide.
    event.eligibleForClick = false;
    storieWindow->IsCanSlide(true);
}

void StoriePointer::OnPointerClick(PointerEvent& event)
{
    // The place of the press decides, not that of the release: right of the middle goes on, the
    // rest goes back.
    if (storieWindow->isCanTimer() && storieWindow->viewer()->isCanSwipe())
        storieWindow->ChangeStorie(event.pressPosition.x() > std::floor(Scene::canvasWidth / 2));
}
