/*
 * Plays a customer's taps, holds, drags and waiting on the story viewer and checks what the screen
 * shows and which bundles the server is told were seen. Each test sets up its own App, changes the
 * back end's answers if needed before the start, opens a bundle from a strip of thumbnails and
 * reads the page that has come to rest in view. The log of SetStorieSeen.php requests serves as
 * the record of the path through the bundles. The last tests cover story buttons with unusable
 * targets, text sizes and slides whose media does not load.
 */
#include "account/stories/advanced_story_page.h"
#include "account/stories/stories_strip.h"
#include "foundation/shell/back_stack.h"
#include "support/app.h"
#include "support/waiting.h"

#include <QJsonArray>
#include <QJsonDocument>

using testing::ElementsAre;

namespace {

// Both points lie at the same height, 240 apart, so a drag between them is purely sideways and
// long enough to change the bundle, while a tap on one of them steps a slide forward or back.
constexpr QPointF leftHalf{60, 400};
constexpr QPointF rightHalf{300, 400};

// Ids come in the order the requests were sent and repeats are kept, so going from bundle 2 to 3
// and back reads "2", "3", "2". The log also runs on across a restart of the app.
QStringList seenBundles(App& app)
{
    QStringList seen;
    for (const demo::Request& request : app.backEnd.requests("SetStorieSeen.php"))
        seen.append(request.field("StorieID"));
    return seen;
}

// Positions count from 0 in the order of the strip: in the unedited demo, position 0 opens bundle
// "1". A position past the end gives a null node, since value() does not fail.
void openThumbnail(App& app, const QString& screen, int position)
{
    app.tap(app.node(screen)->componentInChildren<StoriesStrip>()->thumbnails->rows<Node>().value(position));
}

/// The page in view.
StorieWindow& currentPage(App& app)
{
    const QList<Node*> pages = StorieWindowManager::instance()->pages->childNodes();
    // The comparison with 0.0 is exact, so a page that is still sliding is not found and the test
    // run aborts. Let the app settle before asking for the page.
    const auto inView = std::ranges::find(pages, 0.0, &Node::x);
    if (inView == pages.end())
        qFatal("No story is in view among: %s", qPrintable(app.texts().join(" | ")));
    return *(*inView)->component<StorieWindow>();
}

} // namespace

TEST(Stories, PictureRunsOutIntoARealVideoAndOnToTheNextBundle)
{
    App app({.realVideo = true});
    app.start();
    openThumbnail(app, "MenuScreen", 0);
    app.screenshot("story");
    StorieWindow& page = currentPage(app);
    // Five seconds are enough for the first picture to run out, which brings the page to slide 1,
    // the video.
    app.wait(5);
    EXPECT_EQ(page.currentStorie, 1);
    ASSERT_TRUE(waitUntil([&] { return page.pictureRaw->hasTexture(); }));
    ASSERT_TRUE(waitUntil([&] { return !page.isCanTimer(); })) << "the video ends";
    app.settle();
    // Nobody has tapped, so "2" shows that the end of the video alone moved the viewer on.
    EXPECT_THAT(seenBundles(app), ElementsAre("1", "2"));
}

TEST(Stories, TapsHoldsAndDrags)
{
    App app;
    app.start();
    openThumbnail(app, "MenuScreen", 1);
    app.tapAt(rightHalf);
    EXPECT_EQ(currentPage(app).currentStorie, 1);

    // The press lasts 20 seconds, far longer than a picture runs, and then moves 240 to the left,
    // which as a quick drag would change the bundle. The slide must still be the same.
    app.press(rightHalf);
    app.wait(20);
    app.moveTo(leftHalf);
    app.release();
    EXPECT_EQ(currentPage(app).currentStorie, 1) << "a held slide neither runs out nor is dragged";
    app.tapAt({std::floor(Scene::canvasWidth / 2), 400});
    EXPECT_EQ(currentPage(app).currentStorie, 0) << "a tap on the middle goes back";

    // A drag of 30 is too short to change the bundle and adds nothing to the log. The two drags of
    // 240 go to bundle 3 and back to 2, after the "2" from opening.
    app.drag(rightHalf, rightHalf - QPointF(30, 0));
    app.drag(rightHalf, leftHalf);
    app.drag(leftHalf, rightHalf);
    EXPECT_THAT(seenBundles(app), ElementsAre("2", "3", "2"));

    // Pulled down by 60, the page stays and its timer runs on. Pulled down by 200, the viewer
    // closes and takes its entry off the back stack.
    app.drag(leftHalf, leftHalf + QPointF(0, 60));
    EXPECT_TRUE(currentPage(app).isCanTimer());
    app.drag(leftHalf, leftHalf + QPointF(0, 200));
    EXPECT_FALSE(app.showsScreen("StoryViewerScreen"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);
}

TEST(Stories, BundleWithoutSlidesIsPassedOverAndARebuildKeepsOneEntry)
{
    App app;
    app.start();
    auto* strip = app.node("MenuScreen")->componentInChildren<StoriesStrip>();
    QList<StoryBundle> bundles = strip->bundles();
    // With positions 0 and 2 empty, opening position 0 lands on bundle 2, and the drag from there
    // skips to bundle 4 at position 3.
    bundles[0].stories.clear();
    bundles[2].stories.clear();
    strip->setBundles(bundles);
    app.settle();
    openThumbnail(app, "MenuScreen", 0);
    app.drag(rightHalf, leftHalf);
    EXPECT_THAT(seenBundles(app), ElementsAre("2", "4"));
    app.tap("Подробнее");
    EXPECT_THAT(app.opener.opened, ElementsAre(bundles[3].buttonAction));

    // The strip is rebuilt while the viewer is open: the same bundles must not add a second back
    // entry. Cutting the list to two then removes the bundle on screen, so the viewer has to
    // close.
    strip->setBundles(bundles);
    EXPECT_EQ(PressBackManager::entryCount(), 1);
    strip->setBundles(bundles.first(2));
    app.settle();
    EXPECT_FALSE(app.showsScreen("StoryViewerScreen"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);
}

TEST(Stories, StartUpStoryOpensOnceInEachRunAlsoBeforeAnyMenuIsCached)
{
    App app;
    // The edit comes before the start because the story to open is read from the user record of
    // that run.
    app.backEnd.edit("GetAccountInfo.php", [](QJsonObject& user) {
        user["isShowStorieOnStart"] = true;
        user["storieID"] = 3;
    });
    app.start();
    EXPECT_THAT(seenBundles(app), ElementsAre("3")) << "the user record came before the first menu";
    app.back();
    app.tap("HomeTab");
    EXPECT_FALSE(app.showsScreen("StoryViewerScreen"));

    // A restart counts as a new run, so bundle 3 opens and is reported once more.
    app.restart();
    EXPECT_THAT(seenBundles(app), ElementsAre("3", "3"));
}

TEST(HomeScreen, CafeStartsOnItWithItsOwnStoriesAlsoOffline)
{
    App app({.brand = "cafe"});
    // Without the first story, position 0 of the strip is bundle 2, as the seen log confirms
    // below.
    app.backEnd.edit("GetAllStories.php", [](QJsonObject& home) {
        QJsonArray stories = home["stories"].toArray();
        stories.removeFirst();
        home["stories"] = stories;
    });
    app.start();
    app.screenshot("home");
    openThumbnail(app, "HomeScreen", 0);
    app.tap("StoryFavourite");
    EXPECT_EQ(app.find("StoryFavourite")->property("icon"), "favorite");
    app.screenshot("advanced-story");
    app.tap("StoryFavourite");
    EXPECT_EQ(app.find("StoryFavourite")->property("icon"), "favorite_border");
    EXPECT_TRUE(app.backEnd.requests("SetFavoritePlate.php").isEmpty()) << "the mark is only shown";
    EXPECT_THAT(seenBundles(app), ElementsAre("2"));
    EXPECT_TRUE(app.shows("Охлаждённый лосось"));
    app.back();

    app.tap("PickUp");
    EXPECT_FALSE(app.showsScreen("HomeScreen"));
    app.back();
    app.tap("Delivery");
    EXPECT_TRUE(app.showsScreen("DeliverySheet"));
    EXPECT_FALSE(app.shows("PickUpTab")) << "the button has chosen the kind";
    app.tap("Готово");
    app.tap("BrandTile");
    EXPECT_TRUE(app.shows("Адресов пока нет"));
    app.back();

    // With the back end stopped, the story seen after the restart cannot have come from the
    // server.
    app.backEnd.stop();
    app.restart();
    app.back();
    EXPECT_TRUE(app.sees("Неделя суши"));
}

TEST(HomeScreen, AStoryReachedByTheTimerIsDrawnSeenAndAButtonActsOnlyOnTheStoryOnScreen)
{
    App app({.brand = "cafe", .token = demo::customerToken});
    app.start();
    // One value for each thumbnail in strip order: true while its bundle is unseen, false once it
    // has been shown.
    const auto rings = [&] {
        QList<bool> drawn;
        for (const StorieSctipt* thumbnail :
             app.node("HomeScreen")->componentInChildren<StoriesStrip>()->thumbnails->rows<StorieSctipt>())
            drawn.append(thumbnail->borderObj);
        return drawn;
    };
    ASSERT_THAT(rings(), ElementsAre(true, true, true, true, true));
    openThumbnail(app, "HomeScreen", 1);
    const Node* button = app.find("Выбрать роллы");
    ASSERT_TRUE(button);
    // The place is taken while the page is at rest, because the tap below comes when the pages are
    // already moving.
    const QPointF buttonCentre = Stage::centreOf(button);

    StorieWindowManager& viewer = *StorieWindowManager::instance();
    // Swiping is locked while one page gives way to the next, so this wait ends just as the slide
    // to bundle 3 begins.
    ASSERT_TRUE(app.waitFor([&] { return !viewer.isCanSwipe(); }, 11)) << "both slides run out";
    app.frames(15);
    app.tapAt(buttonCentre);
    EXPECT_TRUE(app.showsScreen("StoryViewerScreen")) << "the next story slides in over the button";
    app.settle();
    EXPECT_EQ(currentPage(app).buttonText.value(), "Выбрать кофе");
    EXPECT_THAT(seenBundles(app), ElementsAre("2", "3"));
    EXPECT_THAT(rings(), ElementsAre(true, false, false, true, true));
    app.back();
    app.screenshot("home-stories-seen");

    app.restart();
    EXPECT_THAT(rings(), ElementsAre(true, false, false, true, true)) << "the server has them as seen";
}

// A case holds the action, the item, the place and whether the dish window opens. Only action 3
// with item 102 at place 101 opens it. Text must be a number as a whole, so "102; drop" is not
// read as 102.
TEST(HomeScreen, AStoryButtonThatNamesNothingTheMenuHasOpensNothing)
{
    // What the server may put in a button: a dish, category or place that is not there, or no number at all; a number
    // written as text is read as the number.
    const std::tuple<int, QJsonValue, QJsonValue, bool> buttons[] = {
        {3, 102, 101, true},          {3, -1, 101, false},     {3, 2147483647, 101, false}, {3, 1e30, 101, false},
        {3, "102; drop", 101, false}, {3, 102, 999999, false}, {3, 102, "101", true},       {1, -7, 102, false},
        {1, 999999, 102, false},      {2, -1, 103, false},     {2, "abc", 103, false},      {9, 102, 101, false},
        {-1, 102, 101, false},
    };
    for (const auto& [action, item, place, opensDish] : buttons) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{action, item, place}).toJson(QJsonDocument::Compact).toStdString());
        App app({.brand = "cafe"});
        app.backEnd.edit("GetAllStories.php", [&](QJsonObject& home) {
            // The JSON getters return copies, so the changed story has to be put back into the
            // array and the array into the answer.
            QJsonArray stories = home["stories"].toArray();
            QJsonObject first = stories[0].toObject();
            first["buttonTypeAction"] = action;
            first["buttonActionItemID"] = item;
            first["org_id"] = place;
            stories[0] = first;
            home["stories"] = stories;
        });
        app.start();
        openThumbnail(app, "HomeScreen", 0);
        // The button may be missing or hidden for a target that cannot be used; the checks below
        // hold either way.
        if (Node* button = app.find("Попробовать"); button && button->isActive())
            app.tap(button);
        app.settle();
        EXPECT_EQ(app.sees("Состав"), opensDish) << "the dish window";
        EXPECT_TRUE(app.opener.opened.isEmpty());
        app.back();
        app.back();
        EXPECT_TRUE(app.showsScreen("HomeScreen") || app.showsScreen("MenuScreen")) << "the way back stays open";
    }
}

TEST(SlideOptions, SizesAndWeights)
{
    // The shown size does not grow in step with the design's: 4 becomes 9, 10 becomes 13, but 40
    // becomes only 30.
    for (const auto& [design, shown] : {std::pair{4, 9}, {10, 13}, {14, 16}, {17, 20}, {21, 24}, {40, 30}})
        EXPECT_EQ((StorieTextInfo{.fontSize = design}).labelSize(), shown) << design;
    using enum StorieTextInfo::FontType;
    // Bold begins right above 500. A weight of 50 is Regular although 300 is Light, so a low
    // number alone does not make a text light.
    for (const auto& [weight, type] : {std::pair{50, Regular}, {300, Light}, {500, Regular}, {501, Bold}})
        EXPECT_EQ((StorieTextInfo{.fontWeight = weight}).GetFontType(), type) << weight;
}

TEST(Stories, ASlideWhoseMediaFailsSaysSoAndRunsOutLikeAnyOther)
{
    struct Case {
        const char* what;
        int slide;
        // Gets the path of the slide's media. The last case leaves the file alone, since there the
        // player itself reports the failure.
        std::function<void(App&, const QString&)> spoil;
    };
    const Case cases[]{
        {"a picture whose answer fails", 0, [](App& app, const QString& path) { app.backEnd.fail(path); }},
        {"a picture whose answer is dropped", 0, [](App& app, const QString& path) { app.backEnd.drop(path); }},
        {"a picture that is not one", 0,
         [](App& app, const QString& path) { app.backEnd.replace(path, "<html>Not found</html>"); }},
        {"a video whose file fails", 1, [](App& app, const QString& path) { app.backEnd.fail(path); }},
        {"a video that does not play", 1, [](App&, const QString&) {}},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        App app;
        app.start();
        const StoryBundle bundle = app.node("MenuScreen")->componentInChildren<StoriesStrip>()->bundles().value(0);
        ASSERT_GE(bundle.stories.size(), 2);
        // Dropping the first character turns the URL's "/a/b" into "a/b", the form in which the
        // back end names its paths. This must happen before the thumbnail is opened and the media
        // is asked for.
        spoilt.spoil(app, QUrl(bundle.stories[spoilt.slide].picture).path().mid(1));
        openThumbnail(app, "MenuScreen", 0);
        StorieWindow& page = currentPage(app);
        if (spoilt.slide > 0)
            app.tapAt(rightHalf);
        ASSERT_EQ(page.currentStorie, spoilt.slide);
        // No player may be playing when the video's file has failed, hence the null check.
        if (FakeVideoPlayer* player = app.videoPlayers.playing(); player && spoilt.slide > 0)
            emit player->failed("no decoder");
        app.settle();
        EXPECT_TRUE(page.hasFailed);
        EXPECT_TRUE(app.shows("Эта часть истории не загрузилась"));
        EXPECT_FALSE(app.shows("Spinner"));
        app.screenshot("story-slide-failed");
        // Just past the slide's own time: a failed slide neither stops the timer nor ends early.
        app.wait(page.slideTime + 0.1);
        // On to the next slide, or after the last one to the next bundle.
        EXPECT_TRUE(page.currentStorie > spoilt.slide || seenBundles(app).size() > 1) << "the slide runs out";
    }
}
