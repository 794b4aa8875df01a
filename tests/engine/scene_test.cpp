/*
 * Drives a scene of nodes through loading, showing, hiding and destroying, and checks what their
 * components see. The tests load QML text on a Stage, step frames or let time pass, then compare.
 * Probe writes its hooks into the list that SceneTest owns, and taken() empties that list, so a
 * check sees just the calls made since the one before. The tests of screens on demand look nodes
 * up with madeNode(), since the stage's own look-up would make the screen whose absence they
 * check.
 */
#include "engine/animation/animator.h"
#include "engine/scene/on_demand.h"
#include "engine/time/worker.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/tab_bar.h"
#include "support/stage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down its hooks.
struct Probe : Component {
    // No QML engine builds a probe, so the constructor calls componentComplete() itself. The list
    // is kept by reference and must outlive the probe.
    Probe(QString name, QStringList& calls, Node* node) : Component(node), name(std::move(name)), calls(calls)
    {
        componentComplete();
    }
    void onCreated() override { calls << name + " created"; }
    void onShown() override { calls << name + " shown"; }
    void onFirstFrame() override { calls << name + " first frame"; }
    void onFocus(bool) override { calls << name + " focus"; }
    void onHidden() override { calls << name + " hidden"; }
    void onDestroyed() override { calls << name + " destroyed"; }
    void onFixedStep() override { ++fixedSteps; }

    // Ticks once at the start and then every 0.1 seconds, and hides its node on tick hideAt. The
    // loop has no end of its own: after hiding, it goes on to the wait and relies on being stopped
    // there.
    Routine count(int hideAt)
    {
        for (;;) {
            if (++ticks == hideAt)
                node()->hide();
            co_await waitSeconds(0.1);
        }
    }

    QString name;
    QStringList& calls;
    int ticks = 0;
    int fixedSteps = 0;
};

struct SceneTest : testing::Test {
    // Declared before the stage and so destroyed after it, which lets a probe that goes down with
    // the stage still write here.
    QStringList calls;
    Stage stage;
    QStringList taken() { return std::exchange(calls, {}); }
};

} // namespace

TEST_F(SceneTest, HooksRunInTreeOrderAndOnlyOnShownNodes)
{
    Node* outer = stage.load("Node { active: false; Item { Node { name: 'inner' } } }");
    // The inner probe is made first, so an order of outer before inner can't come from the order
    // of making. The plain Item between the two nodes must not stop the hooks from reaching the
    // inner one.
    new Probe("inner", calls, stage.node("inner"));
    new Probe("outer", calls, outer);
    stage.frames();
    EXPECT_THAT(taken(), IsEmpty());

    outer->show();
    // The whole tree is created before any of it is shown, and a parent comes before its child in
    // both rounds.
    EXPECT_THAT(taken(), ElementsAre("outer created", "inner created", "outer shown", "inner shown"));
    stage.frames(2);
    // Two frames pass but two probes write one line each: the first frame is told once, not on
    // every frame.
    EXPECT_EQ(taken().size(), 2);

    const QPointer<Node> inner = stage.node("inner");
    // The hooks of destroy() run at once, and the name is no longer found, while the object itself
    // lives until the next frame. The QPointer shows the difference.
    inner->destroy();
    scene().setFocus(false);
    EXPECT_THAT(taken(), ElementsAre("inner hidden", "inner destroyed", "outer focus"));
    EXPECT_FALSE(stage.node("inner"));
    EXPECT_TRUE(inner) << "it is freed only after the frame";
    stage.frames();
    EXPECT_FALSE(inner);
}

TEST_F(SceneTest, AnIncubatedTemplateIsMadeHiddenAndComesToLifeOnlyWhenFinished)
{
    QQmlComponent sceneTemplate(&scene().qml());
    sceneTemplate.setData("import QtQuick; import Tiffin.Engine; Node { name: 'made'; Node { name: 'inner' } }",
                          QUrl("qrc:/incubated.qml"));
    scene().incubate(&sceneTemplate, scene().canvas());
    stage.frames(3);
    Node* inner = stage.node("inner");
    ASSERT_TRUE(inner);
    EXPECT_FALSE(stage.node("made")->isVisible());
    // Added while the template is still held back, so the probe would record any hook that ran too
    // early.
    new Probe("inner", calls, inner);
    stage.frames(2);
    EXPECT_THAT(taken(), IsEmpty()) << "nothing of it runs while it is being made";

    Node* made = scene().finishIncubating();
    ASSERT_EQ(made, stage.node("made"));
    EXPECT_TRUE(made->isVisible());
    EXPECT_THAT(taken(), ElementsAre("inner created", "inner shown"));
    EXPECT_FALSE(scene().finishIncubating()) << "it is handed over once";
}

TEST_F(SceneTest, RoutinesStopWithTheirNodeWhileTimersGoOn)
{
    Node* node = stage.load("Node {}");
    auto* probe = new Probe("probe", calls, node);
    stage.wait(1);
    // One second holds 50 fixed steps of 0.02 seconds, give or take one at the edges.
    EXPECT_NEAR(probe->fixedSteps, 50, 1);

    bool fired = false;
    probe->after(2, [&] { fired = true; });
    // The routine runs up to its first wait inside startRoutine(), so one tick is there before any
    // time passes. The third comes after 0.2 seconds and hides the node.
    const Task routine = probe->startRoutine(probe->count(3));
    EXPECT_EQ(probe->ticks, 1);
    stage.wait(1);
    // Showing the node again does not wake the routine: half a second later the count is still 3.
    node->show();
    stage.wait(0.5);
    EXPECT_EQ(probe->ticks, 3);
    EXPECT_FALSE(routine.isRunning());

    // The timer of 2 seconds has run for 1.5 here, so it comes due while the node is hidden.
    // Hiding stops routines but not timers.
    node->hide();
    stage.wait(1);
    EXPECT_TRUE(fired);

    // Due well within the last wait, so a timer that outlived its destroyed node would fail the
    // test.
    probe->after(0.1, [] { FAIL() << "its owner is gone"; });
    node->destroy();
    stage.wait(1);
}

TEST_F(SceneTest, OnlyTheNewestJobOfALivingWorkerIsApplied)
{
    QList<int> applied;
    const auto apply = [&](int value) { applied << value; };
    Worker worker;
    worker.run([] { return 1; }, apply);
    worker.run([] { return 2; }, apply);
    // This worker is a temporary that dies at the end of the statement, so its result 3 has nobody
    // left to apply it. Of the other worker's two jobs, the later one replaces the earlier.
    std::make_unique<Worker>()->run([] { return 3; }, apply);
    stage.settle();
    EXPECT_THAT(applied, ElementsAre(2));
}

TEST_F(SceneTest, LayoutRectangleFollowsItsParentAndKeepsBindings)
{
    Node* parent = stage.load(R"(Node { width: 200; height: 100
        Node { name: "stretched"; anchorMin: "0,0"; anchorMax: "1,0"; pivot: "0.5,0"; anchoredPosition: "0,10"
               sizeDelta: "-20,30" }
        Node { name: "plain"; x: 5; y: 7; width: parent.width; height: 20 } })");
    Node* stretched = stage.node("stretched");
    Node* plain = stage.node("plain");
    const auto geometry = [](Node* node) { return QRectF(node->position(), node->size()); };
    // Anchored values count upwards. The width is 200 - 20 = 180, centred on x 100, so the left is
    // 10. The lower edge lies 10 above the parent's, at 90, and the height of 30 puts the top at
    // 60.
    EXPECT_EQ(geometry(stretched), QRectF(10, 60, 180, 30));
    EXPECT_EQ(plain->anchoredPosition(), QPointF(5, -7));

    plain->setAnchoredY(-40);
    // The width delta is handed back unchanged, which must leave the binding to parent.width
    // alone: the width is 300 once the parent grows.
    plain->setSizeDelta({plain->sizeDelta().x(), 25});
    parent->setSize({300, 200});
    EXPECT_EQ(geometry(stretched), QRectF(10, 160, 280, 30));
    EXPECT_EQ(geometry(plain), QRectF(5, 40, 300, 25));
    // The canvas rectangle is measured from the bottom of a canvas 812 high. The node's lower edge
    // is 40 + 25 = 65 below the top.
    EXPECT_EQ(plain->canvasRect(), QRectF(5, 812 - 65, 300, 25));

    // The pivot, in the middle of the lower edge, goes 150 right and 100 down from the parent's top left.
    stretched->setLocalPosition({150, -100, 2});
    EXPECT_EQ(geometry(stretched), QRectF(10, 70, 280, 30));
    EXPECT_EQ(stretched->z(), 2);
}

TEST_F(SceneTest, SiblingIndexesCountOnlyNodes)
{
    Node* parent = stage.load("Node { Item {} Node { name: 'a' } Item {} Node { name: 'b' } Node { name: 'c' } }");
    // The order becomes a, c, b. The plain Items take no index, so b is at 2 and index 3 is past
    // the end, which gives null.
    stage.node("c")->setSiblingIndex(1);
    EXPECT_EQ(stage.node("b")->siblingIndex(), 2);
    EXPECT_EQ(parent->childNode(1), stage.node("c"));
    EXPECT_EQ(parent->childNode(3), nullptr);
}

TEST_F(SceneTest, AnimatorFollowsTheClockAndACutClipDoesNotFinish)
{
    Node* node = stage.load(R"(Node { id: root; property int ends
        Animator {
            Clip { trigger: "Close"; onFinished: root.ends++
                SequentialAnimation {
                    PauseAnimation { duration: 500 }
                    NumberAnimation { target: root; property: "x"; from: 0; to: 100; duration: 1000 } } }
            Clip { flag: "Far"; NumberAnimation { target: root; property: "y"; to: 50; duration: 100 } } } })");
    auto* animator = node->component<Animator>();
    animator->SetTrigger("Close");
    // After the pause of 0.5 seconds, half of the one-second move is done, so x is near 50. The
    // next wait brings the total to 1.6 seconds, past the clip's 1.5.
    stage.wait(1);
    EXPECT_NEAR(node->x(), 50, 4);
    EXPECT_EQ(animator->currentClip(), "Close");
    stage.wait(0.6);
    EXPECT_EQ(node->property("ends"), 1);

    animator->SetTrigger("Close");
    // Hiding cuts the second run short. The flag set meanwhile takes effect once the node is
    // shown, and the 2 seconds that follow would have been enough for the cut clip to finish and
    // count again.
    node->hide();
    animator->SetBool("Far", true);
    node->show();
    stage.wait(2);
    EXPECT_EQ(node->property("ends"), 1);
    EXPECT_EQ(node->y(), 50);
}

namespace {
/// The node of that name if it has been made; unlike the stage's look-up, this makes nothing.
Node* madeNode(const QString& name)
{
    return scene().canvas()->findChild<Node*>(name);
}
} // namespace

TEST_F(SceneTest, AScreenOnDemandIsMadeInItsPlaceAtTheFirstUseOfAReferenceAndKept)
{
    // With no window open, Back shows the back stack's message, here a screen on demand.
    stage.load(R"(Node {
        PressBackManager { fastMessage: message }
        Node { name: "before" }
        OnDemand { id: message; Node { name: "message"; active: false } }
        Node { name: "after" } })");
    stage.frames(2);
    EXPECT_FALSE(madeNode("message")) << "nothing has used it";

    stage.back();
    Node* message = madeNode("message");
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->isShown());
    EXPECT_EQ(message->siblingIndex(), madeNode("before")->siblingIndex() + 1);
    EXPECT_EQ(madeNode("after")->siblingIndex(), message->siblingIndex() + 1);

    message->hide();
    // A mark on this very object: a screen made anew at the second Back would not carry it.
    message->setProperty("kept", true);
    stage.back();
    EXPECT_EQ(scene().canvas()->findChildren<Node*>("message"), QList{message});
    EXPECT_TRUE(message->isShown());
    EXPECT_TRUE(message->property("kept").toBool());
}

TEST_F(SceneTest, ALookUpMakesOnlyTheScreenThatHoldsWhatItLooksFor)
{
    stage.load(R"(Node {
        OnDemand { Node { name: "other" } }
        OnDemand { Node { name: "held"; PressBackManager { fastMessage: toast } Node { id: toast } } } })");
    EXPECT_FALSE(findInScene<LowerPanelScript>());
    EXPECT_FALSE(madeNode("held"));
    EXPECT_FALSE(madeNode("other")) << "a look-up that finds nothing makes nothing";

    // The search makes the screen that holds the manager and leaves the other unmade. A second
    // call finds the same object.
    PressBackManager* found = PressBackManager::instance();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->node(), madeNode("held"));
    EXPECT_EQ(PressBackManager::instance(), found);
    EXPECT_FALSE(madeNode("other"));
}

TEST_F(SceneTest, WiresToScreensOnDemandAreCheckedAtLoadWithoutMakingThem)
{
    {
        // A wire to a screen that makes no Node is a warning and the load goes through, unlike the
        // missing wire below, which fails it. The inner block ends this expectation before the
        // next one begins.
        const Stage::ExpectedWarnings expected("which makes no Node");
        ASSERT_TRUE(stage.load("Node { PressBackManager { fastMessage: plain } OnDemand { id: plain; Item {} } }"));
        EXPECT_TRUE(Stage::log().join('\n').contains("fastMessage of PressBackManager is wired to The screen plain"));
        EXPECT_FALSE(scene().canvas()->findChild<OnDemand*>()->ifMade());
    }
    const Stage::ExpectedWarnings expected("Required property");
    EXPECT_FALSE(stage.load("Node { PressBackManager {} }")) << "a missed wire still stops the load";
}

TEST_F(SceneTest, AScreenWantedSoonIsMadeOverFramesOnceAskedForAndOnceWhenUsedMeanwhile)
{
    stage.load(R"(Node {
        PressBackManager { fastMessage: soon }
        OnDemand { id: soon; whenIdle: true; Node { name: "soon"; active: false; Repeater { model: 50; Node {} } } }
        OnDemand { Node { name: "unwanted" } } })");
    stage.frames(5);
    EXPECT_FALSE(madeNode("soon")) << "it waits until the app has shown what it shows first";

    scene().startIdleMaking();
    stage.wait(0.5);
    stage.frames(1);
    // Back needs the screen at once, whether or not its making over frames is done. The frames
    // after it give any second copy time to appear.
    stage.back();
    ASSERT_TRUE(madeNode("soon"));
    EXPECT_TRUE(madeNode("soon")->isShown());
    stage.frames(30);
    EXPECT_EQ(scene().canvas()->findChildren<Node*>("soon").size(), 1) << "what was begun is finished, not made again";
    EXPECT_FALSE(madeNode("unwanted"));
}
