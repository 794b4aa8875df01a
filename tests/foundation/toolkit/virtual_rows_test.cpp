#include "foundation/toolkit/rows/virtual_rows.h"
#include "foundation/toolkit/toolkit_stage.h"

using namespace testing;

namespace {

constexpr int spacing = 4;

/// A list on a screen 600 high, whose rows are 60 high, or 100 when they are tall.
class LongRows : public ToolkitStage {
protected:
    void SetUp() override
    {
        load(R"(ScrollView {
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
        })");
        frames(2);
    }

    VirtualRows& list() { return part<VirtualRows>("Rows"); }
    ScrollAdvanced& scroll() { return part<ScrollAdvanced>("List"); }

    /// Every third entry is tall.
    void fill(int count, const QString& changedFirst = {})
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names.append(QString::number(i));
        if (!changedFirst.isEmpty())
            names[0] = changedFirst;
        list().fill<Node>(names, [](Node& row, const QString& name) {
            row.setObjectName(name);
            row.setProperty("tall", name.toInt() % 3 == 0);
        });
    }

    qsizetype rowsMade() { return list().node()->childNodes().size(); }

    /// The names of the rows that are filled, with a failure where one is not right under the one before.
    QStringList stacked()
    {
        QStringList names;
        const Node* above = nullptr;
        for (const Node* row : list().rows<Node>()) {
            if (above) {
                EXPECT_EQ(row->y(), above->y() + above->height() + spacing) << qPrintable(row->objectName());
                EXPECT_EQ(row->objectName().toInt(), above->objectName().toInt() + 1);
            }
            EXPECT_EQ(row->height(), row->objectName().toInt() % 3 == 0 ? 100 : 60) << qPrintable(row->objectName());
            names.append(row->objectName());
            above = row;
        }
        return names;
    }

    /// How far below the screen's top the row of that name starts.
    double onScreen(const QString& name)
    {
        const auto rows = list().rows<Node>();
        const auto found = std::ranges::find(rows, name, &Node::objectName);
        return found == rows.end() ? NAN : (*found)->mapToItem(node("List"), {}).y();
    }
};

} // namespace

TEST_F(LongRows, MakeOnlyTheRowsNearTheScreenAndReuseThemToTheEnd)
{
    fill(10'000);
    EXPECT_EQ(list().count, 10'000);
    EXPECT_THAT(stacked(), AllOf(Contains("0"), Contains("9"), Not(Contains("40"))));
    EXPECT_LT(rowsMade(), 30);
    EXPECT_EQ(list().rows<Node>().value(0)->y(), 0);

    wait(2);
    const qsizetype made = rowsMade();
    EXPECT_LT(made, 40) << "rows are made ahead of a fling, not for the whole list";
    for (int jump = 1; jump <= 20; ++jump) {
        scroll().SetPosition(0, list().node()->height() * jump / 20);
        frames(3);
    }
    wait(1);
    EXPECT_EQ(rowsMade(), made);
    EXPECT_THAT(stacked(), Contains("9999"));
    const Node* last = list().rows<Node>().last();
    EXPECT_EQ(last->objectName(), "9999");
    EXPECT_EQ(last->y() + last->height(), list().node()->height());
    EXPECT_NEAR(onScreen("9999") + 100, 600, 1) << "the list springs back to its end";
}

TEST_F(LongRows, KeepWhatIsOnScreenInPlaceWhileRowsAboveAreMeasured)
{
    fill(10'000);
    scroll().SetPosition(0, 300'000);
    frames(1);
    const QString watched = list().rows<Node>().value(list().rows<Node>().size() / 2)->objectName();
    const double before = onScreen(watched);
    ASSERT_THAT(before, AllOf(Ge(0), Lt(600)));
    // The rows ahead, above and below, are filled and measured over the next frames.
    wait(1);
    EXPECT_EQ(onScreen(watched), before);
    stacked();
}

TEST_F(LongRows, ShowTheNewEntryOfARowAndNothingWhenEmpty)
{
    fill(50);
    frames(2);
    fill(50, "6");
    EXPECT_EQ(list().rows<Node>().value(0)->objectName(), "6");
    EXPECT_EQ(list().rows<Node>().value(0)->height(), 100);
    EXPECT_EQ(list().rows<Node>().value(1)->y(), 104);

    list().clear();
    EXPECT_EQ(list().count, 0);
    EXPECT_THAT(list().rows<Node>(), IsEmpty());
    EXPECT_EQ(list().node()->height(), 0);
    frames(2);
    EXPECT_FALSE(std::ranges::any_of(list().node()->childNodes(), &Node::isActive));
}
