/*
 * Opens, drags and closes bottom sheets on a screen 812 high and checks the height at which they
 * settle. The fixture builds the screen with a button behind the sheet, records the closing
 * signals in order and pulls the sheet by its handle. Sheets with a middle stop, sheets as high as
 * their content and a docked sheet are each tried, along with closing by tap, by back and by
 * hiding the screen.
 */
#include "foundation/shell/back_stack.h"
#include "foundation/toolkit/sheet/expanding_panel_movement.h"
#include "foundation/toolkit/sheet/movement_panel.h"
#include "foundation/toolkit/toolkit_stage.h"

using namespace testing;

namespace {

class Sheets : public ToolkitStage {
protected:
    void make(const QByteArray& sheet)
    {
        load(R"(Node { name: "Screen"; anchors.fill: parent
            PressBackManager { fastMessage: Node { active: false } }
            Button { name: "Behind"; width: 375; height: 40; onClicked: name = "Tapped" })" +
             sheet + "}");
    }

    void open(const QByteArray& inside)
    {
        // Signals are connected before the sheet opens, so the list of events would also show one
        // sent while opening. Call this once a test, or each signal is recorded twice.
        make(R"(Sheet { name: "Sheet"; )" + inside + "}");
        connect(&ExpandingPanelMovement::closing, "closing");
        connect(&ExpandingPanelMovement::OnClosePanel, "animated");
        connect(&ExpandingPanelMovement::closed, "closed");
        sheet().Open();
        wait(1.2);
    }

    ExpandingPanelMovement& sheet() { return part<ExpandingPanelMovement>("Sheet"); }
    // Measured from the panel's top edge to the bottom of the screen, so it can exceed 812 once
    // tall content has scrolled up past the top.
    double shownHeight() { return 812 - node("SheetPanel")->mapToScene({}).y(); }

    /// Drags the handle up by that much, counted from where the drag is recognised.
    void pull(double up)
    {
        const QPointF handle(187, 812 - shownHeight() + 12);
        // A sideways move of 10 gets the drag recognised without using up any height, so the
        // distance that follows is exactly the one asked for.
        const QPointF caught = handle + QPointF(10, 0);
        press(handle);
        moveTo(caught);
        moveTo(caught - QPointF(0, up));
        // The finger rests before it lets go, so that distance and not speed decides where the
        // sheet goes.
        frames(12);
        release();
        wait(1.2);
    }

    QStringList events;

private:
    void connect(void (ExpandingPanelMovement::*signal)(), const QString& name)
    {
        QObject::connect(&sheet(), signal, [this, name] { events.append(name); });
    }
};

} // namespace

TEST_F(Sheets, DragsMoveOneStopAtATimeAndTheBodyFollows)
{
    open(R"(middlePos: 320; bottomOffset: 80
            ScrollView { name: "List"; anchors.fill: parent; Item { width: 375; height: 2000 } })");
    // Each pull starts from the stop the last one reached. Ten units either way fall back, 11 move
    // on, and even 600 down from the top goes no further than the middle.
    const std::pair<double, double> pullsAndStops[] = {{0, 320},  {10, 320},  {-10, 320}, {11, 767},
                                                       {30, 767}, {-10, 767}, {-600, 320}};
    for (const auto& [up, stop] : pullsAndStops) {
        pull(up);
        EXPECT_EQ(shownHeight(), stop) << up;
        // The body loses 24 at the top and the bottomOffset of 80: 216 high at the middle stop,
        // 663 at the upper one.
        EXPECT_EQ(node("List")->height(), stop - 24 - 80) << up;
    }
    EXPECT_TRUE(drawsNothing());

    // Starts on the list, not on the handle, so the list scrolls and the sheet stays put.
    drag({187, 700}, {187, 550});
    EXPECT_EQ(shownHeight(), 320);
    EXPECT_GT(part<ScrollAdvanced>("List").position().y(), 100);

    pull(-11);
    EXPECT_FALSE(showsScreen("Sheet"));
    EXPECT_THAT(events, ElementsAre("closing", "animated", "closed"));

    // Opened this way, a pull of 11 down closes the sheet from 767 without a halt at 320. The list
    // must also have lost its earlier scroll position.
    sheet().Open(SheetMovement::FullOpened, true);
    wait(1.2);
    EXPECT_EQ(shownHeight(), 767);
    EXPECT_EQ(part<ScrollAdvanced>("List").position().y(), 0);
    pull(-11);
    EXPECT_FALSE(showsScreen("Sheet"));
}

TEST_F(Sheets, IsAsHighAsItsContentAndClosesOnATapBesideIt)
{
    open(R"(Node { name: "Content"; width: 375; height: 200 })");
    // The content's 200 plus 24 at the top; there is no higher stop, so pulling up changes
    // nothing.
    EXPECT_EQ(shownHeight(), 224);
    pull(200);
    EXPECT_EQ(shownHeight(), 224);
    node("Content")->setHeight(300);
    wait(1.2);
    EXPECT_EQ(shownHeight(), 324);

    tapAt({187, 700});
    EXPECT_TRUE(sheet().isOpen());
    // This point lies on the button behind the sheet. The tap closes the sheet and must not reach
    // the button as well.
    tapAt({187, 20});
    wait(0.5);
    EXPECT_FALSE(showsScreen("Sheet"));
    EXPECT_FALSE(shows("Tapped"));
}

TEST_F(Sheets, TallContentScrollsOnAndAFlingBackStopsAtTheRestingPlace)
{
    open("Node { width: 375; height: 1500 }");
    EXPECT_EQ(shownHeight(), 767);
    fling({187, 700}, {187, 300});
    wait(3);
    // The whole sheet moves up until its end shows: 1500 + 24, well over the screen's height.
    EXPECT_EQ(shownHeight(), 1524);

    fling({187, 200}, {187, 500});
    // Watches each frame, since a fling that dipped below 767 and came back would go unnoticed at
    // the end.
    for (int frame = 0; frame < 120; ++frame, frames())
        ASSERT_GE(shownHeight(), 767);
    EXPECT_EQ(shownHeight(), 767);
    EXPECT_TRUE(drawsNothing());

    pull(-11);
    EXPECT_FALSE(showsScreen("Sheet"));
}

TEST_F(Sheets, BackClosesItEvenUnderTheFingerAndLeavesNoEntryBehind)
{
    open("Node { width: 375; height: 200 }");
    // Opening an open sheet must not add a second back entry; the count at the end would show it.
    sheet().Open();
    wait(1.2);
    press({187, 700});
    moveTo({187, 680});
    back();
    wait(0.5);
    EXPECT_FALSE(showsScreen("Sheet"));
    // The finger lifts after the sheet is gone, which must neither repeat a signal nor leave the
    // sheet scrolling.
    release();
    EXPECT_THAT(events, ElementsAre("closing", "animated", "closed"));
    EXPECT_FALSE(sheet().isScrolling);
    EXPECT_EQ(PressBackManager::entryCount(), 0);
}

TEST_F(Sheets, ReopenedWhileClosingStaysOpenAndHiddenWhileClosingEndsClosed)
{
    open("Node { width: 375; height: 200 }");
    sheet().Close();
    frames(5);
    sheet().Open();
    wait(1.2);
    EXPECT_EQ(shownHeight(), 224);
    // The interrupted close has announced itself but never finished, so the other two signals are
    // missing.
    EXPECT_THAT(events, ElementsAre("closing"));

    sheet().Close();
    // No frame runs between hiding and showing, so the close has to be completed at once and not
    // by its animation.
    node("Screen")->hide();
    node("Screen")->show();
    EXPECT_FALSE(showsScreen("Sheet"));
    EXPECT_THAT(events, ElementsAre("closing", "closing", "animated", "closed"));
}

TEST_F(Sheets, DockedSheetCannotBeDraggedAwayAndLeavesTheScreenInReach)
{
    make(R"(DockedSheet { name: "Docked"; middlePos: 60 })");
    auto& docked = part<MovementPanel>("Docked");
    docked.Open();
    wait(1.2);
    // The middle stop counts on top of the 200 that stay visible when closed: 200 + 60.
    EXPECT_EQ(shownHeight(), 260);
    tap("Behind");

    pull(-200);
    EXPECT_EQ(shownHeight(), 260);
    pull(11);
    EXPECT_EQ(shownHeight(), 767);
    pull(-11);
    EXPECT_EQ(docked.CurrentState(), SheetMovement::Middle);

    docked.Close();
    wait(1.2);
    // Once closed, the docked sheet can't be pulled open again by hand.
    pull(100);
    EXPECT_EQ(shownHeight(), 200);
}
