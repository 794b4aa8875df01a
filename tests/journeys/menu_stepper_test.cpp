/*
 * Drives a dish card's count stepper inside the whole app and checks both what the screen shows
 * and which cart requests the scripted back end recorded. The fixture only prepares a signed-in
 * customer, so a test starts the app itself or through `startOnPizzas`. Dishes are added by
 * tapping their price, which makes the price text both the label and the button. One test builds a
 * card by itself to follow the arithmetic of points, and the last one runs as a guest.
 */
#include "catalogue/dish/cart_guard.h"
#include "catalogue/hub/menu_hub.h"
#include "foundation/shell/tab_bar.h"
#include "journeys/steps.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace {

struct MenuStepper : testing::Test {
    void startOnPizzas()
    {
        app.start();
        app.scrollTo("520₽");
    }

    // Asks the back end anew at each call, so a list taken before a tap does not grow with it.
    QList<demo::Request> adds() const { return app.backEnd.requests("AddPlateToCart.php"); }

    App app{{.token = demo::customerToken}};
};

} // namespace

TEST_F(MenuStepper, ACardAddsCountsAndRemovesItsDish)
{
    startOnPizzas();
    // Lowers the limit before the first add, so that the second Plus meets it: the price tap gives
    // 1, the first Plus 2, and the next may not give 3.
    MainMenuScript::instance()->GetPlateRefByID(104)->maxCount = 2;
    app.tap("520₽");
    ASSERT_THAT(adds(), SizeIs(1));
    EXPECT_THAT(adds()[0].fields,
                ElementsAre(Pair("PlateID", "104"), Pair("Count", "1"), Pair("Modifiers", ""), Pair("ModifiersIDs", ""),
                            Pair("Mass", "520 г"), Pair("Price", "520"), Pair("IsFromRecomendations", "0")));
    app.tap("Plus");
    // `value(0)` yields a default request when none was sent, so a missing one fails the
    // comparison instead of reading past the list.
    EXPECT_THAT(app.backEnd.requests("ChangePlateCount.php").value(0).fields,
                ElementsAre(Pair("PlateID", "104"), Pair("Count", "2"), Pair("Modifiers", ""), Pair("Mass", "520 г"),
                            Pair("Price", "520"), Pair("IsFromRecomendations", "0")));
    app.tap("Plus");
    // Holds whether the tap at the limit sends nothing or repeats 2.
    for (const demo::Request& change : app.backEnd.requests("ChangePlateCount.php"))
        EXPECT_EQ(change.field("Count"), "2") << "no more than the dish's most";
    EXPECT_EQ(app.textOf("Count"), "2");
    app.screenshot("menu-stepper");
    // The first tap goes from 2 to 1, the second from 1 to 0, which is a request of its own and
    // not a change of count to 0.
    app.tap("Minus");
    app.tap("Minus");
    EXPECT_THAT(app.backEnd.requests("RemovePlateFromCart.php").value(0).fields,
                ElementsAre(Pair("PlateID", "104"), Pair("Modifiers", ""), Pair("Mass", "520 г"), Pair("Price", "520"),
                            Pair("IsFromRecomendations", "0")));
    EXPECT_FALSE(app.shows("Minus"));
}

TEST_F(MenuStepper, ADishWithSizesOrARequiredChoiceOpensItsWindowInstead)
{
    app.start();
    // Three sizes; a required doneness.
    for (const auto& [category, dish] :
         {std::pair<QString, QString>{{}, "Маргарита"}, {"Бургеры и закуски", "Бургер с беконом"}}) {
        // No category means that the dish is in view from the start.
        if (!category.isEmpty())
            app.tap(category);
        tapOnCard(app, dish, "Add");
        EXPECT_TRUE(app.showsScreen("DishScreen")) << dish.toStdString();
        EXPECT_EQ(app.textOf("DishTitle"), dish);
        app.back();
    }
    EXPECT_THAT(adds(), IsEmpty());
}

TEST_F(MenuStepper, ACountThatTheCartHasDroppedLeavesTheCard)
{
    startOnPizzas();
    app.tap("520₽");
    // Empties the cart without touching the card, which is looked at after Home is pressed.
    findInScene<DishCart>()->ClearCart();
    app.settle();
    LowerPanelScript::instance()->PressHome();
    app.settle();
    EXPECT_FALSE(app.shows("Minus"));
}

TEST_F(MenuStepper, ASearchRowChargesTheDiscountedPriceAndAsksAboutAnotherOrganisation)
{
    startOnPizzas();
    app.tap("640₽");
    // Makes the open organisation another than the one the first dish came from, so the next add
    // has to ask.
    app.preferences().set(CartGuard::openOrganisationKey, 101);
    app.tap("SearchButton");
    app.typeText("гавай");
    app.tap("520₽");
    app.tap("Отмена");
    // Still the 640 dish alone: cancelling adds nothing.
    EXPECT_THAT(adds(), SizeIs(1));

    app.tap("520₽");
    app.tap("Очистить");
    EXPECT_THAT(app.backEnd.requests("ClearCart.php"), SizeIs(1));
    EXPECT_EQ(adds().value(1).field("Price"), "520");
    EXPECT_EQ(app.preferences().integer(DishCart::orderedOrganisationKey), 101);
    app.back();
    EXPECT_THAT(app.texts(), testing::Contains("520 г  ·  520₽")) << "the dish's card has its count too";
}

TEST_F(MenuStepper, PointsBuyWhatCostsNoMoreThanIsLeft)
{
    app.start();
    PlateScript& card = *app.load("DishCard {}")->component<PlateScript>();
    // The dish costs 520 points.
    for (const auto& [pointsLeft, isDimmed] : {std::pair{600.0, false}, {520.0, false}, {519.0, true}}) {
        SCOPED_TRACE(pointsLeft);
        int changes = 0;
        // Leaves no points after the first purchase, so the second `ChangePlateCount(1)` of a
        // round must be refused and the count stays at 1.
        const auto spendAll = [&] {
            ++changes;
            card.UpdateTotalBonuses(0);
        };
        // With 520 left the dish can just be bought; 519 is one point short and dims the card.
        card.Init(MainMenuScript::instance()->GetPlateRefByID(104), spendAll, pointsLeft);
        EXPECT_EQ(card.isDimmed, isDimmed);
        card.ChangePlateCount(1);
        card.ChangePlateCount(1);
        EXPECT_EQ(card.currentCount, isDimmed ? 0 : 1);
        EXPECT_EQ(changes, isDimmed ? 0 : 1);
        if (!isDimmed) {
            EXPECT_FALSE(card.isDimmed) << "a card with a count keeps its look";
        }
    }
}

TEST(GuestStepper, LeadsToSignInAndSendsNothing)
{
    App app;
    app.start();
    app.scrollTo("520₽");
    app.tap("520₽");
    EXPECT_TRUE(app.showsScreen("PhoneScreen"));
    EXPECT_THAT(app.backEnd.requests("AddPlateToCart.php"), IsEmpty());
}
