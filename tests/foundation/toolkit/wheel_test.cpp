/*
 * Turns a wheel of values by drag, fling and mouse notch and checks where it comes to rest, which
 * rows it reports and how it behaves at its ends. Rows are 40 units deep, so a resting position is
 * the chosen index times 40. Each test starts from 40 values.
 */
#include "engine/widgets/label.h"
#include "foundation/toolkit/toolkit_stage.h"
#include "foundation/toolkit/wheel/scroll_mechanic.h"

using namespace testing;

namespace {

class WheelPicker : public ToolkitStage {
protected:
    void SetUp() override
    {
        load(R"(Wheel { name: "Wheel"; y: 300; width: 200 })");
        // Connected before the first fill, so the report of index 0 that comes with filling is
        // collected too.
        QObject::connect(&wheel(), &ScrollMechanic::callback, [this](int index) { reported.append(index); });
        fill(40);
    }

    void fill(int count, int first = 0)
    {
        QStringList values;
        for (int value = 0; value < count; ++value)
            values.append(QString("<%1>").arg(value));
        wheel().Initialize(values, first);
    }

    ScrollMechanic& wheel() { return part<ScrollMechanic>("Wheel"); }
    double y() { return wheel().contentTarget->anchoredPosition().y(); }

    QList<int> reported;
};

} // namespace

TEST_F(WheelPicker, SnapsToTheNearestRowAndReportsEachRowOnTheWay)
{
    drag({100, 480}, {100, 360}); // 110 after the drag's first step
    wait(1.5);
    // 110 units are 2.75 rows, which rounds to row 3, at 3 * 40.
    EXPECT_EQ(y(), 120);
    EXPECT_EQ(wheel().GetCurrentValue(), 3);
    EXPECT_THAT(reported, ElementsAre(0, 1, 2, 3));

    EXPECT_EQ(centreOf(find("<3>")), QPointF(100, 400));
    EXPECT_EQ(find("<3>")->opacity(), 1);
    EXPECT_DOUBLE_EQ(find("<2>")->opacity(), 0.6);
    EXPECT_LT(find("<5>")->scale(), find("<4>")->scale());
    EXPECT_TRUE(drawsNothing());
}

TEST_F(WheelPicker, FlickCoastsAlikeAt60And120FramesASecond)
{
    for (const int rate : {60, 120}) {
        frameTime = 1.0 / rate;
        fill(40);
        // 12 steps at 60 frames and 24 at 120 keep the finger down equally long, so both flings
        // have one speed and must end on row 13.
        fling({100, 490}, {100, 250}, rate / 5);
        wait(4);
        EXPECT_EQ(y(), 520) << rate; // 10 units a frame, fading by 4 / 120 in each, add some 295
    }
}

TEST_F(WheelPicker, EndsAreElasticOrHard)
{
    for (const bool isElastic : {true, false}) {
        wheel().isElastic = isElastic;
        press({100, 310});
        for (int finger = 320; finger < 800; finger += 10)
            moveTo({100, double(finger)});
        // The finger goes 480 units past the first row, yet an elastic end gives way by only 50.
        EXPECT_NEAR(y(), isElastic ? -50 : 0, 0.1);
        release();
        wait(2);
        EXPECT_EQ(y(), 0);
    }
}

TEST_F(WheelPicker, NotchOfTheMouseWheelTurnsOneRow)
{
    turnWheel({100, 400}, -1);
    wait(2);
    EXPECT_EQ(wheel().GetCurrentValue(), 1);
}

TEST_F(WheelPicker, RefillStopsTheCoastingAndKeepsTheChoiceInRange)
{
    fling({100, 490}, {100, 310});
    fill(3, 1);
    wait(2);
    EXPECT_EQ(wheel().GetCurrentValue(), 1);
    EXPECT_THAT(texts(), ElementsAre("<0>", "<1>", "<2>"));

    // Index 9 of two values becomes the last one, 1. An empty wheel answers 0 and bears a drag.
    fill(2, 9);
    EXPECT_EQ(wheel().GetCurrentValue(), 1);
    fill(0);
    drag({100, 480}, {100, 360});
    EXPECT_EQ(wheel().GetCurrentValue(), 0);
}
