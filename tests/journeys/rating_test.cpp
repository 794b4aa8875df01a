/*
 * Drives the sheet that asks for a rating of past orders, from the list the back end offers to the
 * form it receives. Each test scripts the list, starts the app, taps as a customer would and then
 * looks at the request sent and the state of the sheet. Failures fall into two kinds: a clear
 * refusal keeps the sheet and what was filled in, while a lost answer moves on to the next order,
 * since sending again could rate one order twice.
 */
#include "checkout/history/order_rating.h"
#include "foundation/shell/back_stack.h"
#include "journeys/steps.h"
#include "support/app.h"
#include "support/contrast.h"

TEST(Rating, OneOrderIsRatedOneSkippedAndOneDeclined)
{
    App app({.token = demo::customerToken});
    app.backEnd.replace("GetUnratedOrders.php", R"({"orders":[
        {"orderID":1,"price":990,"positiveOptions":["Вкусно","Быстро"],"negativeOptions":["Холодное","Долго","Не то"]},
        {"orderID":2,"price":"20"},{"orderID":3,"price":"30"}]})");
    app.backEnd.replace("RateOrder.php", R"({"error":false,"success":true})");
    app.start();
    RateOrdersManager::instance()->LoadAllOrders();
    app.settle();
    // The start has already loaded the list, so this second load comes while a sheet is up. It
    // must not add a second entry for the back button.
    EXPECT_EQ(PressBackManager::entryCount(), 1);
    // Stars are compared with one another rather than with a fixed colour, so the check does not
    // depend on a brand's palette.
    const auto lit = [&app](int star) {
        const QObject* glyph = qvariant_cast<QObject*>(app.find("Star" + QString::number(star))->property("glyph"));
        return glyph->property("color").value<QColor>();
    };
    EXPECT_EQ(lit(1), lit(2)) << "none is lit before one is chosen";

    app.tap("Star3");
    EXPECT_EQ(lit(1), lit(3));
    EXPECT_NE(lit(3), lit(4)) << "the stars up to the chosen one are lit";
    // What was ticked for three stars is not carried over to four.
    app.tap("Холодное");
    app.tap("Не то");
    app.tap("Star4");
    app.tap("Быстро");
    app.tap("Вкусно");
    app.type("RatingComment", "Ok");
    app.screenshot("rating");
    app.tap("Оценить");
    // Each option ends with its own line break, and the options follow the server's list rather
    // than the taps: "Быстро" was tapped first but is sent second.
    const QList<std::pair<QString, QString>> form{
        {"OrderID", "1"}, {"Stars", "4"}, {"Options", "Вкусно\nБыстро\n"}, {"Comment", "Ok"}};
    EXPECT_EQ(app.backEnd.requests("RateOrder.php").value(0).fields, form);

    app.wait(2);
    EXPECT_TRUE(app.sees("Сумма заказа: 20₽"));
    EXPECT_TRUE(app.sees("Как вам недавний заказ?")) << "the next order is offered afresh";
    EXPECT_FALSE(app.sees("Вкусно"));
    // Back passes over order 2 without declining it, so the next sheet, and the request checked
    // below, belong to order 3.
    app.back();
    app.wait(2);
    app.tap("Больше не показывать");
    app.wait(2);
    EXPECT_EQ(app.backEnd.requests("DontShowOrderRateProposal.php").value(0).body, "OrderID=3");
    EXPECT_FALSE(app.showsScreen("RatingSheet"));
}

TEST(Rating, ARatingNotTakenKeepsItsSheetAndOneThatMayHaveBeenIsNotSentTwice)
{
    App app({.token = demo::customerToken});
    offerRating(app);
    app.start();
    app.tap("Star2");
    EXPECT_TRUE(app.sees("Холодное")) << "a single option is offered too";
    app.tap("Star5");
    app.tap("Быстро");
    app.type("RatingComment", "Горячая");
    const QString path = "RateOrder.php";
    // A 403 counts as a plain refusal, so the sheet stays. Spoil::ErrorStatus in the next test is
    // treated as an answer that was lost.
    const QList<SpoiledAnswer> faults{{"turned away", [&] { app.backEnd.fail(path, 403); }},
                                      spoiledAnswers(app, path, {Spoil::Refused}).value(0)};
    for (const auto& [fault, spoil] : faults) {
        SCOPED_TRACE(fault);
        spoil();
        app.tap("Оценить");
        EXPECT_EQ(app.message(), "Не удалось отправить оценку. Попробуйте ещё раз.");
        // Back must close the message alone and leave the sheet beneath it.
        app.back();
        EXPECT_TRUE(app.showsScreen("RatingSheet"));
        ASSERT_TRUE(app.find("RateButton"));
        EXPECT_FALSE(app.find("RateButton")->property("busy").toBool());
    }
    app.screenshot("rating-not-sent");

    // A rating whose answer is lost may have been taken, so it is not offered for sending again.
    app.backEnd.drop(path);
    app.tap("Оценить");
    EXPECT_EQ(app.message(), "Не удалось узнать, дошла ли оценка. Если нет, заказ предложат оценить снова.");
    app.tap("ОК");
    const QList<demo::Request> sent = app.backEnd.requests(path);
    // Two refused tries and the one whose answer was dropped. Nothing is filled in again between
    // them, so the first and the third form must be equal.
    ASSERT_EQ(sent.size(), 3);
    const QList<std::pair<QString, QString>> form{
        {"OrderID", "1"}, {"Stars", "5"}, {"Options", "Быстро\n"}, {"Comment", "Горячая"}};
    EXPECT_EQ(sent[0].fields, form);
    EXPECT_EQ(sent[2].fields, form) << "the stars, the ticks and the comment as they were left";
    // This gives the next sheet time to come in, and a wrongly repeated request time to show up in
    // the count.
    app.wait(2);
    EXPECT_TRUE(app.sees("Сумма заказа: 20₽")) << "the next order";
    EXPECT_THAT(app.backEnd.requests(path), testing::SizeIs(3));
}

TEST(Rating, ARatingWhoseAnswerIsLostInAnyWayIsNotSentAgain)
{
    App app({.token = demo::customerToken, .answerTimeLimit = testTimeLimit});
    offerRating(app);
    app.start();
    const QString path = "RateOrder.php";
    QList<SpoiledAnswer> faults = spoiledAnswers(app, path, {Spoil::Dropped, Spoil::ErrorStatus, Spoil::NotJson});
    faults.append({"timed out", [&] { app.backEnd.answerLate(path); }});
    for (const auto& [fault, spoil] : faults) {
        SCOPED_TRACE(fault);
        // Requests are forgotten and order 1 is offered afresh in each round, so the count of one
        // at the end covers this fault alone.
        app.backEnd.forgetRequests();
        offerRating(app);
        app.restart();
        app.tap("Star5");
        spoil();
        app.tap("Оценить");
        EXPECT_EQ(app.textOf("PopUpTitle"), "Оценка, возможно, отправлена");
        EXPECT_FALSE(app.node("RateButton")->property("busy").toBool()) << "the sheet leaves as one that sends nothing";
        app.tap("ОК");
        app.wait(2);
        EXPECT_TRUE(app.sees("Сумма заказа: 20₽")) << "a second tap on the first would rate it twice";
        EXPECT_EQ(app.backEnd.requests(path).size(), 1);
    }
}

TEST(Rating, AnAnswerForTheOrderOfferedBeforeTheListWasAskedAgainLeavesTheSheetAlone)
{
    App app({.token = demo::customerToken});
    offerRating(app);
    app.start();
    const QString path = "RateOrder.php";
    QList<SpoiledAnswer> firstAnswers = spoiledAnswers(app, path, {Spoil::Refused, Spoil::Dropped});
    firstAnswers.prepend({"taken", [] {}});
    for (const auto& [fault, spoil] : firstAnswers) {
        SCOPED_TRACE(fault);
        offerRating(app);
        app.restart();
        // The first rating is held so that its answer can arrive after the sheet has passed to
        // another order.
        app.backEnd.hold(path);
        spoil();
        app.tap("Star5");
        app.tap("Вкусно");
        app.tap("Оценить");
        // The menu is applied again meanwhile, and the server now offers the second order first.
        app.backEnd.replace("GetUnratedOrders.php", R"({"orders":[{"orderID":2,"price":"20"}]})");
        RateOrdersManager::instance()->LoadAllOrders();
        app.settle();
        EXPECT_TRUE(app.sees("Как вам недавний заказ?"));
        EXPECT_FALSE(app.sees("Вкусно"));
        EXPECT_FALSE(app.find("RateButton")->property("busy").toBool()) << "the second order is not being sent";

        offerRating(app);
        app.tap("Star4");
        app.tap("Оценить");
        ASSERT_EQ(app.backEnd.heldCount(path), 2);
        // Index 0 is the answer to the first order's rating. Taken, refused or lost, it must
        // neither raise a message nor give back the button, which now belongs to the second order.
        app.backEnd.releaseOne(path, 0);
        app.settle();
        EXPECT_EQ(app.message(), "");
        EXPECT_TRUE(app.showsScreen("RatingSheet"));
        EXPECT_TRUE(app.find("RateButton")->property("busy").toBool()) << "the second order's rating is still out";
        app.backEnd.release(path);
        app.wait(2);
        EXPECT_FALSE(app.showsScreen("RatingSheet"));
    }
}

TEST(Rating, AnUnchosenStarStandsOutFromItsSheetInEveryBrand)
{
    for (const QString brand : {"bistro", "cafe", "shop"}) {
        App app({.brand = brand, .token = demo::customerToken});
        offerRating(app);
        app.start();
        ASSERT_TRUE(app.showsScreen("RatingSheet")) << qPrintable(brand);
        app.screenshot("rating-" + brand);
        const QImage shot = app.grab();
        const QQuickItem* star = app.find("Star1");
        // The sheet's colour is read eight pixels to the left of the star's edge: for a star 40
        // wide, that is 28 from its middle.
        const QPointF middle = Stage::centreOf(star);
        const QColor drawn = shot.pixelColor(middle.toPoint());
        const QColor sheet = shot.pixelColor((middle - QPointF(star->width() / 2 + 8, 0)).toPoint());
        EXPECT_GE(contrast(drawn, sheet), 3) << qPrintable(brand + ": " + drawn.name() + " on " + sheet.name());
    }
}

TEST(Rating, ARefusedListSaysSoAndOffersNothing)
{
    App app({.token = demo::customerToken});
    // The answer carries an order beside its error, so a sheet would appear if the list were read
    // without regard to the flag.
    app.backEnd.replace("GetUnratedOrders.php", R"({"error":true,"orders":[{"orderID":1,"price":"20"}]})");
    app.start();
    EXPECT_TRUE(app.message().startsWith("Аккаунт не найден")) << qPrintable(app.message());
    // With the message closed, a sheet waiting behind it would now be seen.
    app.back();
    EXPECT_FALSE(app.showsScreen("RatingSheet"));
}
