/*
 * Drives the cart tab through taps, typed text and direct calls to CartManager, then compares
 * three things: the requests that reached the simulated server, the cart the manager holds, and
 * what the screen shows. The fixtures start the app as a signed-in customer; openFilled() puts two
 * lines in the cart and answerWith() changes what the next fetch returns. Requests are answered
 * asynchronously, so a check of the final state follows app.settle(), while a check of the state
 * in between needs the answer held back first. The record of requests is cleared whenever open()
 * runs, so sent() covers what happened since then or since a later forgetRequests().
 */
#include "catalogue/hub/menu_hub.h"
#include "checkout/cart/bonus_toggle.h"
#include "checkout/cart/cart_line.h"
#include "checkout/cart/cart_manager.h"
#include "checkout/cart/cart_offers.h"
#include "checkout/cart/cart_texts.h"
#include "checkout/cart/order_checks.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/text/formats.h"
#include "journeys/steps.h"
#include "support/app.h"

#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;
using Fields = demo::Request::Fields;

namespace {

// The brand is a constructor argument because the app is built in the initialiser list and started
// in the body, before a derived fixture's own code could change anything.
struct CartTab : testing::Test {
    explicit CartTab(const QString& brand = "bistro") : app({.brand = brand, .token = demo::customerToken})
    {
        app.start();
    }

    // Looks the instance up at each call, so a test that restarts the app keeps no pointer from
    // before the restart.
    static CartManager& manager() { return *CartManager::instance(); }

    /// A cheese pizza and two soups, enough for a gift.
    void openFilled(double rate = 1)
    {
        manager().AddToCart(103, 1, {}, {}, "480 г", 640 * rate, false);
        app.settle();
        manager().AddToCart(505, 2, "Соус Сырный\n", {}, "380 г", 540 * rate, false);
        // Opening the tab also settles the soup's request and clears both additions from the
        // record.
        open();
    }

    // Clears the record last, so the requests caused by opening are not seen by sent(). A test
    // that counts those presses the panel button itself instead.
    void open()
    {
        LowerPanelScript::instance()->PressCart();
        app.settle();
        app.backEnd.forgetRequests();
    }

    // Replaces top-level keys of the cart answer and fetches it. A nested array or object is
    // replaced as a whole. Each call takes the place of the edit before it rather than adding to
    // it: after {"error", true}, answerWith({}) brings the server's plain cart back.
    void answerWith(const QJsonObject& changes)
    {
        // The changes are captured by value, as the function runs when the fetch is answered and
        // not here.
        app.backEnd.edit("GetCartContent.php", [changes](QJsonObject& cart) {
            for (const QString& key : changes.keys())
                cart[key] = changes[key];
        });
        manager().GetCartData();
        app.settle();
    }

    // Gives the form fields of each recorded request to the path, in the order of the record, so
    // ElementsAre checks the number and the order of requests as well as their contents.
    QList<Fields> sent(const QString& path)
    {
        QList<Fields> forms;
        for (const demo::Request& request : app.backEnd.requests(path))
            forms.append(request.fields);
        return forms;
    }

    /// The thing of that name inside another.
    Node* inside(Node* outer, const QString& name) { return outer->findChild<Node*>(name); }
    // Rows count from 0 in the order shown. The row must exist when the result goes to inside(),
    // which calls a method on it without a check.
    Node* line(int index) { return CartWindow::instance()->platesContentRect->at<Node>(index); }
    // The counter adds up portions, not lines: one pizza and two soups give "3".
    QString badge() { return findInScene<CartMenuCounterView>()->lable; }

    // Reached from outside the fixture too, by the free function that checks scroll positions.
    App app;
};

// Runs the same steps under another brand, whose tests fill the cart at seven times the prices.
struct CafeCartTab : CartTab {
    CafeCartTab() : CartTab("cafe") {}
};

// The form that removes the first line of openFilled() at rate 1. A line is named by its dish,
// modifiers, mass, price and origin and not by its position, so another line of dish 103 with a
// sauce or a price of 700 does not match it.
const Fields pizzaRemoval{
    {"PlateID", "103"}, {"Modifiers", ""}, {"Mass", "480 г"}, {"Price", "640"}, {"IsFromRecomendations", "0"}};

} // namespace

// Follows the fields sent with a fetch and the life of the stored organisation: a refused answer
// keeps the binding, while a readable answer with no lines removes it.
TEST_F(CartTab, AFetchSaysWhereTheCustomerIsAndAnEmptyCartReleasesItsOrganisation)
{
    // The tab has not been opened yet and no organisation is stored, so the form carries just the
    // one field.
    manager().GetCartData();
    app.settle();
    EXPECT_EQ(app.backEnd.requests("GetCartContent.php").last().fields, (Fields{{"IsUserInCart", "0"}}))
        << "from the menu, and bound to nothing yet";
    open();
    app.screenshot("cart-empty");
    // Written straight into the preferences, these two come back in the next form as targetOrg and
    // PolygonID.
    app.preferences().set("zelkOrderedOrg", 101);
    app.preferences().set("currentZelkPolygon", 201);
    answerWith({{"error", true}});
    EXPECT_THAT(sent("GetCartContent.php"),
                ElementsAre(Fields{{"IsUserInCart", "1"}, {"targetOrg", "101"}, {"PolygonID", "201"}}));
    EXPECT_EQ(app.backEnd.requests("GetCartContent.php").last().header("lang"), "ru");
    EXPECT_TRUE(app.message().contains("Аккаунт не найден"));
    EXPECT_TRUE(app.preferences().has("zelkOrderedOrg"));

    // Nothing was added in this test, so the plain cart is an empty one, this time without an
    // error.
    answerWith({});
    EXPECT_FALSE(app.preferences().has("zelkOrderedOrg"));
    // Cleared here so that the fetch caused by leaving the tab is counted alone.
    app.backEnd.forgetRequests();
    LowerPanelScript::instance()->PressProfile();
    app.settle();
    const QList<demo::Request> fetches = app.backEnd.requests("GetCartContent.php");
    ASSERT_THAT(fetches, testing::SizeIs(1)) << "the cart is read again once the customer has left it";
    EXPECT_EQ(fetches[0].field("IsUserInCart"), "0");
}

// Two fetches are out at once and are answered in the wrong order; the late one must not bring
// back a cart from before the addition. An answer that cannot be parsed must not empty the cart
// either.
TEST_F(CartTab, AnOvertakenOrUnreadableAnswerLeavesTheCartAsItWas)
{
    open();
    bool wasCalledBack = false;
    // Keeps both coming fetches waiting, the one made directly and the one that follows the
    // addition, so the test can choose which is answered first.
    app.backEnd.hold("GetCartContent.php");
    manager().GetCartData([&] { wasCalledBack = true; });
    app.settle();
    manager().AddToCart(103, 2, {}, {}, "480 г", 640, false);
    app.settle();
    // Index 1 is the later fetch, the one sent after the dish was added. The older one is still
    // waiting when this answer arrives.
    ASSERT_TRUE(app.backEnd.releaseOne("GetCartContent.php", 1));
    app.settle();
    app.backEnd.release("GetCartContent.php");
    app.settle();
    // An overtaken fetch still has to call back, or its caller would wait for ever; just its cart
    // is dropped.
    EXPECT_TRUE(wasCalledBack);
    EXPECT_EQ(badge(), "2");

    // Declares the log warning about the unreadable answer as expected. It has to exist before the
    // answer is handled.
    const Stage::ExpectedWarnings expected("not a JSON object");
    app.backEnd.replace("GetCartContent.php", "<html>");
    manager().GetCartData();
    app.settle();
    EXPECT_NE(app.message(), "");
    // One line of two portions, left from before the unreadable answer.
    EXPECT_EQ(manager().cart().plates.size(), 1);
}

// Deleting the account must clear the lines, the failure mark and the lower panel's circle at
// once. A fetch made for the previous customer is still out at that moment, and its late answer
// must not fill the cart again.
TEST_F(CartTab, NothingOfThePreviousCustomersCartStays)
{
    openFilled();
    // A failed fetch first, to set the mark that the deletion has to clear. Without the assertion
    // on isStale below, the later check could pass with nothing cleared.
    app.backEnd.fail("GetCartContent.php");
    manager().GetCartData();
    app.settle();
    app.tap("ОК");
    ASSERT_TRUE(CartWindow::instance()->isStale);
    app.backEnd.restore("GetCartContent.php");
    // The answer will be a good one, but it stays out until after the account is deleted.
    app.backEnd.hold("GetCartContent.php");
    manager().GetCartData();
    app.settle();
    AuthScript::instance()->DeleteAccount();
    EXPECT_THAT(manager().cart().plates, IsEmpty()) << "before any answer";
    EXPECT_FALSE(CartWindow::instance()->isStale) << "the previous customer's failure";
    app.backEnd.release("GetCartContent.php");
    app.settle();
    EXPECT_THAT(manager().cart().plates, IsEmpty());
    EXPECT_FALSE(LowerPanelScript::instance()->cartNotEmptyCircle);
}

// Walks one cart through a change of count, comments, a removal and the reuse of the freed row.
// The steps build on each other: the soup goes from 2 to 3 portions and keeps "no chilli", which
// later checks rely on.
TEST_F(CartTab, LinesAreCountedCommentedOnAndRemoved)
{
    openFilled();
    app.screenshot("cart");
    // This text counts lines, while the badge below counts portions: two lines against 1 + 2 = 3.
    EXPECT_EQ(app.textOf("DishCount"), "2 блюда на 1720₽");
    EXPECT_EQ(badge(), "3");
    EXPECT_TRUE(app.shows("Соус Сырный")) << "the modifiers without their last line break";
    // Collects the divider flag of each shown row from top to bottom, to be compared before and
    // after a removal.
    const auto dividers = [] {
        QList<bool> under;
        for (const CartPlateScript* view : CartWindow::instance()->platesContentRect->rows<CartPlateScript>())
            under.append(view->lower_line);
        return under;
    };
    EXPECT_THAT(dividers(), ElementsAre(true, false)) << "a divider under every line but the last";

    // Held so that the new count is seen to appear on the line without waiting for the server.
    app.backEnd.hold("ChangePlateCount.php");
    app.tap(inside(line(1), "Plus"));
    EXPECT_EQ(CartWindow::instance()->platesContentRect->at<CartPlateScript>(1)->currentCount, 3)
        << "before the answer";
    app.backEnd.release("ChangePlateCount.php");
    app.settle();
    // The form carries the new total of 3 and not a step of 1. The modifiers keep the line break
    // that the screen leaves out, since they are part of what names the line.
    EXPECT_THAT(sent("ChangePlateCount.php"), ElementsAre(Fields{{"PlateID", "505"},
                                                                 {"Count", "3"},
                                                                 {"Modifiers", "Соус Сырный\n"},
                                                                 {"Mass", "380 г"},
                                                                 {"Price", "540"},
                                                                 {"IsFromRecomendations", "0"}}));
    app.tap(inside(line(1), "LineComment"));
    EXPECT_FALSE(inside(line(1), "LineComment")->isVisible()) << "the field is open";
    // The keyboard covers the lowest 300 of the screen's 812 units, so the middle of the field has
    // to lie above 812 - 300 = 512.
    app.keyboard.setHeight(300);
    app.settle();
    EXPECT_LT(Stage::centreOf(inside(line(1), "LineCommentField")).y(), 812 - 300) << "above the keyboard";
    app.keyboard.setHeight(0);
    app.screenshot("cart-line-comment");
    app.typeText("no chilli");
    app.pressKey(Qt::Key_Return);
    app.settle();
    EXPECT_EQ(manager().cart().plates.last()->comment, "no chilli");
    // An error given as text is shown to the customer in those words, and the field goes back to
    // the comment of the last accepted edit.
    app.backEnd.replace("ChangePlateComment.php", R"({"error": "Слишком длинный комментарий"})");
    app.type("LineCommentField", "extra hot");
    app.pressKey(Qt::Key_Return);
    app.settle();
    EXPECT_EQ(app.message(), "Слишком длинный комментарий");
    app.tap("ОК");
    EXPECT_EQ(app.textOf("LineCommentField"), "no chilli") << "a refused comment gives way to the one the server holds";
    app.backEnd.restore("ChangePlateComment.php");

    // The pizza has one portion, so Minus asks before removing. The question is closed in three
    // ways that must send nothing, then answered with yes.
    app.tap(inside(line(0), "Minus"));
    app.tap("Нет");
    app.tap(inside(line(0), "Minus"));
    app.back();
    EXPECT_EQ(app.message(), "") << "the question closes with the back key";
    app.tap(inside(line(0), "Minus"));
    // A point near the top of the screen, outside the question's window.
    app.tapAt({187, 40});
    EXPECT_EQ(app.message(), "") << "and with a tap beside it";
    EXPECT_THAT(sent("RemovePlateFromCart.php"), IsEmpty());
    app.tap(inside(line(0), "Minus"));
    // Held so that the line is seen to leave the list before the server has confirmed it.
    app.backEnd.hold("RemovePlateFromCart.php");
    // Pressed and released with no settling in between, so the next check falls while the line is
    // still folding away.
    app.press(Stage::centreOf(app.find("Да")));
    app.release();
    EXPECT_TRUE(app.find("OrderButton")->property("busy").toBool()) << "no order while the line folds away";
    app.settle();
    EXPECT_FALSE(app.shows("Четыре сыра")) << "the line goes before the answer comes";
    app.backEnd.release("RemovePlateFromCart.php");
    app.settle();
    EXPECT_THAT(sent("RemovePlateFromCart.php"), ElementsAre(pizzaRemoval));
    // What is left is the soup at 3 × 540 = 1620.
    EXPECT_EQ(app.textOf("DishCount"), "1 блюдо на 1620₽");
    EXPECT_EQ(app.textOf("LineCommentField"), "no chilli");
    EXPECT_THAT(dividers(), ElementsAre(false));
    // The new dish takes over a row that showed another one. The loop below compares each row's
    // picture with the cart line at the same index, so a picture left from the removed dish is
    // noticed.
    manager().AddToCart(108, 1, {}, {}, "640 г", 790, false);
    app.settle();
    EXPECT_TRUE(app.shows("Мясная")) << "on the row the removed line left";
    const QList<CartPlateScript*> views = CartWindow::instance()->platesContentRect->rows<CartPlateScript>();
    ASSERT_EQ(views.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(views[i]->loadImage->urlTarget(), manager().cart().plates.at(i)->thumbnailPicture) << i;
        EXPECT_TRUE(app.shows(views[i]->titleText.value())) << i;
    }

    // Emptying the field must not take it from under the customer's fingers.
    app.type("LineCommentField", "");
    app.pressKey(Qt::Key_Backspace);
    app.typeText("hot");
    EXPECT_EQ(app.textOf("LineCommentField"), "hot");
    // The customer is still in the field and has not pressed Return, so the fetched cart must not
    // write its own comment over the typed text.
    manager().GetCartData();
    app.settle();
    EXPECT_EQ(app.textOf("LineCommentField"), "hot") << "an answer while the customer types";
}

// A line marked as unavailable keeps its place in the list but loses its buttons, while the line
// beside it keeps them.
TEST_F(CartTab, ALineThatCannotBeOrderedNowSaysSoAndHasNoCounter)
{
    openFilled();
    app.backEnd.edit("GetCartContent.php", [](QJsonObject& cart) {
        // Qt's JSON arrays and objects are values: the line and the list are copies, and each has
        // to be put back into its parent for the change to reach the answer.
        QJsonArray lines = cart["plates"].toArray();
        QJsonObject first = lines.first().toObject();
        first["needToDelete"] = true;
        lines.replace(0, first);
        cart["plates"] = lines;
    });
    manager().GetCartData();
    app.settle();
    EXPECT_TRUE(app.shows("Сейчас недоступно"));
    EXPECT_FALSE(inside(line(0), "Plus")->isVisible());
    EXPECT_TRUE(inside(line(1), "Plus")->isVisible());
}

// When an edit fails and the fetch after it fails too, the customer must see one message and not
// two, and the line must return to the count of the last cart that arrived.
TEST_F(CartTab, AnEditWhoseFetchFailsTooIsToldOnceAndShowsTheLastCart)
{
    openFilled();
    // The count shown on the soup's line, which is row 1. It starts at 2, goes to 3 and comes back
    // to 2 before the faults begin.
    const auto count = [this] {
        return CartWindow::instance()->platesContentRect->at<CartPlateScript>(1)->currentCount.value();
    };
    app.backEnd.hold("ChangePlateCount.php");
    app.tap(inside(line(1), "Plus"));
    EXPECT_TRUE(app.find("OrderButton")->property("busy").toBool()) << "while the change is under way";
    app.backEnd.release("ChangePlateCount.php");
    app.settle();
    app.tap(inside(line(1), "Minus"));

    // A refusal is told at once, before the fetch fails; a lost answer is told once the fetch has failed.
    const QList<std::tuple<const char*, std::function<void()>, bool>> faults{
        {"refused", [this] { app.backEnd.fail("ChangePlateCount.php", 403); }, true},
        {"lost", [this] { app.backEnd.drop("ChangePlateCount.php"); }, false},
    };
    // Each round tries to go from 2 to 3, fails and must end at 2 again, so the second round
    // starts like the first.
    for (const auto& [fault, spoil, toldFirst] : faults) {
        SCOPED_TRACE(fault);
        spoil();
        app.backEnd.fail("GetCartContent.php");
        // For a refusal the failing fetch is held, so the refusal's message can be seen and closed
        // before the fetch fails. For a lost answer the fetch must fail straight away, as the
        // message comes with that failure.
        if (toldFirst)
            app.backEnd.hold("GetCartContent.php");
        app.tap(inside(line(1), "Plus"));
        EXPECT_NE(app.message(), "");
        app.tap("ОК");
        app.backEnd.release("GetCartContent.php");
        app.settle();
        EXPECT_EQ(app.message(), "") << "one message for the edit and the fetch after it";
        EXPECT_EQ(count(), 2) << "the count of the last cart";
        // Both paths are restored, or the next round would begin with the faults of this one.
        app.backEnd.restore("ChangePlateCount.php");
        app.backEnd.restore("GetCartContent.php");
    }
}

// The removal has to keep hold of the line itself and not of its row number, since the list may be
// reordered or the tab left between the question and the request.
TEST_F(CartTab, TheLineAskedForIsTheOneRemovedWhateverHappensMeanwhile)
{
    // Puts a reordered copy of the cart in place and redraws, as if an answer had come with the
    // lines in another order. No request is made, so the record holds just the removal.
    const auto reverseLines = [] {
        auto cart = std::make_shared<CartServerResponce>(manager().cart());
        std::ranges::reverse(cart->plates);
        manager().cartData = cart;
        CartWindow::instance()->SetCartInfo();
    };
    // Gives the answer without settling, so that what follows happens while the line is folding.
    const auto agree = [this] {
        app.press(Stage::centreOf(app.find("Да")));
        app.release();
    };
    // Three moments: reordered while the question is open, reordered after the yes, and the tab
    // left after the yes.
    const QList<std::function<void()>> interruptions{
        [&] { reverseLines(), agree(); },
        [&] { agree(), reverseLines(); },
        [&] { agree(), LowerPanelScript::instance()->PressHome(); },
    };
    for (const auto& interrupt : interruptions) {
        // openFilled() adds to whatever the cart holds, so each round starts from an empty one.
        manager().ClearCart();
        app.settle();
        openFilled();
        // The same dish in another line, which the reversed lines put where the asked one was.
        manager().AddToCart(103, 1, "Соус Сырный\n", {}, "480 г", 700, false);
        app.settle();
        app.backEnd.forgetRequests();
        // This line moves to row 0 when the list is reversed. It has the same dish number but
        // costs 700 and has a sauce, so a removal by row or by dish number alone would send the
        // wrong form.
        ASSERT_EQ(manager().cart().plates.last()->plateID, 103);
        app.tap(inside(line(0), "Minus"));
        interrupt();
        app.settle();
        EXPECT_THAT(sent("RemovePlateFromCart.php"), ElementsAre(pizzaRemoval));
    }
}

// Each fault hits an addition from the menu card, a change of count on the card, a change on the
// cart line and a removal. After each one the card, the line and the badge must agree with the
// cart the server holds.
TEST_F(CartTab, ACountThatTheServerHasNotTakenGoesBackOnTheCardAndTheLine)
{
    // Whether the server carried the change out although its answer did not arrive, and whether the customer is told
    // of a failure: an answer that may have been lost is not one, as the cart fetched next says what the server did.
    const QList<std::tuple<const char*, std::function<void(const QString&)>, bool, bool>> faults{
        {"dropped", [this](const QString& path) { app.backEnd.drop(path); }, true, false},
        {"failed", [this](const QString& path) { app.backEnd.fail(path); }, false, false},
        {"refused", [this](const QString& path) { app.backEnd.replace(path, R"({"error": true})"); }, false, true},
        {"not JSON", [this](const QString& path) { app.backEnd.replace(path, "<html>Bad gateway"); }, false, false},
    };
    // Covers the warnings of the round that answers with HTML, and so has to outlive the whole
    // loop.
    const Stage::ExpectedWarnings unreadable("not a JSON object");
    // Adds up all lines of dish 104, as the card on the menu shows one count for the dish. The
    // result is 0 when no line has it.
    const auto inCart = [] {
        int count = 0;
        for (const auto& line : manager().cart().plates)
            count += line->plateID == 104 ? line->count : 0;
        return count;
    };
    // Set anew for each fault and read inside the lambda below, which captures it by reference.
    bool isTold = false;
    // Runs one edit under one fault. The fault is set before the edit and taken away after it,
    // then the cart must no longer be loading and the badge must match the fetched cart. The
    // message is closed here, as it would cover the buttons of the next step.
    const auto fail = [&](const QString& path, const auto& spoil, const std::function<void()>& edit) {
        spoil(path);
        edit();
        EXPECT_EQ(app.message() != "", isTold) << path.toStdString();
        if (isTold)
            app.tap("ОК");
        EXPECT_EQ(app.message(), "") << "one message for one failure";
        app.backEnd.restore(path);
        EXPECT_FALSE(CartWindow::instance()->isLoading) << path.toStdString();
        EXPECT_EQ(badge(), QString::number(inCart())) << path.toStdString();
    };
    const auto cardCount = [] { return MainMenuScript::instance()->GetPlateRefByID(104)->countInCart; };
    // Gives -1 when the list has no first row, a value no count can equal, so a missing line fails
    // the comparison instead of crashing it.
    const auto lineCount = [] {
        const auto* line = CartWindow::instance()->platesContentRect->at<CartPlateScript>(0);
        return line ? line->currentCount.value() : -1;
    };
    for (const auto& [fault, spoil, taken, told] : faults) {
        SCOPED_TRACE(fault);
        isTold = told;
        // The dish must be absent at the start of each round, so that its card shows its price as
        // the button that adds it.
        manager().ClearCart();
        app.settle();
        LowerPanelScript::instance()->PressHome();
        app.settle();
        app.scrollTo("520₽");

        // From 0, the dropped addition ends at 1 since the server made it; after the other three
        // faults the count stays 0.
        fail("AddPlateToCart.php", spoil, [&] { app.tap("520₽"); });
        EXPECT_EQ(inCart(), taken ? 1 : 0) << "the cart is the server's";
        EXPECT_EQ(cardCount(), inCart());
        EXPECT_EQ(app.shows("Minus"), taken);
        // Adds the dish properly where the fault prevented it, so the next step starts from 1 in
        // every round. The card must have gone back to 0 for the tap to send an addition.
        if (!taken) {
            app.backEnd.forgetRequests();
            app.tap("520₽");
            EXPECT_THAT(app.backEnd.requests("AddPlateToCart.php"), testing::SizeIs(1)) << "and no change of count";
        }

        // Starting from 1, the dropped change ends at 2 and the others stay at 1.
        fail("ChangePlateCount.php", spoil, [&] { app.tap("Plus"); });
        EXPECT_EQ(inCart(), taken ? 2 : 1);
        EXPECT_EQ(cardCount(), inCart());
        EXPECT_EQ(app.textOf("Count"), QString::number(inCart()));
        app.screenshot(QString("menu-after-%1").arg(fault).replace(' ', '-'));

        open();
        // Remembered before the edit: the line goes from 2 to 3 in the dropped round and stays at
        // 1 in the others.
        const int shown = lineCount();
        fail("ChangePlateCount.php", spoil, [&] { app.tap(inside(line(0), "Plus")); });
        EXPECT_EQ(lineCount(), shown + (taken ? 1 : 0));
        EXPECT_EQ(lineCount(), inCart());
        fail("RemovePlateFromCart.php", spoil, [&] {
            // Lowers the count until the question about removal appears. From 3 this takes three
            // taps: to 2, to 1, then the question; from 1 it takes one. These changes of count are
            // not spoiled, and the limit of 5 ends the loop if the question never comes.
            for (int taps = 0; taps < 5 && !app.sees("Да"); ++taps)
                app.tap(inside(line(0), "Minus"));
            app.tap("Да");
        });
        EXPECT_EQ(app.shows("Гавайская"), !taken) << "the line is back unless the server removed it";
        if (!taken) {
            EXPECT_EQ(lineCount(), inCart());
        }
        app.screenshot(QString("cart-after-%1").arg(fault).replace(' ', '-'));
    }
}

// A cart that failed or was refused must not pass for an empty one, and there are ways out of that
// state: opening the tab, tapping the retry button, or leaving and coming back.
TEST_F(CartTab, ACartThatCouldNotBeFetchedIsFetchedAgainWhenTheTabOpens)
{
    // The dish is added, and the fetch after it fails: the card says 1 while no cart has arrived.
    LowerPanelScript::instance()->PressHome();
    app.settle();
    app.scrollTo("520₽");
    app.backEnd.fail("GetCartContent.php");
    app.tap("520₽");
    app.tap("ОК");
    ASSERT_EQ(MainMenuScript::instance()->GetPlateRefByID(104)->countInCart, 1);

    // Cleared before the panel button is pressed directly, because open() would also erase the
    // fetch to be counted.
    app.backEnd.forgetRequests();
    LowerPanelScript::instance()->PressCart();
    app.settle();
    EXPECT_THAT(app.backEnd.requests("GetCartContent.php"), testing::SizeIs(1)) << "opening the tab asks again";
    // The server is still failing, so the repeated fetch brings a message of its own to close.
    app.tap("ОК");
    EXPECT_TRUE(app.shows("CartFailed"));
    EXPECT_FALSE(app.shows("В корзине пусто"));
    app.screenshot("cart-failed");

    app.backEnd.restore("GetCartContent.php");
    app.tap("Повторить");
    EXPECT_TRUE(app.shows("Гавайская"));
    EXPECT_EQ(badge(), "1");

    // A refusal is no cart either.
    app.backEnd.replace("GetCartContent.php", R"({"error": true})");
    manager().GetCartData();
    app.settle();
    app.tap("ОК");
    EXPECT_TRUE(app.shows("CartFailed"));
    app.backEnd.restore("GetCartContent.php");
    // Retry is not tapped this time: leaving the tab and coming back must be enough to show the
    // dish.
    LowerPanelScript::instance()->PressHome();
    app.settle();
    app.backEnd.forgetRequests();
    LowerPanelScript::instance()->PressCart();
    app.settle();
    EXPECT_TRUE(app.shows("Гавайская"));

    LowerPanelScript::instance()->PressHome();
    app.settle();
    // Cleared after leaving, since leaving the cart fetches it by itself and would be counted with
    // the opening.
    app.backEnd.forgetRequests();
    LowerPanelScript::instance()->PressCart();
    app.settle();
    EXPECT_THAT(app.backEnd.requests("GetCartContent.php"), IsEmpty()) << "a cart that has arrived is not asked for";
}

// Restarts the app in several states and opens the tab afterwards, so a newly made tab must take
// over whatever the manager already knows: a failure, a refusal, a full cart or a fetch still on
// its way.
TEST_F(CartTab, ATabMadeAfterTheCartCameShowsItAsItStands)
{
    // Without a menu, nothing opens the tab before the customer does; the cart is read at start all the same.
    const auto restartWithoutMenu = [this] {
        // The catalogue stays broken for the rest of the test, so each restart comes up without a
        // menu.
        app.backEnd.fail("GetCatalog.php");
        app.restart();
        // More than one request may have failed at start, each with a message, so all of them are
        // closed before going on.
        while (app.message() != "")
            app.tap("ОК");
    };
    // A cart that could not be read at start, or that the server refused, is no empty cart while it is read again.
    for (const bool isRefused : {false, true}) {
        SCOPED_TRACE(isRefused ? "refused" : "failed");
        if (isRefused)
            app.backEnd.replace("GetCartContent.php", R"({"error": true})");
        else
            app.backEnd.fail("GetCartContent.php");
        restartWithoutMenu();
        // The next answer will be good but late. While it is out the tab must claim neither that
        // the cart is empty nor that it failed.
        app.backEnd.restore("GetCartContent.php");
        app.backEnd.hold("GetCartContent.php");
        LowerPanelScript::instance()->PressCart();
        app.settle();
        EXPECT_FALSE(app.shows("В корзине пусто"));
        EXPECT_FALSE(app.shows("CartFailed"));
        app.backEnd.release("GetCartContent.php");
        app.settle();
        EXPECT_TRUE(app.shows("В корзине пусто"));
    }

    // The simulated server keeps its cart over a restart of the app, so the two portions are there
    // for the new start to read.
    manager().AddToCart(103, 2, {}, {}, "480 г", 640, false);
    app.settle();
    restartWithoutMenu();
    EXPECT_EQ(badge(), "2");
    LowerPanelScript::instance()->PressCart();
    app.settle();
    EXPECT_TRUE(app.shows("Четыре сыра"));
    EXPECT_FALSE(app.find("OrderButton")->property("busy").toBool()) << "nothing is fetched";

    // Made while the start's fetch is still out, it waits for it.
    app.backEnd.hold("GetCartContent.php");
    restartWithoutMenu();
    LowerPanelScript::instance()->PressCart();
    app.settle();
    EXPECT_TRUE(CartWindow::instance()->isLoading) << "while the start's fetch is out";
    app.backEnd.release("GetCartContent.php");
    app.settle();
    EXPECT_FALSE(CartWindow::instance()->isLoading);

    // With a cart already on the screen, a new fetch makes the order button busy instead of hiding
    // the lines.
    app.backEnd.hold("GetCartContent.php");
    manager().GetCartData();
    app.settle();
    EXPECT_TRUE(app.find("OrderButton")->property("busy").toBool()) << "while the cart is fetched again";
    app.backEnd.release("GetCartContent.php");
    app.settle();
    EXPECT_FALSE(app.find("OrderButton")->property("busy").toBool());
}

// With both the change and the fetch lost, the last cart that arrived is all there is to show, so
// the card must fall back to its count and not keep the hoped-for one.
TEST_F(CartTab, ACardWhoseChangeAndTheCartAfterItAreBothLostShowsTheLastCount)
{
    LowerPanelScript::instance()->PressHome();
    app.settle();
    app.scrollTo("520₽");
    for (const SpoiledAnswer& spoiled : spoiledAnswers(app, "AddPlateToCart.php", {Spoil::Dropped, Spoil::Refused})) {
        SCOPED_TRACE(spoiled.name);
        spoiled.spoil();
        app.backEnd.fail("GetCartContent.php");
        app.tap("520₽");
        EXPECT_NE(app.message(), "");
        app.tap("ОК");
        // The last cart had no line of this dish, so the card goes back to its price button.
        EXPECT_EQ(MainMenuScript::instance()->GetPlateRefByID(104)->countInCart, 0);
        EXPECT_FALSE(app.shows("Minus"));
        app.backEnd.restore("AddPlateToCart.php");
        app.backEnd.restore("GetCartContent.php");
    }

    // Of the last cart, only the line of this very dish, options and portion included, is the card's.
    // One at a time: changes sent together may reach the server in any order.
    manager().ClearCart();
    app.settle();
    // Dish 104 with a sauce, three portions. It shares the dish number with the plain line added
    // next and must not be counted for it.
    manager().AddToCart(104, 3, "Соус Сырный\n", {}, "520 г", 520, false);
    app.settle();
    manager().AddToCart(104, 2, {}, {}, "520 г", 520, false);
    app.settle();
    app.backEnd.replace("AddPlateToCart.php", R"({"error": true})");
    app.backEnd.fail("GetCartContent.php");
    // Starts without a value, so the check at the end also fails when the callback never runs.
    std::optional<int> left;
    // The addition is refused and no new cart can be read, so the callback gets the count of the
    // matching line in the last cart: 2, and neither 3 from the line with the sauce nor 5 from
    // both.
    manager().AddToCart(104, 1, {}, {}, "520 г", 520, false, [&](std::optional<int> count) { left = count; });
    app.settle();
    app.tap("ОК");
    EXPECT_EQ(left, 2);
}

// A gift belongs to the line that brings it. When that line is removed, the next one takes over
// its row and must not inherit the gift.
TEST_F(CartTab, ADishThatBringsAGiftShowsItUnderItsOwnLine)
{
    // Names the gifts under one row. A missing row gives "no line", and a gift row left inside a
    // hidden block gives an empty string, so IsEmpty() accepts neither by mistake.
    const auto giftsUnder = [this](int index) {
        QStringList names;
        const auto* view = CartWindow::instance()->platesContentRect->at<CartPlateScript>(index);
        if (!view)
            return QStringList{"no line"};
        const PlateGiftCartManager* gifts = view->plateGifts;
        for (const CartGiftRow* row : gifts->rows->rows<CartGiftRow>())
            names.append(gifts->node()->isActive() ? row->nameText.value() : QString());
        return names;
    };
    manager().AddToCart(108, 1, {}, {}, "640 г", 790, false);
    app.settle();
    manager().AddToCart(103, 1, {}, {}, "480 г", 640, false);
    open();
    EXPECT_THAT(giftsUnder(0), ElementsAre("Ягодный морс"));
    const auto* gift =
        CartWindow::instance()->platesContentRect->at<CartPlateScript>(0)->plateGifts->rows->at<CartGiftRow>(0);
    const QString picture = manager().cart().plates.first()->gifts.value(0).picture_url;
    // The address must not be empty, or two missing pictures would count as a match.
    EXPECT_TRUE(!picture.isEmpty() && gift->loadImage->urlTarget() == picture) << "with its picture";
    EXPECT_THAT(giftsUnder(1), IsEmpty());
    app.scrollTo("Мясная");
    app.screenshot("cart-line-gift");

    // The removed dish was in row 0, so the pizza from row 1 moves up into it.
    manager().RemoveFromCart(108, {}, "640 г", 790, false);
    app.settle();
    EXPECT_THAT(giftsUnder(0), IsEmpty()) << "the reused line has no gift";
}

// The most a line for points can reach is what it already has plus what the remaining points can
// buy, whatever limit the server sends with it.
TEST_F(CartTab, BonusDishesAreLimitedByThePointsLeftAndNothingToSpendHidesTheToggle)
{
    open();
    // Each such line already has one portion and a limit of 7 from the server, so a different
    // limit afterwards shows that it was worked out from the points.
    const auto bonusLine = [](int price) {
        return QJsonObject{{"isForBonuses", true}, {"price", price}, {"count", 1}, {"maxCount", 7}};
    };
    const QJsonObject full{{"plateID", 7}, {"price", 100}, {"count", 2}, {"maxCount", 2}};
    // Lines of none, as the server may list them: one that may have none, and one that may have more.
    const QJsonObject none{{"plateID", 8}, {"price", 100}, {"count", 0}, {"maxCount", 0}};
    const QJsonObject noneYet{{"plateID", 9}, {"price", 100}, {"count", 0}, {"maxCount", 3}};
    answerWith({{"userBonuses", 400},
                {"plates", QJsonArray{bonusLine(150), bonusLine(0), full, bonusLine(1), none, noneYet}},
                {"isCanPayByBonuses", true},
                {"bonusesToPay", 0}});
    // 400 points buy two more at 150, and with the one in the cart that makes 3. A price of 0
    // keeps the server's 7, as there is nothing to divide by, and a price of 1 gives 400 + 1 =
    // 401.
    EXPECT_EQ(manager().cart().plates.first()->maxCount, 3);
    EXPECT_EQ(manager().cart().plates.at(1)->maxCount, 7);
    EXPECT_EQ(manager().cart().plates.at(3)->maxCount, 401) << "a dish for one point";
    // Paying by points is allowed here, but bonusesToPay is 0.
    EXPECT_FALSE(app.shows("BonusToggle"));
    const auto* bonusView = CartWindow::instance()->platesContentRect->at<CartPlateScript>(0);
    ASSERT_TRUE(bonusView);
    EXPECT_EQ(bonusView->priceText.value(), bonusText(150));

    // Row 2 already has 2 of 2, row 4 may have none, and row 5 has none to take away. Each tap
    // still sends a count, held within the line's range.
    app.tap(inside(line(2), "Plus"));
    app.tap(inside(line(4), "Plus"));
    app.tap(inside(line(5), "Minus"));
    QStringList counts;
    for (const demo::Request& request : app.backEnd.requests("ChangePlateCount.php"))
        counts.append(request.field("Count"));
    EXPECT_THAT(counts, ElementsAre("2", "0", "0")) << "no more than the most, and a line of none is not removed";
}

// Covers the wording for one, few and many points as well as the two reasons to hide the toggle:
// zero points to spend, or paying by points not allowed.
TEST_F(CartTab, TheBonusToggleShowsThePointsTheServerOffersAndWhetherTheyAreTaken)
{
    struct Case {
        bool allowed, taken;
        int points;
        QString text, detail; // empty when the toggle is hidden
    };
    // Each case follows one that showed the toggle taken, so a reused toggle cannot keep its mark.
    const Case cases[] = {
        {true, false, 1, "Потратить 1 бонус", "Максимум 300"},
        {true, true, 250, "Потратить 250 бонусов", "Максимум 300"},
        {true, false, 22, "Потратить 22 бонуса", "Максимум 300"},
        {true, true, 0, "", ""},
        {false, false, 100, "", ""},
    };
    openFilled();
    // Found once and kept through all cases, so each one checks the same toggle with its earlier
    // state.
    auto* toggle = findInScene<CartBonusesScript>();
    ASSERT_TRUE(toggle);
    for (const Case& c : cases) {
        answerWith({{"isCanPayByBonuses", true}, {"isPayingByBonuses", true}, {"bonusesToPay", 5}});
        answerWith({{"isCanPayByBonuses", c.allowed},
                    {"isPayingByBonuses", c.taken},
                    {"bonusesToPay", c.points},
                    {"maxBonusesToPay", 300}});
        // Being taken does not keep the toggle in view: the case with 0 points is marked as taken
        // and still hidden.
        EXPECT_EQ(toggle->node()->isActive(), !c.text.isEmpty()) << c.points;
        if (c.text.isEmpty())
            continue;
        EXPECT_EQ(toggle->spendBonusesText.value(), c.text);
        EXPECT_EQ(toggle->maxSpendBonusesText.value(), c.detail);
        EXPECT_EQ(toggle->isSelected.value(), c.taken) << c.points;
    }
}

// Touches each control below the lines once and reads the forms it sends. The forms for the
// counters are checked late, after all the taps, so their number matters too.
TEST_F(CartTab, OffersCountersBonusesAndTheCommentReachTheServer)
{
    openFilled();
    app.tap("Ягодный морс");
    EXPECT_THAT(sent("AddPlateToCart.php"), ElementsAre(Fields{{"PlateID", "924"},
                                                               {"Count", "1"},
                                                               {"Modifiers", ""},
                                                               {"ModifiersIDs", ""},
                                                               {"Mass", "400 мл"},
                                                               {"Price", "130"},
                                                               {"IsFromRecomendations", "1"}}));
    app.screenshot("cart-offers");
    // The same drink once more, this time not as an offer. The cart now has four lines, and two of
    // them differ just in where they came from.
    manager().AddToCart(924, 1, {}, {}, "400 мл", 130, false);
    app.settle();
    // Tapping the offer again takes it back, which must remove the offered drink and leave the
    // other.
    app.tap(findInScene<CartRecomendationsScript>()->firstLine->cards->rows<Node>().value(0));
    ASSERT_EQ(manager().cart().plates.size(), 3) << "the drink that was not offered stays";
    EXPECT_FALSE(manager().cart().plates.last()->isFromRecomendations);

    app.tap(inside(app.find("Counter Палочки"), "Plus"));
    app.tap(inside(app.find("Counter Соевый соус"), "Minus"));
    // One tap more than the most allowed. The counts sent are 1, 2, 3 and 3: the last tap sends a
    // request but does not pass the limit.
    for (int taps = 0; taps < 4; ++taps)
        app.tap(inside(app.find("Counter Острое масло"), "Plus"));
    // On and off again, which gives the forms with 1 and then 0.
    app.tap("BonusToggle");
    app.tap("BonusToggle");
    app.type("OrderComment", "ring twice");
    // Two price steps give the window one row for orders from 0 and one for orders from 1500.
    app.backEnd.edit("GetCartContent.php", [](QJsonObject& cart) {
        cart["deliveryPriceSteps"] = QJsonArray{QJsonObject{{"minPrice", 0}, {"deliveryPrice", 200}},
                                                QJsonObject{{"minPrice", 1500}, {"deliveryPrice", 0}}};
    });
    manager().GetCartData();
    app.settle();
    app.tap("DeliveryPrice");
    app.screenshot("cart-delivery-prices");
    EXPECT_TRUE(app.sees("Заказ от 1500₽") && app.sees("Заказ от 0₽") && app.sees("200₽"))
        << app.texts().join(" | ").toStdString();
    app.tap(localised("DeliveryPanel/Ready"));
    EXPECT_FALSE(app.showsScreen("DeliveryPricePopUp"));
    app.screenshot("cart-end");

    EXPECT_THAT(sent("SetCutleryCount.php"), ElementsAre(Fields{{"CutleryID", "2"}, {"Count", "1"}}));
    EXPECT_THAT(sent("SetAdditionsCount.php"),
                ElementsAre(Fields{{"AdditionID", "1"}, {"Count", "0"}}, Fields{{"AdditionID", "3"}, {"Count", "1"}},
                            Fields{{"AdditionID", "3"}, {"Count", "2"}}, Fields{{"AdditionID", "3"}, {"Count", "3"}},
                            Fields{{"AdditionID", "3"}, {"Count", "3"}}));
    EXPECT_THAT(sent("UseBonusesToPay.php"), ElementsAre(Fields{{"IsUseBonuses", "1"}}, Fields{{"IsUseBonuses", "0"}}));
    EXPECT_THAT(sent("ChangeOrderComment.php"), ElementsAre(Fields{{"Comment", "ring twice"}}));

    // Looks the counter up at each call, so the value comes from what is on the screen after the
    // latest fetch.
    const auto chopsticks = [this] {
        return app.find("Counter Палочки")->componentInChildren<CutleryItem>()->count.value();
    };
    // A failed server may have taken it, and the cart read again says; a refusal or a rejected request says why.
    const QList<std::pair<std::function<void()>, bool>> faults{
        {[this] { app.backEnd.fail("SetCutleryCount.php"); }, false},
        {[this] { app.backEnd.replace("SetCutleryCount.php", R"({"error": true})"); }, true},
        {[this] { app.backEnd.fail("SetCutleryCount.php", 403); }, true},
    };
    // The path is not restored between rounds: each fault takes the place of the one before. Each
    // time the tap tries to go from 1 to 2 and the count must return to 1.
    for (const auto& [spoil, isTold] : faults) {
        spoil();
        app.tap(inside(app.find("Counter Палочки"), "Plus"));
        EXPECT_EQ(app.message() != "", isTold);
        if (isTold)
            app.tap("ОК");
        EXPECT_EQ(chopsticks(), 1) << "what the server has";
    }
}

// The lists of cutlery and additions come wholly from the server, with their limits, and a heading
// goes away together with its empty list.
TEST_F(CartTab, CountersOfferWhatTheServerListsUpToItsMost)
{
    openFilled();
    const auto counter = [](int id, const char* title, int count, int most) {
        return QJsonObject{{"id", id}, {"title", title}, {"count", count}, {"maxCount", most}};
    };
    answerWith({{"cutlery", QJsonArray{counter(2, "Палочки", 0, 0)}},
                {"additions", QJsonArray{counter(3, "Острое масло", 1, 2)}},
                {"canAddForFree", 2},
                {"additionsPrice", 40}});
    app.tap(inside(app.find("Counter Палочки"), "Plus"));
    EXPECT_EQ(app.find("Counter Палочки")->componentInChildren<CutleryItem>()->count.value(), 0) << "none may be taken";
    // Passes whether or not the tap sent a request; if it did, the count in it must not exceed the
    // limit of 0.
    for (const demo::Request& request : app.backEnd.requests("SetCutleryCount.php"))
        EXPECT_EQ(request.field("Count"), "0");
    // The two numbers are canAddForFree and additionsPrice from the answer above.
    EXPECT_TRUE(
        app.shows("Бесплатно можно добавить - 2 шт\nТекущая стоимость - 40₽"))
        << app.texts().join(" | ").toStdString();

    answerWith({{"cutlery", QJsonArray{}}, {"additions", QJsonArray{}}});
    EXPECT_FALSE(app.shows("Counter Палочки"));
    EXPECT_FALSE(app.shows("Counter Острое масло"));
    EXPECT_FALSE(app.shows(localised("Cart/Additions")));
    EXPECT_FALSE(app.shows(localised("Cart/Cutlery")));
}

// Checks how offers are shared between the two rows, what each card shows, and that a tapped card
// keeps its mark while it is scrolled out of view.
TEST_F(CartTab, OffersAreSplitIntoTwoRowsAndEachShowsItsDish)
{
    openFilled();
    EXPECT_FALSE(app.shows(localised("Cart/Tableware"))) << "none on sale here";
    const auto* offers = findInScene<CartRecomendationsScript>();
    const QString picture = manager().cart().recomendations.value(0).thumbnailPicture;
    ASSERT_NE(picture, "");
    EXPECT_EQ(offers->firstLine->cards->at<CartRecomendationItem>(0)->loadImage->urlTarget(), picture)
        << "each card shows its dish";
    // The price is 100 plus the number, so a card that shows another dish's data is noticed, and
    // number 2 alone is marked as already in the cart.
    const auto offer = [](int id) {
        return QJsonObject{{"plateID", id},
                           {"name", QString("Морс %1").arg(id)},
                           {"price", 100 + id},
                           {"mass", "400 мл"},
                           {"isHaveInCart", id == 2}};
    };
    // The first row takes two offers before the second gets one: 2 give 2 and 0, 3 give 2 and 1, 4
    // give 2 and 2.
    for (const auto& [count, first, second] : {std::tuple{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 2, 1}, {4, 2, 2}}) {
        SCOPED_TRACE(count);
        QJsonArray listed;
        for (int id = 1; id <= count; ++id)
            listed.append(offer(id));
        answerWith({{"recomendations", listed}});
        EXPECT_EQ(app.shows("Добавить к заказу?"), count > 0);
        EXPECT_EQ(offers->firstLine->cards->count.value(), first);
        EXPECT_EQ(offers->secondLine->cards->count.value(), second);
    }
    // After the round with four offers, the second card of the first row is number 2, at 100 + 2 =
    // 102 and marked as taken.
    const auto* card = offers->firstLine->cards->at<CartRecomendationItem>(1);
    EXPECT_EQ(std::tuple(card->titleText.value(), card->mass_text.value(), card->priceText.value(), card->isOn.value()),
              std::tuple(QString("Морс 2"), QString("400 мл"), QString("102₽"), true));
    EXPECT_FALSE(offers->firstLine->cards->at<CartRecomendationItem>(0)->isOn);

    // Taken before the cart has answered, an offer stays taken when its card is scrolled away and back.
    QJsonArray many;
    for (int id = 3; id <= 14; ++id)
        many.append(offer(id));
    answerWith({{"recomendations", many}});
    // Looks for the card among the rows that exist at the moment. It gives no value when the card
    // is not among them, so the check cannot pass on a missing card.
    const auto isTaken = [offers] {
        for (const auto* shown : offers->firstLine->cards->rows<CartRecomendationItem>())
            if (shown->titleText.value() == "Морс 4")
                return std::optional<bool>(shown->isOn);
        return std::optional<bool>();
    };
    // While this answer is held, no newer cart can arrive, so the mark comes from the tap alone.
    app.backEnd.hold("AddPlateToCart.php");
    app.scrollTo("Морс 3");
    // Kept as a point on the screen and not as a card, because the cards move away with each drag.
    const QPointF start = Stage::centreOf(app.find("Морс 3"));
    app.drag(start, start - QPointF(256, 0));
    app.tap("Морс 4");
    ASSERT_EQ(isTaken(), true);
    // Far enough to take the card out of the row and back, so that its row has to be filled again.
    for (int drag = 0; drag < 4; ++drag)
        app.drag(start, start - QPointF(300, 0));
    for (int drag = 0; drag < 4; ++drag)
        app.drag(start, start + QPointF(300, 0));
    EXPECT_EQ(isTaken(), true);
    app.backEnd.release("AddPlateToCart.php");
    app.settle();
}

namespace {
/// Scrolls the cart down and the row of offers that holds the card sideways, leaves the tab and opens it again: both
/// are back at their start.
void expectEachOpeningToStartAfresh(CartTab& tab, const QString& card, const ScrollAdvanced* offers)
{
    App& app = tab.app;
    const ScrollAdvanced* list = CartWindow::instance()->scrollScript;
    // The card has to be on the screen before its centre can be used as the start of a drag. The
    // row is moved first, as the next scroll takes the list on down to the comment.
    app.scrollTo(card);
    const QPointF start = Stage::centreOf(app.find(card));
    app.drag(start, start - QPointF(200, 0));
    app.scrollTo("OrderComment");
    // Both must really have moved, or finding them at their start later would prove nothing. A
    // failed ASSERT leaves just this function, and the calling test goes on.
    ASSERT_NE(list->position(), QPointF(0, 0));
    ASSERT_NE(offers->position(), QPointF(0, 0));
    LowerPanelScript::instance()->PressProfile();
    app.settle();
    tab.open();
    EXPECT_EQ(list->position(), QPointF(0, 0));
    EXPECT_EQ(offers->position(), QPointF(0, 0));
}
} // namespace

// Repeated for both rows of offers, since each has a scroll position of its own.
TEST_F(CartTab, EachOpeningShowsTheCartAndItsOffersFromTheStart)
{
    openFilled();
    const auto* offers = findInScene<CartRecomendationsScript>();
    expectEachOpeningToStartAfresh(*this, "Ягодный морс", offers->firstLine->scroll);
    // The dish is taken from the row itself, as its name depends on how the offers were shared
    // out.
    const QString inSecondRow = offers->secondLine->cards->at<CartRecomendationItem>(0)->titleText;
    expectEachOpeningToStartAfresh(*this, inSecondRow, offers->secondLine->scroll);
}

TEST_F(CafeCartTab, EachOpeningShowsTheTablewareFromTheStart)
{
    // Six pieces make the row wide enough to be dragged sideways, which the helper requires.
    openFilled(7);
    QJsonArray tableware;
    for (int id = 1; id <= 6; ++id)
        tableware.append(QJsonObject{{"plateID", id}, {"name", QString("Прибор %1").arg(id)}, {"price", 100}});
    answerWith({{"pelmarCutlery", tableware}});
    expectEachOpeningToStartAfresh(*this, "Прибор 1", findInScene<CartPelmarCutleryScript>()->firstLine->scroll);
}

// A code is first checked, and sent on to be applied when the check passes. The refused codes
// leave the field open for the next one, so they can be tried one after another on the same cart.
TEST_F(CartTab, PromoCodesAreCheckedBeforeTheyAreApplied)
{
    manager().AddToCart(103, 1, {}, {}, "480 г", 640, false);
    open();
    // The field is still empty, so the tap must send nothing.
    app.tap("ApplyPromoCode");
    EXPECT_THAT(sent("CheckPromocode.php"), IsEmpty()) << "no code to check";
    // A code for orders above a sum is not one for an order of just that sum.
    const int total = int(manager().cart().totalPrice);
    // Sets the lowest sum to exactly the cart's 640, which must be refused: the order has to
    // exceed it.
    app.backEnd.edit("CheckPromocode.php", [total](QJsonObject& answer) { answer["minPrice"] = total; });
    app.type("PromoCodeField", "MINUS300");
    app.tap("ApplyPromoCode");
    EXPECT_EQ(app.textOf("PromoCodeStatus"), "Заказ должен быть больше " + moneyText(total));
    app.backEnd.restore("CheckPromocode.php");
    const QList<std::pair<QString, QString>> cases{
        {"NOPE", "Промокод не найден"},
        {"SUMMER", "Вы больше не можете использовать этот промокод"},
        {"MINUS300", "Заказ должен быть больше 1500₽"},
        {"SWEET", "Промокод применен! Подарок добавлен"}};
    // The first three are turned down by the check, with 640 falling short of the 1500 that the
    // third one needs. That leaves SWEET as the one form sent to AddPromocode.php.
    for (const auto& [code, status] : cases) {
        app.type("PromoCodeField", code);
        app.tap("ApplyPromoCode");
        EXPECT_EQ(app.textOf("PromoCodeStatus"), status);
    }
    EXPECT_THAT(sent("AddPromocode.php"), ElementsAre(Fields{{"Promocode", "SWEET"}}));
    EXPECT_FALSE(app.shows("ApplyPromoCode")) << "an applied code is taken off, not applied again";
    app.scrollTo("Чизкейк");
    app.screenshot("cart-promo-code");

    app.tap("DeletePromoCode");
    EXPECT_FALSE(app.shows("Чизкейк"));
    EXPECT_EQ(manager().cart().promocodeType, 0);

    // A failed check shows a message and applies nothing; once the message is closed the button is
    // there to try again.
    app.backEnd.fail("CheckPromocode.php");
    app.type("PromoCodeField", "TIFFIN10");
    app.tap("ApplyPromoCode");
    EXPECT_NE(app.message(), "");
    app.back();
    EXPECT_TRUE(app.sees("ApplyPromoCode"));

    app.backEnd.replace("CheckPromocode.php", R"({"error": true})");
    app.tap("ApplyPromoCode");
    EXPECT_TRUE(app.message().startsWith("Аккаунт не найден"));
    app.tap("ОК");
    EXPECT_EQ(app.textOf("PromoCodeStatus"), "Промокод не найден") << "the refusal's answer is still read";

    app.backEnd.replace("CheckPromocode.php", R"({"error": "Срок действия промокода истёк вчера"})");
    app.tap("ApplyPromoCode");
    EXPECT_EQ(app.message(), "Срок действия промокода истёк вчера");
    app.tap("ОК");
    EXPECT_EQ(app.textOf("PromoCodeStatus"), "") << "the server's reason is told once, and nothing else";
    EXPECT_TRUE(app.sees("ApplyPromoCode")) << "and the code may be sent again";
}

// The panel follows the cart and not what was typed: whether a code is possible, which code is
// held, its kind and its gift all come from the answer.
TEST_F(CartTab, ThePromoCodePanelShowsTheCodeTheCartHolds)
{
    openFilled();
    EXPECT_FALSE(app.shows("PromoCodeStatus")) << "no empty line under the field";
    answerWith({{"canHavePromocode", false}});
    EXPECT_FALSE(app.shows("PromoCodeField"));
    answerWith({{"promocode", "WINTER"}});
    EXPECT_EQ(app.textOf("PromoCodeField"), "WINTER") << "a code the server holds, typed elsewhere";

    // Sent from the keyboard, and not to be edited while it is checked.
    const PromoCodePanel* panel = findInScene<PromoCodePanel>();
    // Held so that the field can be seen locked while the check is under way, and open again after
    // the answer.
    app.backEnd.hold("CheckPromocode.php");
    app.type("PromoCodeField", "SWEET");
    app.pressKey(Qt::Key_Return);
    EXPECT_FALSE(panel->promocodeInput->isSelected()) << "the keyboard goes with the code sent";
    EXPECT_FALSE(panel->promocodeInput->interactable);
    app.backEnd.release("CheckPromocode.php");
    app.settle();
    EXPECT_TRUE(panel->promocodeInput->interactable);
    ASSERT_TRUE(app.shows("Чизкейк"));
    // Each kind of code the server may hold next, with the status and the gift that go with it.
    const QList<std::tuple<int, QString, bool>> kinds{
        {2, "Промокод применен! Скидка 300₽", false},
        {3, "Промокод применен! Подарок добавлен", true},
        {1, "Промокод применен! Скидка 300₽", false},
        {3, "Промокод применен! Подарок добавлен", true},
        {0, "", false},
    };
    // The kind with a gift comes between kinds without one, so a gift or status left from the
    // round before would show. The saving of 300 is in every answer, but just kinds 1 and 2
    // mention it.
    for (const auto& [kind, status, hasGift] : kinds) {
        SCOPED_TRACE(kind);
        answerWith({{"promocodeType", kind}, {"promocodeSale", 300}});
        EXPECT_EQ(app.textOf("PromoCodeStatus"), status);
        EXPECT_EQ(app.shows("PromoCodeStatus"), !status.isEmpty());
        EXPECT_EQ(app.shows("Чизкейк"), hasGift);
        EXPECT_EQ(app.shows("ApplyPromoCode"), kind == 0);
        if (kind != 0) {
            EXPECT_EQ(panel->promocodeColor.value(), panel->settings->correctPromocodeColor.targetColor) << "good news";
        }
    }

    // Taken off at once, before the server has answered.
    answerWith({});
    // The answer that would confirm the removal is held, so the gift and the status must go by the
    // panel's own doing.
    app.backEnd.hold("DeletePromocode.php");
    app.tap("DeletePromoCode");
    EXPECT_FALSE(app.shows("Чизкейк"));
    EXPECT_FALSE(app.shows("PromoCodeStatus"));
    EXPECT_TRUE(app.shows("ApplyPromoCode"));
    app.backEnd.release("DeletePromocode.php");
    app.settle();
}

// Runs each kind of edit with its answer dropped after the server has carried it out. That is no
// failure to report: the cart is fetched once and shown as it is.
TEST_F(CartTab, AnEditWhoseAnswerIsLostShowsTheServersCartAndSaysNothingFailed)
{
    openFilled();
    // The number is asked for when the edit runs, as the line's identity comes from the cart held
    // at that time.
    const auto lineID = [] { return manager().cart().plates.value(0)->id; };
    // The order matters, since all edits work on one cart: codes and gifts are added before they
    // are removed, and the pizza's line goes near the end because earlier edits need it. Clearing
    // the cart comes last.
    const QList<std::pair<QString, std::function<void()>>> edits{
        {"AddPlateToCart.php", [] { manager().AddToCart(924, 1, {}, {}, "400 мл", 130, true); }},
        {"ChangePlateCount.php", [] { manager().ChangePlateCount(103, 3, {}, "480 г", 640, false); }},
        {"ChangePlateComment.php", [&] { manager().ChangePlateComment(lineID(), "no onion"); }},
        {"SetOrderDateTime.php", [] { manager().SetOrderDateTime("now"); }},
        {"AddPromocode.php", [] { manager().AddPromocode("SWEET"); }},
        {"DeletePromocode.php", [] { manager().DeletePromocode(); }},
        {"AddGift.php", [] { manager().AddGift("1"); }},
        {"DeleteGift.php", [] { manager().DeleteGift(); }},
        {"SetAdditionsCount.php", [] { manager().SetAdditionsCount(3, 2); }},
        {"UseBonusesToPay.php", [] { manager().UseBonusesToPay(true); }},
        {"ChangeOrderComment.php", [] { manager().ChangeOrderComment("ring twice"); }},
        {"SetCutleryCount.php", [] { manager().SetCutleryCount(2, 3); }},
        {"RemovePlateFromCart.php", [] { manager().RemoveFromCart(103, {}, "480 г", 640, false); }},
        {"ClearCart.php", [] { manager().ClearCart(); }},
    };
    for (const auto& [path, edit] : edits) {
        SCOPED_TRACE(path.toStdString());
        app.backEnd.drop(path);
        app.backEnd.forgetRequests();
        edit();
        app.settle();
        EXPECT_EQ(app.message(), "");
        // The request must also be registered as one whose lost answer calls for reading the cart
        // again.
        EXPECT_EQ(Request::changingRequests().value("NewApi/Cart/" + path), AfterLoss::ReadAgain);
        const QList<demo::Request> fetches = app.backEnd.requests("GetCartContent.php");
        ASSERT_THAT(fetches, testing::SizeIs(1)) << "the cart is read again";
        // Compares the manager's cart, written out as text, with the very answer that was fetched,
        // so a difference in any field that is written out counts.
        const auto held = json::parse<CartServerResponce>(fetches[0].answer);
        ASSERT_TRUE(held);
        EXPECT_EQ(json::toText(manager().cart()), json::toText(*held)) << "and shown as the server holds it";
        EXPECT_FALSE(CartWindow::instance()->isLoading);
        app.backEnd.restore(path);
    }

    // When the cart cannot be read either, the customer learns that it is not known what it holds.
    app.backEnd.drop("AddPlateToCart.php");
    app.backEnd.fail("GetCartContent.php");
    manager().AddToCart(103, 1, {}, {}, "480 г", 640, false);
    app.settle();
    // The server may or may not have made the edit, so the message has its own words and title and
    // does not say that it failed.
    EXPECT_EQ(app.message(), localised("Cart/AnswerLost"));
    EXPECT_EQ(app.textOf("PopUpTitle"), localised("Cart/AnswerLostTitle")) << "the edit may have been made";
    app.tap("ОК");
    EXPECT_TRUE(CartWindow::instance()->isStale);
    EXPECT_FALSE(CartWindow::instance()->isLoading);
}

// Goes through what can stand between the button and the order form: a gift to choose, a closed
// restaurant and a reminder about gifts. The number of form requests is checked after each of
// them.
TEST_F(CartTab, TheOrderButtonOffersTheGiftAndALaterTimeCanBeChosen)
{
    openFilled();
    // Counts the signals from here on, so it has to be connected before the first tap on the
    // button.
    const QSignalSpy forms(findInScene<OrderChecks>(), &OrderChecks::orderFormRequested);
    const QString giftPicture = manager().cart().availableGiftPicture;
    EXPECT_TRUE(!giftPicture.isEmpty() && CartWindow::instance()->giftImage->urlTarget() == giftPicture);
    app.tap("OrderTime");
    EXPECT_TRUE(app.sees("Сейчас"));
    // Takes the slot shown first, which is sent as "now" and not as a date.
    app.tap("ChooseSlot");
    app.tap("OrderTime");
    const QPointF days = Stage::centreOf(app.find("DayWheel"));
    // Turns the wheel of days upwards by 50, enough to reach the next day.
    app.drag(days, days - QPointF(0, 50));
    app.screenshot("cart-time");
    const QList<CartServerResponceTimeList> offered = manager().cart().allowedOrderTimeList;
    // The first ten characters of a slot are its date, as in "2024-05-05 09:30", so this finds the
    // first slot on another day than the list's first one.
    const auto tomorrow = std::ranges::find_if(
        offered, [&](const auto& slot) { return slot.datetime.left(10) != offered.first().datetime.left(10); });
    // Must hold before the iterator is used below.
    ASSERT_NE(tomorrow, offered.end());
    app.tap("ChooseSlot");
    EXPECT_THAT(sent("SetOrderDateTime.php"),
                ElementsAre(Fields{{"DateTime", "now"}}, Fields{{"DateTime", tomorrow->datetime}}));
    EXPECT_TRUE(app.textOf("OrderTime").startsWith("Завтра в "));

    // With a gift available and none chosen, the button offers the choice before it asks for the
    // form.
    app.tap("OrderButton");
    app.tap("Выбрать");
    EXPECT_EQ(findInScene<GiftsManager>()->titleText.value(), "Выберите подарок") << "one pack, not 1 of 1";
    // No gift is marked yet, so the button must send nothing.
    app.tap("ChooseGift");
    EXPECT_THAT(sent("AddGift.php"), IsEmpty());
    app.tap("Пончик в глазури");
    app.screenshot("cart-gifts");
    // Each change shows at once, before the server has answered.
    app.backEnd.hold("AddGift.php");
    app.tap("ChooseGift");
    EXPECT_FALSE(app.shows("GiftOffer"));
    app.backEnd.release("AddGift.php");
    app.settle();
    EXPECT_THAT(sent("AddGift.php"), ElementsAre(Fields{{"GiftID", "1"}}));
    // The same in the other direction: the gift leaves the screen while its removal is still
    // unanswered.
    app.backEnd.hold("DeleteGift.php");
    app.tap("DeleteGift");
    EXPECT_FALSE(app.shows("DeleteGift"));
    app.backEnd.release("DeleteGift.php");
    app.settle();
    EXPECT_TRUE(app.shows("GiftOffer"));
    EXPECT_EQ(forms.size(), 0);

    // Several gift names come in one string, divided by a vertical bar, and each is shown by
    // itself.
    answerWith(
        {{"activatedGift", true}, {"activatedGiftName", "Один|Два"}, {"activatedGiftImages", ""}, {"isClosed", true}});
    app.screenshot("cart-closed");
    EXPECT_TRUE(app.shows("Два"));
    EXPECT_FALSE(app.shows("GiftOffer")) << "a gift that the server holds takes the offer's place";
    app.tap("OrderButton");
    EXPECT_EQ(forms.size(), 0);
    // This answer replaces the one before, so the activated gift and the closed state are gone and
    // just the new flag is left to stop the order.
    answerWith({{"canOrderFromHere", false}});
    EXPECT_FALSE(app.shows("Два")) << "nor stays once the server no longer holds it";
    EXPECT_FALSE(CartWindow::instance()->canOrder);
    EXPECT_EQ(app.textOf("OrderTime"), "Ресторан больше не работает");
    answerWith({{"canPreorder", false}});
    app.tap("OrderTime");
    EXPECT_FALSE(app.showsScreen("OrderTimeSheet")) << "no later time can be chosen";

    // No gift can be chosen now, so the button reminds of the sum from which one is given. Closing
    // the reminder goes back to the cart, while skipping it continues to the form.
    answerWith({{"availableGifts", false}});
    app.tap("OrderButton");
    EXPECT_EQ(app.message(), "При заказе от 1000₽ Мы дарим подарок!");
    app.tapAt({187, 40});
    EXPECT_EQ(app.message(), "") << "a tap beside the reminder closes it";
    EXPECT_EQ(forms.size(), 0) << "and orders nothing";
    answerWith({{"availableGifts", false}, {"giftLowestPrice", 1}});
    app.tap("OrderButton");
    EXPECT_EQ(app.message(), "При заказе от 1₽ Мы дарим подарок!");
    app.tap("Пропустить");
    EXPECT_EQ(forms.size(), 1);
    // Leaves the order form, so that the cart can be tapped again.
    app.back();
    // A lowest price of 0 means there is no gift to remind of, and the form is asked for at once.
    answerWith({{"availableGifts", false}, {"giftLowestPrice", 0}});
    app.tap("OrderButton");
    EXPECT_EQ(app.message(), "") << "no gift to remind of";
    EXPECT_EQ(forms.size(), 2);
}

// The first row has all three flags in order; each of the others changes one of them, and that
// alone must disable the button.
TEST_F(CartTab, TheOrderButtonNeedsEachOfItsFlags)
{
    openFilled();
    for (const auto& [canOrder, fromHere, isClosed, enabled] : {std::tuple{true, true, false, true},
                                                                {false, true, false, false},
                                                                {true, false, false, false},
                                                                {true, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << canOrder << fromHere << isClosed);
        answerWith({{"canOrder", canOrder}, {"canOrderFromHere", fromHere}, {"isClosed", isClosed}});
        EXPECT_EQ(CartWindow::instance()->canOrder, enabled);
    }
}

// Builds the app itself instead of using the fixture, because the first fetch has to be held
// before the app starts. The fixture has already started it by the time a test's body runs.
TEST(CartStates, EachShowsItsOwnPartsAndNoOther)
{
    // The parts of the tab that come and go; each state names those it shows, and every other must be absent.
    App app({.token = demo::customerToken});
    app.backEnd.hold("GetCartContent.php");
    app.start();
    LowerPanelScript::instance()->PressCart();
    app.settle();
    const QStringList parts{"CartLoading",  "В корзине пусто", "CartFailed",  "BonusPlates",
                            "PersonalSale", "DeliveryPrice",   "BonusToggle", "OrderButton"};
    // Goes through the whole list of parts for each state, so a part that wrongly stays is
    // reported as well as one that is missing. The block around the payment rows must show exactly
    // when one of its rows does.
    const auto expectShown = [&](const char* state, const QStringList& shown) {
        for (const QString& part : parts)
            EXPECT_EQ(app.shows(part), shown.contains(part)) << state << ": " << part.toStdString();
        const bool anyPayment = std::ranges::any_of(QStringList{"BonusToggle", "PersonalSale", "DeliveryPrice"},
                                                    [&](const QString& row) { return shown.contains(row); });
        EXPECT_EQ(app.shows("PaymentBlock"), anyPayment) << state << ": the block around them";
    };
    const auto answerWith = [&](const QJsonObject& changes) {
        app.backEnd.edit("GetCartContent.php", [changes](QJsonObject& cart) {
            for (const QString& key : changes.keys())
                cart[key] = changes[key];
        });
        CartManager::instance()->GetCartData();
        app.settle();
    };
    expectShown("the first fetch under way", {"CartLoading"});

    app.backEnd.release("GetCartContent.php");
    app.settle();
    expectShown("empty", {"В корзине пусто", "BonusPlates"});
    // A second fetch over a known empty cart must keep the empty view and not go back to the
    // loading one.
    app.backEnd.hold("GetCartContent.php");
    CartManager::instance()->GetCartData();
    app.settle();
    expectShown("empty and fetched again", {"В корзине пусто", "BonusPlates"});
    app.backEnd.release("GetCartContent.php");
    app.settle();
    app.backEnd.fail("GetCartContent.php");
    CartManager::instance()->GetCartData();
    app.settle();
    app.tap("ОК");
    expectShown("empty and failed", {"CartFailed", "BonusPlates"});
    // This time the refusal has words of its own, which are shown in the tab as well. They must go
    // when a later fetch fails without any.
    app.backEnd.replace("GetCartContent.php", R"({"error": "Корзина на обслуживании"})");
    CartManager::instance()->GetCartData();
    app.settle();
    app.tap("ОК");
    expectShown("refused", {"CartFailed", "BonusPlates"});
    EXPECT_TRUE(app.shows("Корзина на обслуживании"));
    EXPECT_FALSE(LowerPanelScript::instance()->cartNotEmptyCircle) << "a refusal is no cart";
    app.backEnd.fail("GetCartContent.php");
    CartManager::instance()->GetCartData();
    app.settle();
    app.tap("ОК");
    EXPECT_FALSE(app.shows("Корзина на обслуживании")) << "the words of a refusal that a failure has followed";
    app.backEnd.restore("GetCartContent.php");

    // From here on the cart has a line, so the states below are those of a cart that can be
    // ordered.
    CartManager::instance()->AddToCart(103, 1, {}, {}, "480 г", 640, false);
    app.settle();
    app.backEnd.hold("GetCartContent.php");
    CartManager::instance()->GetCartData();
    app.settle();
    EXPECT_TRUE(app.find("OrderButton")->property("busy").toBool()) << "while the cart is fetched again";
    app.backEnd.release("GetCartContent.php");
    app.settle();
    EXPECT_FALSE(app.find("OrderButton")->property("busy").toBool());

    // Switches the three payment rows off, so that each later state shows just the row its own
    // changes turn on.
    const QJsonObject plain{{"deliveryType", 0}, {"personalSale", 0}, {"isCanPayByBonuses", false}};
    // Lays the changes over a copy of the plain answer. It is needed because each answer replaces
    // the one before and would otherwise bring the server's own values back.
    const auto with = [&plain](const QJsonObject& changes) {
        QJsonObject cart = plain;
        for (const QString& key : changes.keys())
            cart[key] = changes[key];
        return cart;
    };
    answerWith(plain);
    expectShown("picked up", {"BonusPlates", "OrderButton"});
    // With no dishes for points the block is still there, but tapping it opens nothing.
    for (const bool hasBonusDishes : {false, true}) {
        answerWith(with({{"bonusesPlates", hasBonusDishes ? QJsonArray{QJsonObject{{"id", 3}}} : QJsonArray{}}}));
        app.tap("BonusPlates");
        EXPECT_EQ(app.showsScreen("BonusDishesScreen"), hasBonusDishes);
        if (hasBonusDishes)
            app.back();
    }
    answerWith(with({{"deliveryType", 1}}));
    expectShown("delivered", {"BonusPlates", "DeliveryPrice", "OrderButton"});
    answerWith(with({{"personalSale", 5}, {"personalSaleMessage", "Скидка постоянного гостя"}}));
    expectShown("picked up with a personal discount", {"BonusPlates", "PersonalSale", "OrderButton"});
    EXPECT_EQ(app.textOf("PersonalSale"), "Скидка 5%");
    EXPECT_TRUE(app.shows("Скидка постоянного гостя"));
    // The earlier price and the points to earn do not appear together, so 1200 shows just while no
    // points are earned.
    for (const bool earns : {false, true}) {
        answerWith(with({{"totalPrice", 1000}, {"saleTotalPrice", 1200}, {"isCanGetBonuses", earns}}));
        EXPECT_EQ(app.textOf("Total"), "1000₽");
        EXPECT_EQ(app.shows("1200₽"), !earns) << "the price before the discount, unless points are earned";
    }
    // Both totals are equal, and a second price would repeat the first, so the text must occur
    // once on the screen.
    answerWith(with({{"totalPrice", 1000}, {"saleTotalPrice", 1000}}));
    EXPECT_EQ(app.texts().count("1000₽"), 1) << "no price before a discount that is none";
    CartWindow* window = CartWindow::instance();
    // The delivery time takes the colour for an open restaurant when both flags allow it, and the
    // other colour when either does not.
    for (const auto& [fromHere, isClosed, isOpen] :
         {std::tuple{true, false, true}, {true, true, false}, {false, false, false}}) {
        answerWith(with({{"canOrderFromHere", fromHere}, {"isClosed", isClosed}, {"orderComment", "К подъезду"}}));
        const SettingColor& colour = isOpen ? window->settings->canDeliverColor : window->settings->cannotDeliverColor;
        EXPECT_EQ(window->deliveryTimeColor.value(), colour.targetColor) << fromHere << isClosed;
    }
    EXPECT_EQ(app.textOf("OrderComment"), "К подъезду") << "the server's comment";
    for (const bool earns : {true, false}) {
        answerWith(with({{"isCanGetBonuses", earns}, {"bonusesToGet", 40}}));
        EXPECT_EQ(app.shows("+40"), earns);
        qsizetype stars = 0;
        // Counts the icon over all screens, so a second sign elsewhere would be noticed too.
        for (const Stage::Looks& screen : app.looks())
            stars += screen.shown.count("icon:stars");
        EXPECT_EQ(stars, earns ? 1 : 0) << "the points to earn, by their sign";
    }
    answerWith(with({{"isCanPayByBonuses", true}, {"bonusesToPay", 1}, {"maxBonusesToPay", 100}}));
    expectShown("picked up with a bonus to spend", {"BonusPlates", "BonusToggle", "OrderButton"});
    EXPECT_TRUE(app.shows("Потратить 1 бонус") && app.shows("Максимум 100")) << app.texts().join(" | ").toStdString();
    const auto* toggle = findInScene<CartBonusesScript>();
    EXPECT_FALSE(toggle->isSelected);
    app.tap("BonusToggle");
    EXPECT_EQ(app.backEnd.requests("UseBonusesToPay.php").value(0).field("IsUseBonuses"), "1");
    // The tap above marked the toggle, so the first round also checks that the server's answer
    // takes the mark off again.
    for (const bool paying : {false, true}) {
        answerWith(with({{"isCanPayByBonuses", true}, {"bonusesToPay", 1}, {"isPayingByBonuses", paying}}));
        EXPECT_EQ(toggle->isSelected, paying) << "as the server holds it";
    }
}

// This brand asks for more before an order: gifts are chosen pack by pack and sent together, then
// the cutlery and the address are confirmed, and the form comes last.
TEST_F(CafeCartTab, CutleryIsConfirmedAndOneGiftIsTakenFromEachPack)
{
    openFilled(7);
    app.screenshot("cart-cafe");
    EXPECT_TRUE(app.shows(localised("Cart/Tableware")));
    EXPECT_GT(findInScene<CartPelmarCutleryScript>()->firstLine->cards->count.value(), 0) << "the tableware on sale";
    app.tap("GiftOffer");
    EXPECT_TRUE(app.sees("Выберите 1 из 2 подарков"));
    const auto marked = [] {
        const auto rows = findInScene<GiftsManager>()->rows->rows<GiftItem>();
        // The rows are pointers; count_if calls the member through them, so a selected gift counts
        // as one.
        return std::ranges::count_if(rows, &GiftItem::isSelected);
    };
    app.tap("Пончик в глазури");
    EXPECT_EQ(marked(), 1) << "the one tapped";
    // Moves on to the second pack, where no gift may be marked yet.
    app.tap("ChooseGift");
    EXPECT_TRUE(app.sees("Выберите 2 из 2 подарков"));
    EXPECT_EQ(marked(), 0);
    app.tap("ChooseGift");
    EXPECT_TRUE(app.sees("Выберите 2 из 2 подарков")) << "nothing is chosen in the next pack yet";
    // Leaves with one gift chosen out of two. The choice is dropped, and nothing of it may appear
    // in the request sent later.
    app.back();
    app.tap("GiftOffer");
    EXPECT_TRUE(app.sees("Выберите 1 из 2 подарков")) << "opened again, it starts afresh";
    // One gift from each pack, with a single request after the second, listing both numbers as
    // "3,4".
    for (const char* gift : {"Печенье с шоколадом", "Чизкейк"}) {
        app.tap(gift);
        app.tap("ChooseGift");
    }
    EXPECT_THAT(sent("AddGift.php"), ElementsAre(Fields{{"GiftID", "3,4"}}));

    const QSignalSpy forms(findInScene<OrderChecks>(), &OrderChecks::orderFormRequested);
    // No cutlery has been counted yet, so the button asks about that first.
    app.tap("OrderButton");
    EXPECT_EQ(app.message(), "Вы не добавили ни одного столового прибора");
    app.tapAt({187, 40});
    EXPECT_EQ(app.message(), "") << "a tap beside the question goes back, as its button does";
    app.tap("OrderButton");
    app.tap("Вернуться");
    app.tap(inside(app.find("Counter Палочки"), "Plus"));
    app.screenshot("cart-cafe-counters");
    app.tap("OrderButton");
    // Trimmed because just the line of the list matters here, not the space around it.
    EXPECT_EQ(app.message().trimmed(), "Палочки  -  1 шт.");
    app.tap("Подтвердить");
    // Confirming the cutlery leads to the address and not yet to the form.
    ASSERT_TRUE(app.showsScreen("AddressConfirmPopUp"));
    EXPECT_EQ(forms.size(), 0);
    app.tap(localised("Places/ConfirmYes"));
    EXPECT_EQ(forms.size(), 1);
}

// First checks the text functions on small records without the tab, then checks that the tab shows
// the same texts and changes them with the language.
TEST_F(CartTab, ItsTextsFollowTheRecordAndTheLanguage)
{
    // Fixes the current day at 1 May, so that 5 May is neither today nor tomorrow and is written
    // as a date.
    scene().clock().setNow({{2024, 5, 1}, {12, 0}});
    // The plus turns the lambda into a plain function pointer, the type the table holds. This
    // works because the lambda captures nothing.
    const auto redMinimum = +[](const CartServerResponce& cart) { return minimumSumText(cart, Qt::red); };
    // Price steps become a range from the lowest to the highest, so a single 150 gives "150 -
    // 150", while steps of just 0 give one price. The minimum is coloured at 999 of 1000, but not
    // at 1000 or when ordering is allowed. 10.125 lies exactly between two roundings and is
    // expected as 10.12.
    const QList<std::tuple<QString (*)(const CartServerResponce&), QString, QString>> cases{
        {orderTypeText, R"({"deliveryType": 1})", "Доставка 0₽"},
        {orderTypeText, R"({"deliveryType": 1, "deliveryPriceSteps": [{"deliveryPrice": 150}]})",
         "Доставка 150 - 150₽"},
        {orderTypeText, R"({"deliveryType": 1, "deliveryPriceSteps": [{"deliveryPrice": 0}, {"deliveryPrice": 300}]})",
         "Доставка 0 - 300₽"},
        {orderTypeText, R"({"deliveryType": 1, "deliveryPriceSteps": [{"deliveryPrice": 0}, {"deliveryPrice": 0}]})",
         "Доставка 0₽"},
        // The sum is marked only where it is what stops the order.
        {redMinimum, R"({"platesPrice": 999, "orderMinPrice": 1000})",
         "<color=#FF0000FF>Минимальная сумма для заказа 1000₽</color>"},
        {redMinimum, R"({"platesPrice": 1000, "orderMinPrice": 1000})",
         "Минимальная сумма для заказа 1000₽"},
        {redMinimum, R"({"platesPrice": 999, "orderMinPrice": 1000, "canOrder": true})",
         "Минимальная сумма для заказа 1000₽"},
        {orderTypeText, R"({"localOrderSale": 10.125})", "В ресторане -10.12%"},
        {orderTypeText, R"({"localOrderSale": 1})", "В ресторане -1%"},
        {orderTypeText, R"({"localOrderSale": 0})", "В ресторане"},
        {orderTimeText, R"({"isClosed": true})", "Ресторан больше не работает"},
        {orderTimeText, R"({"canOrderFromHere": true, "isClosed": true})", "Закрыто"},
        {orderTimeText, R"({"canOrderFromHere": true, "orderDateTime": "2024-05-05 09:30"})", "5 мая в 09:30"},
        {orderTimeText, R"({"canOrderFromHere": true, "orderDateTime": "noon"})", "noon"},
    };
    // The records name just the fields a case needs; the others keep their defaults. The parsed
    // value is used without a check, so each record has to be valid.
    for (const auto& [text, record, expected] : cases)
        EXPECT_EQ(text(*json::parse<CartServerResponce>(record)), expected);
    // The fraction is dropped first: 121.9 counts as 121, which ends in 1 and takes the singular.
    // 112 ends in 2, but Russian treats endings from 11 to 14 as many.
    EXPECT_EQ(bonusWord(121.9), "бонус");
    EXPECT_EQ(bonusWord(112), "бонусов");
    localisation().setLanguage("English");
    EXPECT_EQ(QStringList({bonusWord(1), bonusWord(1.5), bonusWord(2)}), QStringList({"bonus", "bonus", "bonuses"}));
    // Set back because the checks that follow expect Russian texts.
    localisation().setLanguage("Russian");

    openFilled();
    const QString header = CartWindow::instance()->userBonusesText;
    EXPECT_TRUE(header.startsWith("Блюда за бонусы (<color=") && header.contains("<size=130%>") &&
                header.endsWith("</size>)"))
        << header.toStdString();
    EXPECT_EQ(CartWindow::instance()->deliveryPriceText.value(), "Бесплатно");
    answerWith({{"deliveryPrice", 200}});
    EXPECT_EQ(CartWindow::instance()->deliveryPriceText.value(), "200₽");
    // The address ends with a space that the screen must not show.
    answerWith({{"deliveryType", 1},
                {"deliveryPriceSteps", QJsonArray{QJsonObject{{"deliveryPrice", 150}}}},
                {"addressName", "ул. Абая, 10 "},
                {"orderMinPrice", 1000}});
    for (const char* shown : {"Доставка 150 - 150₽", "ул. Абая, 10",
                              "Минимальная сумма для заказа 1000₽"})
        EXPECT_TRUE(app.shows(shown)) << shown;
    // The text changes with the language alone; no fetch is made in between.
    localisation().setLanguage("English");
    EXPECT_EQ(app.textOf("DishCount"), "2 dishes for 1720₽");
    localisation().setLanguage("Kazakh");
    app.settle();
    app.screenshot("cart-kazakh");
    EXPECT_EQ(app.textOf("DishCount"), "2 тағам сомасы 1720₽");
}

// Tests the grouping of gifts by itself, on records made here and with no app running.
TEST(GiftPacks, EachPriceIsOnePackAndOnlyTheDearestOfTheOthersIsOffered)
{
    const auto idsOf = [](const GiftPack& gifts, bool isMultiple = true) {
        CartServerResponce cart;
        cart.isHaveMultipleGifts = isMultiple;
        cart.availableGiftList = gifts;
        // Writes each pack as the numbers of its gifts in order, so two packs of gifts 1 and 2 and
        // of gift 3 read "12", "3".
        QStringList packs;
        for (const GiftPack& pack : giftPacks(cart)) {
            packs.append(QString());
            for (const CartServerResponceGift& gift : pack)
                packs.last() += QString::number(gift.id);
        }
        return packs;
    };
    // Gifts 1 and 2 share the price of 500 and form one pack. Of the gifts without the flag, 3
    // costs 1000 and 4 costs 700, so the cheaper one is left out.
    EXPECT_THAT(idsOf({{3, "", 1000, false}, {1, "", 500, true}, {2, "", 500, true}, {4, "", 700, false}}),
                ElementsAre("12", "3"));
    // One price makes one pack even when the flags differ.
    EXPECT_THAT(idsOf({{1, "", 500, true}, {2, "", 500, false}}), ElementsAre("12"));
    // Without several gifts allowed, all of them form a single pack in the order given, whatever
    // they cost.
    EXPECT_THAT(idsOf({{3, "", 1000, false}, {1, "", 500, true}}, false), ElementsAre("31")) << "one gift of them all";
}

TEST(PelmarCart, AGiftAndDishesForPointsExcludeEachOther)
{
    // The one brand with this rule is known by its server's address.
    const auto onPelmarsServer = [](BrandFolder& brand) {
        // Changes just the user name within the server's address and keeps the rest of it.
        QUrl server(brand.settings.settingsStrings.first().targetString);
        server.setUserName("pelmar");
        brand.setServerUrl(server.toString());
    };
    App app({.token = demo::customerToken, .editBrand = onPelmarsServer});
    app.start();
    // Sets a single flag in the answer. The next call replaces the edit, so the two flags are
    // never set together and each refusal has one cause.
    const auto answerWith = [&app](const char* key) {
        app.backEnd.edit("GetCartContent.php", [key](QJsonObject& cart) { cart[key] = true; });
        CartManager::instance()->GetCartData();
        app.settle();
    };
    const QString refusal = "Вы не можете выбрать подарок и блюдо за баллы одновременно";
    // Two pizzas cost 2 × 640 = 1280, enough for the gift offer to open its list.
    CartManager::instance()->AddToCart(103, 2, {}, {}, "480 г", 640, false);
    LowerPanelScript::instance()->PressCart();
    app.settle();
    app.tap("GiftOffer");
    EXPECT_TRUE(app.showsScreen("GiftSheet")) << "with nothing bought for points";
    app.back();
    // With a dish bought for points in the cart, the gift list must stay closed and the reason be
    // told.
    answerWith("havePlateForBonuses");
    app.tap("GiftOffer");
    EXPECT_EQ(app.message(), refusal);
    EXPECT_FALSE(app.showsScreen("GiftSheet"));
    app.back();

    // The other way round: a gift is held, so the dishes for points must not open.
    answerWith("activatedGift");
    app.tap("BonusPlates");
    EXPECT_EQ(app.message(), refusal);
    EXPECT_FALSE(app.showsScreen("BonusDishesScreen"));
}
