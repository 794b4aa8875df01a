#include "foundation/toolkit/input/keyboard_lifters.h"
#include "foundation/toolkit/input/price_live_decorator_base.h"
#include "foundation/toolkit/toolkit_stage.h"
#include "support/waiting.h"

using namespace testing;

namespace {

class KeyboardLifting : public ToolkitStage {
protected:
    double liftOnceAtRest()
    {
        wait(1.5);
        return node("Panel")->anchoredPosition().y();
    }

    InputField& field(const QString& name) { return part<InputField>(name); }
};

} // namespace

TEST_F(KeyboardLifting, WholePanelRisesWithTheKeyboardAndNextTimeAheadOfIt)
{
    load(R"(Node { id: panel; name: "Panel"; width: 375; height: 812
        AdaptiveForKeyboard { selfRect: panel }
        InputField { name: "Field"; y: 700; width: 375; height: 52 } })");
    // The canvas keeps its 812 units in a window of twice the pixels.
    scene().window().resize(750, 1624);
    ASSERT_TRUE(waitUntil([] { return scene().canvas()->scale() == 2; }));

    field("Field").select();
    EXPECT_EQ(liftOnceAtRest(), 0);
    keyboard.setHeight(600);
    EXPECT_EQ(liftOnceAtRest(), 300);
    keyboard.setHeight(0);
    EXPECT_EQ(liftOnceAtRest(), 0);

    field("Field").deselect();
    keyboard.setHeight(500); // for a field elsewhere
    EXPECT_EQ(liftOnceAtRest(), 0);
    field("Field").select();
    EXPECT_EQ(liftOnceAtRest(), 250);
    EXPECT_TRUE(drawsNothing());
}

TEST_F(KeyboardLifting, LifterRisesOnlyAsFarAsTheSelectedFieldNeeds)
{
    load(R"(KeyboardLifter { name: "Panel"
        Column { y: 112; spacing: 148
            InputField { name: "High"; width: 375; height: 52 }
            InputField { name: "Middle"; width: 375; height: 52 }
            InputField { name: "Low"; width: 375; height: 52 }
            InputField { name: "ReadOnly"; width: 375; height: 52; readOnly: true } } })");
    frames();
    keyboard.setHeight(450);
    const std::pair<QString, double> lifts[] = {{"High", 0}, {"Low", 250}, {"Middle", 50}, {"ReadOnly", 0}};
    for (const auto& [name, lift] : lifts) {
        field(name).select();
        EXPECT_EQ(liftOnceAtRest(), lift) << name.toStdString();
    }
}

using PriceField = ToolkitStage;

TEST_F(PriceField, ShowsTheCurrencyAfterTheDigitsAndMapsTheCaret)
{
    load(R"(InputField { name: "Price"; width: 375; height: 52; decorator: PriceLiveDecoratorBase {} })");
    EXPECT_EQ(textOf("Price"), "");
    type("Price", "1500");
    EXPECT_EQ(textOf("Price"), "1500 ₽");
    EXPECT_EQ(part<InputField>("Price").text(), "1500");

    PriceLiveDecoratorBase decorator;
    for (const auto& [typed, shown] : {std::pair(0, 0), {2, 2}, {3, 3}, {4, 6}}) {
        EXPECT_EQ(decorator.DetermineProcessedCaret("1500", typed, "1500 ₽"), shown);
        EXPECT_EQ(decorator.DetermineCaret("1500", "1500 ₽", shown), typed);
    }
}
