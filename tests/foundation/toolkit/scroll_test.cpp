/*
 * Drives scroll views and a pager with simulated fingers and a mouse wheel, then checks where they
 * come to rest. Scrolling builds one scene for its tests, a long list with a strip nested in it,
 * and tests change its members directly before they drag. A vertical position grows as the list
 * scrolls down, while a horizontal one turns negative. Positions are read after a wait where a
 * coast or spring has to finish first.
 */
#include "foundation/toolkit/pager/swipe_script.h"
#include "foundation/toolkit/toolkit_stage.h"

#include <QSignalSpy>

using namespace testing;

namespace {

class Scrolling : public ToolkitStage {
protected:
    /// A list 600 high with a sideways strip at its top and one long button below.
    void SetUp() override
    {
        // The content is 100 + 4900 = 5000 high in a view of 600, so the list can scroll from 0 to
        // 4400. The button renames itself when clicked, which is how a test sees that a tap got
        // through.
        load(R"(ScrollView {
            name: "List"; width: 375; height: 600
            Column {
                ScrollView { name: "Strip"; horizontal: true; width: 375; height: 100; Item { width: 1000; height: 100 } }
                Button { name: "Rows"; width: 375; height: 4900; onClicked: name = "Tapped" }
            }
        })");
        frames(2);
    }

    ScrollAdvanced& list() { return part<ScrollAdvanced>("List"); }
    ScrollAdvanced& strip() { return part<ScrollAdvanced>("Strip"); }
    double y() { return list().position().y(); }

    /// How far the list coasts after a fling at 1200 units a second.
    double coastAt(int framesPerSecond)
    {
        frameTime = 1.0 / framesPerSecond;
        list().SetPosition(0, 0);
        // A fifth of a second's worth of frames for 240 units gives 1200 a second at any rate: 24
        // frames at 120, 12 at 60. The rates used divide by 5 without remainder, which keeps the
        // speed equal.
        fling({100, 500}, {100, 260}, framesPerSecond / 5);
        wait(4);
        // Takes off the finger's own 240 units so that the coasting is left.
        return y() - 240;
    }
};

} // namespace

TEST_F(Scrolling, FlingCoastsAlikeAtEveryFrameRateAndComesToRest)
{
    QSignalSpy stops(&list(), &ScrollAdvanced::onStopMovement);
    // 1200 × 0.01 / 0.8 = 15 units a frame, fading by 3 / 120 in each: 600 units, less the drag's first step.
    for (const int rate : {120, 60, 90, 145})
        EXPECT_NEAR(coastAt(rate), 585, 12) << rate;
    // One stop for each of the four flings; the jump back to 0 before each must not add another.
    EXPECT_EQ(stops.count(), 4);
    EXPECT_TRUE(drawsNothing());
}

TEST_F(Scrolling, EdgeGivesWaySlowlyAndSpringsBack)
{
    frameTime = 1.0 / 120;
    press({100, 150});
    // The first 10 units go into starting the drag, so the target is at -10 and not -20 after the
    // next move.
    moveTo({100, 160});
    moveTo({100, 170});
    EXPECT_DOUBLE_EQ(list().targetPos.y(), -10);
    moveTo({100, 200});
    // Past the edge the finger's next 30 units move the target by just 0.8.
    EXPECT_DOUBLE_EQ(list().targetPos.y(), -10.8);
    for (int finger = 201; finger < 800; ++finger)
        moveTo({100, double(finger)});
    // However far the finger goes, the overshoot stays within 50 units; here it has pulled about
    // 600 beyond the edge.
    EXPECT_THAT(y(), AllOf(Ge(-50), Lt(-49)));
    release();
    wait(1.5);
    EXPECT_EQ(y(), 0);

    list().SetPosition(0, 4200);
    fling({100, 500}, {100, 380});
    double furthest = 0;
    // Looks at the position before each new frame, because the overshoot at the bottom is brief
    // and gone once the list rests at 4400.
    for (int frame = 0; frame < 300; ++frame, frames())
        furthest = std::max(furthest, y());
    EXPECT_THAT(furthest, AllOf(Gt(4400), Le(4450)));
    EXPECT_EQ(y(), 4400);
}

TEST_F(Scrolling, ClampedStopsAtTheEdgeAndUnrestrictedHasNone)
{
    list().movementType = ScrollAdvanced::Clamped;
    list().SetPosition(0, 300);
    fling({100, 200}, {100, 400});
    // Checked frame by frame, as a spring back to 0 would pass a check made at the end alone.
    for (int frame = 0; frame < 60; ++frame, frames())
        ASSERT_GE(y(), 0);
    EXPECT_EQ(y(), 0);

    list().movementType = ScrollAdvanced::Unrestricted;
    fling({100, 200}, {100, 400});
    wait(1);
    EXPECT_LT(y(), -500);
}

TEST_F(Scrolling, TapStopsCoastingAndOpensNothing)
{
    fling({100, 500}, {100, 300});
    // Leaves the list still coasting when the tap lands. That tap is used up by stopping it, and
    // the same tap on the resting list clicks the button.
    frames(5);
    const double caught = y();
    tapAt({100, 300});
    EXPECT_EQ(y(), caught);
    EXPECT_FALSE(shows("Tapped"));

    tapAt({100, 300});
    EXPECT_TRUE(shows("Tapped"));
}

TEST_F(Scrolling, NestedStripKeepsSidewaysDragsAndPassesOnTheRest)
{
    drag({300, 50}, {60, 60});
    // Of the 240 units dragged, 220 arrive, since the first step of 20 goes into starting the
    // drag.
    EXPECT_NEAR(strip().position().x(), -220, 1);
    EXPECT_EQ(y(), 0);

    const QPointF before = strip().position();
    QSignalSpy starts(&strip(), &ScrollAdvanced::onStartDrag);
    QSignalSpy ends(&strip(), &ScrollAdvanced::onStopScrolling);
    // Equal travel both ways counts as vertical, so the list moves by 96 - 8 = 88. The strip
    // reports an end of scrolling without ever having reported a start.
    drag({300, 96}, {204, 0}); // a tie
    EXPECT_NEAR(y(), 88, 1);
    EXPECT_EQ(strip().position(), before);
    EXPECT_EQ(starts.count(), 0);
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(Scrolling, BlockedDragMovesNothingAndOnlyBlocksOnce)
{
    list().isCanStartDrag = false;
    drag({100, 500}, {100, 260});
    EXPECT_EQ(y(), 0);
    // The flag isn't set back here: the blocked drag has used it up, and this one scrolls as
    // usual.
    drag({100, 500}, {100, 260});
    EXPECT_NEAR(y(), 220, 1);
}

TEST_F(Scrolling, ShrinkingContentComesBackIntoViewAndShortContentNeverCoasts)
{
    list().SetPosition(0, 4000);
    // The content is now 100 + 900 = 1000 high, which moves the lower limit from 4400 to 400 and
    // leaves the list far beyond it.
    node("Rows")->setHeight(900);
    wait(1.5);
    EXPECT_EQ(y(), 400);

    // With 400 of content in a view of 600 there is nowhere to scroll, so a fling must leave no
    // speed behind and the list returns to 0.
    node("Rows")->setHeight(300);
    wait(1.5);
    fling({100, 350}, {100, 150});
    EXPECT_TRUE(list().inertiaVector.isNull());
    wait(1.5);
    EXPECT_EQ(y(), 0);
}

TEST_F(Scrolling, MouseWheelScrollsTheListEvenOverItsStripAndStopsAtTheEdge)
{
    // Two notches move the list by 120, 60 each, although the pointer is over the strip. Five
    // notches back would lead to -180 but end at 0.
    turnWheel({100, 50}, -2);
    settle();
    EXPECT_EQ(y(), 120);
    EXPECT_EQ(strip().position().x(), 0);
    turnWheel({100, 300}, 5);
    settle();
    EXPECT_EQ(y(), 0);
}

TEST_F(Scrolling, MirrorHandsItsDragsToItsTargetAndCopiesItsPosition)
{
    load(R"(ScrollView { name: "Mirror"; y: 600; width: 375; height: 200; Node { name: "Copy" } })");
    auto& mirror = part<ScrollAdvanced>("Mirror");
    mirror.isClonedObj = true;
    mirror.isParentScroll = false;
    mirror.parentScroll = mirror.targetScroll = &list();
    mirror.clonedRect = node("Copy");
    mirror.SetPosition(0, 7);

    // Starts inside the mirror, which covers 600 to 800, and moves the list instead. The copy
    // keeps the 7 it got from SetPosition.
    drag({100, 750}, {100, 510});
    EXPECT_NEAR(y(), 220, 1);
    EXPECT_EQ(node("Copy")->anchoredPosition(), QPointF(0, 7));
}

using Paging = ToolkitStage;

TEST_F(Paging, SwipeMovesOnePageAndOnlySwipesAreReported)
{
    load(R"(Pager {
        name: "Pager"; width: 300; height: 200
        Node { Column { Label {} Label {} } }
    })");
    auto& pager = part<SwipeScript>("Pager");
    QList<int> reported;
    pager.ShowTexts({{"Lenina", "1 km"}, {"Mira", "1 km"}, {"Abaya", "1 km"}},
                    [&](int page) { reported.append(page); });
    const auto x = [&] { return pager.scrollScript->position().x(); };

    // A swipe back on the first page has nowhere to go, and it mustn't be reported either.
    drag({50, 100}, {250, 100});
    wait(1);
    EXPECT_EQ(x(), 0);
    // A sixth of the page's width is enough to turn it; each page lies 300 further to the left.
    drag({250, 100}, {200, 100});
    wait(1);
    EXPECT_EQ(x(), -300);
    EXPECT_TRUE(sees("Mira"));

    pager.SelectElement(2);
    wait(1);
    drag({250, 100}, {50, 100});
    wait(1);
    EXPECT_EQ(x(), -600);
    drag({50, 100}, {100, 100});
    wait(1);
    // The first 1 is the swipe from page 0, the second the swipe back from page 2. Neither
    // SelectElement nor the swipes against either end add a page.
    EXPECT_THAT(reported, ElementsAre(1, 1));
    EXPECT_TRUE(drawsNothing());

    pager.DestroyAll();
    EXPECT_EQ(x(), 0);
    EXPECT_THAT(texts(), IsEmpty());
}
