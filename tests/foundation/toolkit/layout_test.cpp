/*
 * Pins down how the toolkit arranges children: stacks in every direction, their size limits and
 * layout on demand, the helpers that change a stack, and the pool that reuses rows. Each test
 * loads a scene, lets frames pass so that the layout can run, and compares positions and sizes
 * with sums worked out by hand from paddings, spacing and child sizes.
 */
#include "foundation/toolkit/layout/layout_helpers.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/toolkit_stage.h"

using namespace testing;

using Stacking = ToolkitStage;

TEST_F(Stacking, EachModePlacesTheChildrenAndLeavesThemAloneAcrossItsAxis)
{
    // From the top, the first child stands at the padding, 10, and the second at 10 + 40 + 5 = 55;
    // with 60 and the bottom padding the total is 135. Centred, the 105 of content starts at (300
    // - 105) / 2 plus half the paddings' difference, 97.5 - 5 = 92.5. From the bottom and the
    // right the order turns round: the first child is the outermost, at 300 - 20 - 40 = 240, and
    // the second stands before it at 175.
    const struct {
        QByteArray mode;
        QPointF first;
        QPointF second;
        double total;
    } cases[] = {
        {"VerticalTop", {3, 10}, {0, 55}, 135},
        {"VerticalCenter", {3, 92.5}, {0, 137.5}, 217.5},
        {"VerticalBottom", {3, 240}, {0, 175}, 135},
        {"HorizontalLeft", {4, 2}, {39, 0}, 97},
        {"HorizontalCenter", {55.5, 2}, {90.5, 0}, 148.5},
        {"HorizontalRight", {162, 2}, {107, 0}, 97},
    };
    for (const auto& [mode, first, second, total] : cases) {
        SCOPED_TRACE(mode.toStdString());
        // The two children of 99 units are there to be ignored, one for being inactive and the
        // other for its tag. Either would shift the sums visibly.
        Node* stack = load(R"(Stack {
            width: 200; height: 300; layout.isResizeSelf: false
            spacing: 5; topPad: 10; bottomPad: 20; leftPad: 4; rightPad: 8
            Node { x: 3; y: 2; width: 30; height: 40 }
            Node { width: 50; height: 60 }
            Node { height: 99; width: 99; active: false }
            Node { height: 99; width: 99; tag: "NotInLayout" }
            typeLayout: AutoSizeLayout.)" +
                           mode + "}");
        frames(2);
        EXPECT_EQ(stack->childNode(0)->position(), first);
        EXPECT_EQ(stack->childNode(1)->position(), second);
        EXPECT_EQ(stack->component<AutoSizeLayout>()->sizeTotal, total);
    }
}

TEST_F(Stacking, FollowsItsChildrenWithinItsLimitsAndThenRests)
{
    // The pinned child keeps its own y of 77, but its height still counts: the last one stands at
    // 10 + 40 + 5 = 55, and the stack ends at 55 + 60 + 20 = 135.
    Node* stack = load(R"(Stack {
        name: "Stack"; width: 200; spacing: 5; topPad: 10; bottomPad: 20
        layout.isHaveMaxSizeY: true; layout.maxSize: Qt.point(0, 150)
        Node { name: "Pinned"; y: 77; height: 40; LayoutElement {} }
        Node { name: "Last"; width: parent.width; height: 60 }
    })");
    EXPECT_EQ(node("Pinned")->y(), 77);
    EXPECT_EQ(node("Last")->y(), 55);
    EXPECT_EQ(stack->height(), 135);

    node("Last")->setLocalScale({1, 2});
    frames();
    // The doubled scale makes 120 of the last child's 60. The total grows to 195, while the
    // stack's own height stops at its limit of 150.
    EXPECT_EQ(part<AutoSizeLayout>("Stack").sizeTotal, 195);
    EXPECT_EQ(stack->height(), 150);
    EXPECT_TRUE(drawsNothing());

    stack->destroyChildNodes();
    frames();
    // Without children the two paddings remain, 10 + 20, and no spacing.
    EXPECT_EQ(stack->height(), 30);
}

TEST_F(Stacking, OnDemandLaysOutInnerStacksFirstAndRepeatsForAWhile)
{
    Node* outer = load(R"(Node { name: "Outer"; AutoSizeLayout { topPad: 1 }
        Node { AutoSizeLayout { topPad: 2 } Node { name: "Leaf"; height: 10 } } })");
    part<AutoSizeLayout>("Outer").UpdateLayout(true, true);
    // 1 + 2 + 10. The inner stack has to be done first, or the outer one would add up a height not
    // yet set.
    EXPECT_EQ(outer->height(), 13);

    node("Leaf")->setHeight(20);
    frames(5);
    // The call's repeats still pick up a change made just after it, 1 + 2 + 20. Five frames later
    // they are over, so the change to 30 goes unnoticed.
    EXPECT_EQ(outer->height(), 23);
    node("Leaf")->setHeight(30);
    frames(5);
    EXPECT_EQ(outer->height(), 23);
}

TEST_F(Stacking, RatioAndHighlightChangeTheStack)
{
    Node* stack = load(R"(Stack { id: stack; name: "Stack"; layout.isResizeSelf: false
        SetSizeByRatio { ratio: 0.5; sizeLayout: stack.layout; contentRect: stack }
        Label { id: text; name: "Text"; width: 300; height: 43 }
        Node { name: "Highlight"; tag: "NotInLayout"; ActiveBackground { _parentFitter: stack.layout; _contentText: text } }
    })");
    frames();
    EXPECT_EQ(stack->height(), 50);
    EXPECT_EQ(node("Text")->width(), 293);

    // The highlight is tagged out of the layout, so it takes no place of its own, yet hiding it
    // lowers the stack from 50 to 31.5.
    node("Highlight")->hide();
    frames();
    EXPECT_EQ(stack->height(), 31.5);
}

TEST_F(Stacking, MakesRoomForChildrenThatComeGrowAndGo)
{
    Node* stack = load(R"(Stack { id: stack; name: "Stack"
        AddAnmDelete { container: stack; childTemplate: Label {
            id: row; height: 10; ShrinkAndExpand { targetSize: Qt.point(0, 50); targetText: row } } }
    })");
    part<AddAnmDelete>("Stack").Add();
    part<ShrinkAndExpand>("Stack").SwitchState();
    // Two seconds let the row finish growing towards 50 before the stack is measured.
    wait(2);
    EXPECT_EQ(stack->height(), 70);
    EXPECT_TRUE(shows("Click to shrink"));

    part<AddAnmDelete>("Stack").Remove();
    frames();
    EXPECT_EQ(stack->height(), 10);
}

using PooledRows = ToolkitStage;

TEST_F(PooledRows, AreReusedAndTheSurplusIsHidden)
{
    Node* list = load("Node { height: column.height; Column { id: column; RowPool { Label { height: 20 } } } }");
    auto* pool = list->findChild<RowPool*>();
    const auto show = [&](const QStringList& entries) {
        pool->fill<Label>(entries, [](Label& row, const QString& entry) { row.setText(entry); });
        frames();
    };

    show({"a", "b", "c"});
    // These three labels are compared with the pool's rows at the end, which shows that shrinking
    // to one entry threw none away.
    const QList<Label*> made = pool->rows<Label>();
    show({"d"});
    EXPECT_THAT(texts(), ElementsAre("d"));
    EXPECT_EQ(list->height(), 20);
    // The second label still exists but is hidden, so the pool doesn't hand it out; an index below
    // zero gives null as well.
    EXPECT_EQ(pool->at<Label>(1), nullptr);
    EXPECT_EQ(pool->at<Label>(-1), nullptr);

    show({"e", "f"});
    // A hidden label is taken up again here instead of a fourth being made.
    pool->add<Label>()->setText("g");
    EXPECT_THAT(texts(), ElementsAre("e", "f", "g"));
    EXPECT_EQ(pool->rows<Label>(), made);
}
