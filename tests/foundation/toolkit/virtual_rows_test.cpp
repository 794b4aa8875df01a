/*
 * Fills a list of up to 10,000 entries and checks that only a few rows are made, that they stand
 * one after another without gaps, and that the list's depth and scroll position agree with them.
 * Every test runs twice, down the screen and sideways, and the helpers along, start and depth hide
 * the direction. A row's name is its entry's number, and the number decides its size, so a row
 * filled with the wrong entry shows up as a wrong name or depth.
 */
#include "foundation/toolkit/rows/virtual_rows.h"
#include "foundation/toolkit/toolkit_stage.h"

using namespace testing;

namespace {

// Must equal the spacing written in both scenes below, since stacked() adds it between rows.
constexpr int spacing = 4;

/// A list on a screen 600 deep, whose rows are 60 deep, or 100 when they are tall: downwards, or side by side.
class LongRows : public ToolkitStage, public WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        const char* downwards = R"(ScrollView {
            id: view
            name: "List"; width: 375; height: 600
            LongList {
                name: "Rows"
                scroll: view.scroll
                spacing: 4
                Node {
                    id: row
                    property bool tall
                    width: parent.width
                    height: lines.height
                    Column { id: lines; Item { width: 10; height: 60 } Item { width: 10; height: 40; visible: row.tall } }
                }
            }
        })";
        const char* sideways = R"(ScrollView {
            id: view
            name: "List"; width: 600; height: 120; horizontal: true
            Row {
                LongList {
                    name: "Rows"
                    horizontal: true
                    scroll: view.scroll
                    spacing: 4
                    Node {
                        id: row
                        property bool tall
                        width: lines.width
                        height: 100
                        Row { id: lines; Item { width: 60; height: 10 } Item { width: 40; height: 10; visible: row.tall } }
                    }
                }
            }
        })";
        load(isSideways() ? sideways : downwards);
        frames(2);
    }

    static bool isSideways() { return GetParam(); }
    VirtualRows& list() { return part<VirtualRows>("Rows"); }
    ScrollAdvanced& scroll() { return part<ScrollAdvanced>("List"); }

    /// Along the list, whichever way it runs.
    static double along(QPointF point) { return isSideways() ? point.x() : point.y(); }
    static double start(const QQuickItem& item) { return along(item.position()); }
    static double depth(const QQuickItem& item) { return isSideways() ? item.width() : item.height(); }
    /// Scrolls the screen's start to that depth of the list.
    void scrollTo(double depth) { scroll().SetPosition(isSideways() ? QPointF(-depth, 0) : QPointF(0, depth)); }

    /// Every third entry is tall.
    void fill(int count, const QString& changedFirst = {})
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names.append(QString::number(i));
        // Only the first entry changes, so a second fill of the same count shows whether a row
        // takes its new content. The name must stay a number, as the size is worked out from it.
        if (!changedFirst.isEmpty())
            names[0] = changedFirst;
        list().fill<Node>(names, [](Node& row, const QString& name) {
            row.setObjectName(name);
            row.setProperty("tall", name.toInt() % 3 == 0);
        });
    }

    qsizetype rowsMade() { return list().node()->childNodes().size(); }

    /// The names of the rows that are filled, with a failure where one is not right after the one before.
    QStringList stacked()
    {
        // Entry 6 is tall and 100 deep, entry 7 is 60 deep, so 7 has to start 104 after 6 and 8
        // has to start 64 after 7. Calling this without using the result still checks the order
        // and the gaps.
        QStringList names;
        const Node* before = nullptr;
        for (const Node* row : list().rows<Node>()) {
            if (before) {
                EXPECT_EQ(start(*row), start(*before) + depth(*before) + spacing) << qPrintable(row->objectName());
                EXPECT_EQ(row->objectName().toInt(), before->objectName().toInt() + 1);
            }
            EXPECT_EQ(depth(*row), row->objectName().toInt() % 3 == 0 ? 100 : 60) << qPrintable(row->objectName());
            names.append(row->objectName());
            before = row;
        }
        return names;
    }

    /// How far from the screen's start the row of that name starts.
    double onScreen(const QString& name)
    {
        // NAN fails every comparison, so a row that isn't filled fails the test that asked for it
        // instead of passing as some position.
        const auto rows = list().rows<Node>();
        const auto found = std::ranges::find(rows, name, &Node::objectName);
        return found == rows.end() ? NAN : along((*found)->mapToItem(node("List"), {}));
    }
};

} // namespace

TEST_P(LongRows, MakeOnlyTheRowsNearTheScreenAndReuseThemToTheEnd)
{
    fill(10'000);
    EXPECT_EQ(list().count, 10'000);
    // Three rows take 100 + 60 + 60 and three gaps, 232 in all, so row 7 is the last to touch a
    // screen of 600. Row 9 starts at 696 and must be filled ahead of need.
    EXPECT_THAT(stacked(), AllOf(Contains("0"), Contains("9"), Not(Contains("40"))));
    EXPECT_LT(rowsMade(), 30);
    EXPECT_EQ(start(*list().rows<Node>().value(0)), 0);

    wait(2);
    const qsizetype made = rowsMade();
    EXPECT_LT(made, 40) << "rows are made ahead of a fling, not for the whole list";
    for (int jump = 1; jump <= 20; ++jump) {
        // The depth is read again for each jump, so the target follows the list's present depth.
        // The last jump puts the list's end at the screen's start, one screen too far, and the
        // list has to spring back.
        scrollTo(depth(*list().node()) * jump / 20);
        frames(3);
    }
    wait(1);
    EXPECT_EQ(rowsMade(), made);
    EXPECT_THAT(stacked(), Contains("9999"));
    const Node* last = list().rows<Node>().last();
    EXPECT_EQ(last->objectName(), "9999");
    EXPECT_EQ(start(*last) + depth(*last), depth(*list().node()));
    // 9999 divides by three, so the last row is 100 deep and its end must lie at 600, the screen's
    // far edge.
    EXPECT_NEAR(onScreen("9999") + 100, 600, 1) << "the list springs back to its end";
}

TEST_P(LongRows, KeepWhatIsOnScreenInPlaceWhileRowsAboveAreMeasured)
{
    fill(10'000);
    scrollTo(300'000);
    frames(1);
    // The row in the middle of the filled ones is taken because rows are filled on both sides of
    // the screen; the check below makes sure it is really in view.
    const QString watched = list().rows<Node>().value(list().rows<Node>().size() / 2)->objectName();
    const double before = onScreen(watched);
    ASSERT_THAT(before, AllOf(Ge(0), Lt(600)));
    // The rows ahead, above and below, are filled and measured over the next frames.
    wait(1);
    EXPECT_EQ(onScreen(watched), before);
    stacked();
}

TEST_P(LongRows, ShowTheNewEntryOfARowAndNothingWhenEmpty)
{
    fill(50);
    frames(2);
    // Entry 6 is tall like entry 0 before it, so the next row keeps its start at 100 + 4.
    fill(50, "6");
    EXPECT_EQ(list().rows<Node>().value(0)->objectName(), "6");
    EXPECT_EQ(depth(*list().rows<Node>().value(0)), 100);
    EXPECT_EQ(start(*list().rows<Node>().value(1)), 104);

    list().clear();
    EXPECT_EQ(list().count, 0);
    EXPECT_THAT(list().rows<Node>(), IsEmpty());
    EXPECT_EQ(depth(*list().node()), 0);
    frames(2);
    // Rows may remain as children for later use, but after clearing none of them may be active.
    EXPECT_FALSE(std::ranges::any_of(list().node()->childNodes(), &Node::isActive));
}

INSTANTIATE_TEST_SUITE_P(Ways, LongRows, Values(false, true),
                         [](const TestParamInfo<bool>& way) { return way.param ? "Sideways" : "Downwards"; });
