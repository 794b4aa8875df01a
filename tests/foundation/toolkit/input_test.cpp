/*
 * Checks what happens around a text field: how far a panel rises above the on-screen keyboard, how
 * a price is shown while it is typed, and where the caret of an empty field stands. Each test
 * loads a small scene, sets the keyboard's height or selects a field, lets the motion end, and
 * then compares positions, texts or the pixels drawn.
 */
#include "foundation/toolkit/input/keyboard_lifters.h"
#include "foundation/toolkit/input/price_live_decorator_base.h"
#include "foundation/toolkit/toolkit_stage.h"
#include "support/waiting.h"

using namespace testing;

namespace {

class Fields : public ToolkitStage {
protected:
    InputField& field(const QString& name) { return part<InputField>(name); }
};

class KeyboardLifting : public Fields {
protected:
    // Waits until the panel's motion is over and reads how far it was raised, upwards being
    // positive. The scene has to hold a node called "Panel".
    double liftOnceAtRest()
    {
        wait(1.5);
        return node("Panel")->anchoredPosition().y();
    }
};

} // namespace

TEST_F(KeyboardLifting, WholePanelRisesWithTheKeyboardAndNextTimeAheadOfIt)
{
    load(R"(Node { id: panel; name: "Panel"; width: 375; height: 812
        AdaptiveForKeyboard { selfRect: panel }
        InputField { name: "Field"; y: 700; width: 375; height: 52 } })");
    // The canvas keeps its 812 units in a window of twice the pixels.
    scene().window().resize(750, 1624);
    // The keyboard's height is in window pixels and the lift in canvas units. At a scale of 2 a
    // height of 600 gives a lift of 300, so the test can't go on before the scale has changed.
    ASSERT_TRUE(waitUntil([] { return scene().canvas()->scale() == 2; }));

    field("Field").select();
    EXPECT_EQ(liftOnceAtRest(), 0);
    keyboard.setHeight(600);
    EXPECT_EQ(liftOnceAtRest(), 300);
    keyboard.setHeight(0);
    EXPECT_EQ(liftOnceAtRest(), 0);

    field("Field").deselect();
    keyboard.setHeight(500); // for a field elsewhere
    // No field of this panel is selected, so the open keyboard doesn't concern it. Selecting one
    // afterwards lifts it by 500 / 2 = 250.
    EXPECT_EQ(liftOnceAtRest(), 0);
    field("Field").select();
    EXPECT_EQ(liftOnceAtRest(), 250);
    // Once at rest, the panel must not keep the scene redrawing.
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
    // The fields stand 200 units apart, 52 of height and 148 of spacing. Low therefore needs 200
    // more than Middle, 250 against 50, and High needs nothing. Middle comes after Low so that the
    // panel also has to sink, and ReadOnly, the lowest of all, asks for no lift.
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
    // An empty field shows no lone currency sign.
    EXPECT_EQ(textOf("Price"), "");
    type("Price", "1500");
    EXPECT_EQ(textOf("Price"), "1500 ₽");
    EXPECT_EQ(part<InputField>("Price").text(), "1500");

    PriceLiveDecoratorBase decorator;
    // Inside the digits the caret keeps its place. At the end, 4 becomes 6, behind the space and
    // the sign, and each position has to map back to where it came from.
    for (const auto& [typed, shown] : {std::pair(0, 0), {2, 2}, {3, 3}, {4, 6}}) {
        EXPECT_EQ(decorator.DetermineProcessedCaret("1500", typed, "1500 ₽"), shown);
        EXPECT_EQ(decorator.DetermineCaret("1500", "1500 ₽", shown), typed);
    }
}

TEST_F(Fields, TheCaretOfAnEmptyFieldStandsBeforeItsPlaceholderNotOverIt)
{
    // A field with and one without an icon, a single line and several; the caret has the accent's red.
    load(R"(Node { width: 375; height: 400; Column { x: 16; y: 16; width: 343; spacing: 16
        Field { name: "Line"; placeholder: "Комментарий к блюду" }
        Field { name: "Icon"; placeholder: "Комментарий к блюду"; icon: "chat_bubble_outline" }
        Field { name: "Lines"; placeholder: "Комментарий к заказу"; multiline: true } } })");
    for (const QString name : {"Line", "Icon", "Lines"}) {
        SCOPED_TRACE(name.toStdString());
        // Inside the frame, which turns the accent's colour too, and after the icon.
        const double start = field(name).property("leftPadding").toDouble() - 8;
        const QRect area =
            node(name)->mapRectToScene(QRectF({}, node(name)->size()).adjusted(start, 12, -12, -12)).toRect();
        // Gathers the columns in which at least one pixel matches. Height plays no part in the
        // question, so a single line and several are judged alike.
        const auto columnsOf = [&](const QImage& shot, const std::function<bool(QColor)>& wanted) {
            QSet<int> columns;
            for (int y = area.top(); y < area.bottom(); ++y)
                for (int x = area.left(); x < area.right(); ++x)
                    if (wanted(shot.pixelColor(x, y)))
                        columns.insert(x);
            return columns;
        };
        // The placeholder's ink, in the brand's secondary text colour, while the field is not chosen.
        const QSet<int> letters =
            columnsOf(grab(), [](QColor pixel) { return pixel.lightness() < 180 && pixel.saturation() < 60; });
        // An empty set has no smallest element to read below, so the test stops here if no ink was
        // found.
        ASSERT_FALSE(letters.isEmpty());
        field(name).select();
        const QSet<int> caret = columnsOf(grab(), [](QColor pixel) { return pixel.red() > 200 && pixel.green() < 80; });
        ASSERT_FALSE(caret.isEmpty());
        // The caret's rightmost column has to lie left of the first letter's leftmost one.
        EXPECT_LT(*std::ranges::max_element(caret), *std::ranges::min_element(letters));
        field(name).deselect();
    }
}
