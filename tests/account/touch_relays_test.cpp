/*
 * Presses and drags over ButtonRelay and ScrollRelay, and checks what the scene makes of the
 * reports. These come later than the input that causes them, so the tests wait for a report or a
 * pointer state before going on.
 */
#include "account/web/touch_relays.h"
#include "engine/input/pointer_dispatcher.h"
#include "support/app.h"
#include "support/waiting.h"

#include <QSignalSpy>

namespace {

struct TouchRelays : testing::Test {
    /// The page answers in its own time, so each step waits for its report.
    void touch(const QString& report, const std::function<void()>& step)
    {
        // Made before the step runs, so it catches even an immediate report and none from earlier
        // steps.
        const QSignalSpy reports(scene().canvas()->findChild<WebView*>(), &WebView::intercepted);
        step();
        ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty() && reports.last()[0].toString().startsWith(report); }));
        app.settle();
    }

    App app;
};

} // namespace

TEST_F(TouchRelays, ButtonClicksOnlyWhenTheFingerIsLiftedInside)
{
    const Node* root = app.load(R"(Node { id: root; property int clicks
        Panel { id: face; name: "Face"; x: 100; y: 100; width: 100; height: 100 }
        ButtonRelay { name: "Close Page"; anchors.fill: face; image: face; onClicked: root.clicks++ } })");
    app.settle();
    // The face spans 100 to 200 both ways. Lifting at (150, 150) clicks; left, above and right of
    // it the count stays 1; (180, 180) is inside again and makes it 2.
    for (const auto& [end, clicks] :
         {std::pair{QPointF(150, 150), 1}, {{50, 150}, 1}, {{150, 50}, 1}, {{250, 150}, 1}, {{180, 180}, 2}}) {
        touch("press", [&] { app.press({150, 150}); });
        EXPECT_NE(app.node("Face")->component<Graphic>()->color(), Qt::white);
        touch("release", [&, end = end] {
            app.moveTo(end);
            app.release();
        });
        EXPECT_EQ(root->property("clicks"), clicks) << end.x() << ' ' << end.y();
    }
}

TEST_F(TouchRelays, ScrollRelayDragsTheSheetUnderItAndFollowsItsStop)
{
    Node* root = app.load(R"(Node { anchors.fill: parent
        VirtualCursor {}
        DockedSheet { id: sheet; middlePos: 20 }
        ScrollRelay { name: "Relay"; movementPanel: sheet.movement } })");
    VirtualCursor::instance()->StartMouse();
    app.settle();
    const Pointer& mouse = scene().pointer().virtualMouse();

    app.press({75, 762});
    // The drag starts only once the virtual mouse is down.
    ASSERT_TRUE(waitUntil([&] { return mouse.isDown(); }));
    for (const double y : {700, 620}) {
        app.moveTo({75, y});
        // The mouse's y runs the other way from the finger's: a finger at 700 puts it at 112, and
        // one at 620 at 192.
        ASSERT_TRUE(waitUntil([&] { return QLineF(mouse.position(), {75, 812 - y}).length() < 1; }));
        app.frames(5);
    }
    app.release();
    ASSERT_TRUE(waitUntil([&] { return !mouse.isDown(); }));
    // The finger went up by 142, from 762 to 620, and the sheet has to end fully open.
    EXPECT_EQ(root->componentInChildren<SheetMovement>()->CurrentState(), SheetMovement::FullOpened);
    EXPECT_EQ(app.node("Relay")->height(), 812);
}
