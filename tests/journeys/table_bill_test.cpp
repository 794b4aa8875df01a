/*
 * Follows a table's bill from the code on the table to the result of its payment. The first tests
 * feed single codes, amounts and server answers to the parser and the connector. The others go the
 * whole way: the scanner reads a code and asks getordercrm, BillForm shows the bill with its bonus
 * points, createPayment sends a card or Apple Pay payment, and checkPayment settles what became of
 * it. Answers are replaced, held, failed or dropped on the back end before the step that needs
 * them, and the recorded requests show exactly what was sent and how often.
 */
#include "checkout/bill/bill_connector.h"
#include "checkout/bill/bill_form.h"
#include "checkout/bill/table_code.h"
#include "checkout/cart/cart_manager.h"
#include "journeys/payment_steps.h"
#include "journeys/steps.h"
#include "support/qr_picture.h"

#include <QJsonDocument>

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Fields = demo::Request::Fields;

namespace {

// Gives whole forms in the order they were sent, so comparing them also catches a field too many
// or too few. The log is not cleared within a test, and counts therefore add up over its steps.
QList<Fields> sent(App& app, const QString& path)
{
    QList<Fields> forms;
    for (const demo::Request& request : app.backEnd.requests(path))
        forms.append(request.fields);
    return forms;
}

/// Holds a code before the running camera until it has been read.
void showCode(App& app, const QString& text)
{
    // The camera must be running already, as a stopped one would satisfy the wait at once without
    // reading anything. The view is emptied afterwards so that the next scan does not find the old
    // code.
    app.camera.view = qrPicture(text);
    EXPECT_TRUE(app.waitFor([&] { return !app.camera.isPlaying(); }));
    app.camera.view = {};
    app.settle();
}

TEST(TableCode, NamesOrganisationOrderAndTable)
{
    // The first two filled pairs of braces are the organisation and the order; empty braces are
    // passed over and a third pair is ignored. The table is the first run of digits outside
    // braces, wherever it stands: "x2.example" ahead of the braces gives 2 and not the 7 at the
    // end, and a bare "12345" is a table without a bill.
    const QList<std::pair<QString, QStringList>> cases{{"https://x.example/?c={12}{345}&t=7", {"12", "345", "7"}},
                                                       {"https://x2.example/{12}{345}7", {"12", "345", "2"}},
                                                       {"{12}{345}{678}", {"12", "345", ""}},
                                                       {"t=7{12}", {"12", "", "7"}},
                                                       {"{}{12}", {"12", "", ""}},
                                                       {"12345", {"", "", "12345"}}};
    for (const auto& [text, ids] : cases) {
        const TableCode code = TableCode::parse(text);
        EXPECT_EQ((QStringList{code.orgId, code.orderId, code.tableId}), ids) << qPrintable(text);
    }
}

TEST(BillBonuses, AreReadWithAPointOrACommaAndRoundedToEven)
{
    // 0.125 and 0.375 have exact binary values, so they are true halves: 12.5 goes down to the
    // even 12 and 37.5 up to the even 38. Text that is no number counts as no points.
    const QList<std::pair<QString, double>> cases{{"0.125", 0.12}, {"0,375", 0.38}, {"150", 150}, {"many", 0}, {"", 0}};
    for (const auto& [text, points] : cases)
        EXPECT_EQ(BonusesData{.bonusesToPay = text}.BonusesToPay(), points) << qPrintable(text);
}

TEST(TableBill, APaymentIsAPageARefusalOrDone)
{
    App app({.token = demo::customerToken});
    app.start();
    // An error outranks a page address, and "0" as text is no error. The words of a refusal come
    // from the message, then from an error that is itself text, then from a stock sentence. With
    // neither error nor address the payment is done.
    const QList<std::pair<QByteArray, QString>> cases{
        {R"({"url":"page","error":"0"})", "open page"},
        {R"({"error":2,"message":"Карта отклонена"})", "refused Карта отклонена"},
        {R"({"error":"Платёж отклонён"})", "refused Платёж отклонён"},
        {R"({"url":"page","error":true})", "refused Платёж не прошёл. Попробуйте ещё раз."},
        {R"({"url":"","error":0})", "done"}};
    for (const auto& [answer, expected] : cases) {
        app.backEnd.replace("createPayment", answer);
        // The callbacks append instead of assigning, so an answer that set off two of them would
        // show as joined text and fail.
        QString outcome;
        ApiConnector::CRMCreatePayment(
            &scene(), 1, false, {}, 1, {}, [&](const QString& url) { outcome += "open " + url; },
            [&](const QString& message) { outcome += "refused " + message; }, [&] { outcome += "done"; }, "0");
        // The callbacks hold a reference to this round's outcome, so the answer has to arrive
        // before the round ends.
        app.settle();
        EXPECT_EQ(outcome, expected);
    }
}

TEST(TableBill, OnlyAStatusOfOneIsPaid)
{
    App app({.token = demo::customerToken});
    app.start();
    // A missing status reads as 0. An answer with an error is not told as a status at all, even
    // when it carries a status of 1 beside it.
    const QList<std::pair<QByteArray, QString>> cases{{R"({"status":1})", "status 1"},
                                                      {R"({"status":2})", "status 2"},
                                                      {"{}", "status 0"},
                                                      {R"({"error":"Нет связи с банком","status":1})", "not told"}};
    for (const auto& [answer, expected] : cases) {
        app.backEnd.replace("checkPayment", answer);
        QString outcome;
        ApiConnector::CRMCheckPayment(
            &scene(), 1, [&](int status) { outcome += "status " + QString::number(status); },
            [&] { outcome += "not told"; });
        app.settle();
        EXPECT_EQ(outcome, expected) << answer.constData();
        // A refusal puts up a message, which has to be closed before the next case; the other
        // answers show none.
        if (!app.message().isEmpty())
            app.back();
    }
}

TEST(TableBill, ALookupIsABillUnlessItIsRefused)
{
    App app({.token = demo::customerToken});
    app.start();
    // No error, 0 and the text "false" all let the bill through. Any other error refuses it even
    // though an id is present, with the message, the error's own words or the stock sentence as
    // the reason.
    const QList<std::pair<QByteArray, QString>> cases{
        {R"({"error":0,"id":"7"})", "bill 7"},
        {R"({"error":"false","id":"7"})", "bill 7"},
        {R"({"id":"7"})", "bill 7"},
        {R"({"error":1,"id":"7","message":"Нет"})", "refused Нет"},
        {R"({"error":"Счёт закрыт","id":"7"})", "refused Счёт закрыт"},
        {R"({"error":2,"id":"7"})", "refused Счёт не найден. Отсканируйте код ещё раз."}};
    for (const auto& [answer, expected] : cases) {
        app.backEnd.replace("getordercrm", answer);
        QString outcome;
        ApiConnector::CRMGetOrder(
            &scene(), QRDataType::NoTableId, "1", "7", {},
            [&](const GetOrderCrmResponse& bill) { outcome += "bill " + bill.id; },
            [&](const QString& message) { outcome += "refused " + message; });
        app.settle();
        EXPECT_EQ(outcome, expected) << answer.constData();
    }
}

/// Scans the demo's bill, made to cost this much with these bonus points.
void openBill(App& app, const QJsonObject& bonuses, double total = 1000)
{
    // The values are captured by copy, so the edit does not depend on the caller's temporaries
    // when the look-up is answered later.
    app.backEnd.edit("getordercrm", [bonuses, total](QJsonObject& bill) {
        bill["org_name"] = "Кафе у моря";
        bill["total_cost"] = total;
        bill["bonus_data"] = bonuses;
    });
    app.tap("ScanTab");
    showCode(app, "{1}{5001}7");
    // A failed ASSERT leaves only this helper; the calling test goes on with its next step.
    ASSERT_TRUE(app.showsScreen("BillSheet"));
}

TEST(TableBill, IsPaidWithBonusesAndANewCard)
{
    App app({.token = demo::customerToken});
    app.start();
    // 1200 points against a bill of 1000 bring the sum down to 0 and no further, and with nothing
    // left to pay the button is off.
    openBill(app, {{"isCanPayByBonuses", 1}, {"bonusesToPay", "1200"}, {"isCanGetBonuses", 1}, {"bonusesToGet", 50}});
    EXPECT_EQ(app.textOf("BonusesEarned"), "+50");
    app.screenshot("bill");
    app.tap("BonusToggle");
    EXPECT_EQ(app.textOf("SumToPay"), "0₽");
    EXPECT_FALSE(app.find("PayBill")->property("interactable").toBool());
    app.back();
    EXPECT_TRUE(app.sees("Сканировать снова")) << "the scanner waits for another code";

    // The flag "1" opens the bill with the points already spent: 1000 - 150.5 = 849.5.
    openBill(app, {{"isCanPayByBonuses", 1}, {"bonusesToPay", "150,5"}, {"isPayingByBonuses", "1"}});
    EXPECT_EQ(app.textOf("SumToPay"), "849.5₽");
    EXPECT_EQ(app.textOf("FullSum"), "1000₽") << "written as every other sum";
    // Since the bill opened with points being spent, the first tap switches that off, and only
    // then could earned points appear. The second tap switches it on again for the payment below.
    app.tap("BonusToggle");
    EXPECT_FALSE(app.shows("BonusesEarned")) << "the previous bill's points";
    app.tap("BonusToggle");
    app.tap("PayBill");
    // The card page is left once without paying, and the button must work again after that.
    app.back();
    app.tap("PayBill");
    enterCard(app, goodCard);
    // The points go out as the server wrote them, comma included, and not as the number that was
    // used for the sum.
    EXPECT_EQ(app.backEnd.requests("createPayment").value(0).field("writeoff_bonuses"), "150,5");
    finishPage(app, "PaymentScreen", "pay");
    EXPECT_TRUE(app.sees("Счёт оплачен"));
    app.tap("CloseResult");
    EXPECT_FALSE(app.showsScreen("ScannerScreen"));
}

TEST(TableBill, OpensWithTheSumAndThePointsThatItsBonusFlagsPromise)
{
    App app({.token = demo::customerToken});
    app.start();
    // What a bill should look like on opening. An empty fullSum or earned means that the note is
    // hidden, not that it is shown without words.
    struct Case {
        QJsonObject bonuses;
        QString sum, fullSum, earned;
        /// Whether the toggle offers to spend points.
        bool offersPoints = false;
    };
    // Earned points need both isCanGetBonuses and an amount, and show only while no points are
    // spent. Spending starts only on exactly "1": with " 1" or "true" the toggle is offered but
    // stays off and the sum stays 1000. An amount of "0" offers no toggle.
    const QList<Case> cases{
        {{{"isCanGetBonuses", 0}, {"bonusesToGet", 50}}, "1000₽", "", ""},
        {{{"isCanGetBonuses", 1}, {"bonusesToGet", 50}}, "1000₽", "", "+50"},
        {{{"isCanGetBonuses", 1}, {"bonusesToGet", 1}}, "1000₽", "", "+1"},
        {{{"isCanGetBonuses", 1}}, "1000₽", "", ""},
        {{{"bonusesToGet", 50}}, "1000₽", "", ""},
        // Points that are spent earn nothing.
        {{{"isCanPayByBonuses", 1},
          {"isPayingByBonuses", "1"},
          {"bonusesToPay", "100"},
          {"isCanGetBonuses", 1},
          {"bonusesToGet", 50}},
         "900₽",
         "1000₽",
         "",
         true},
        {{{"isCanPayByBonuses", 1}, {"isPayingByBonuses", "1"}, {"bonusesToPay", "1"}}, "999₽", "1000₽", "", true},
        {{{"isCanPayByBonuses", 1}, {"isPayingByBonuses", "1"}, {"bonusesToPay", "999.5"}},
         "0.5₽",
         "1000₽",
         "",
         true},
        {{{"isCanPayByBonuses", 1}, {"isPayingByBonuses", "1"}, {"bonusesToPay", "0"}}, "1000₽", "", ""},
        {{{"isCanPayByBonuses", 1}, {"isPayingByBonuses", " 1"}, {"bonusesToPay", "100"}}, "1000₽", "", "", true},
        {{{"isCanPayByBonuses", 1}, {"isPayingByBonuses", "true"}, {"bonusesToPay", "100"}}, "1000₽", "", "", true},
        // A bill that does not say it takes points is not offered them.
        {{{"bonusesToPay", "100"}}, "1000₽", "", ""},
    };
    // A note is shown with its words, or not at all.
    const auto note = [&app](const QString& name) { return app.shows(name) ? app.textOf(name) : "hidden"; };
    for (const Case& bill : cases) {
        SCOPED_TRACE(QJsonDocument(bill.bonuses).toJson(QJsonDocument::Compact).toStdString());
        // The cases share one app, so each bill also has to clear away the notes and the toggle
        // state of the one before it.
        openBill(app, bill.bonuses);
        EXPECT_TRUE(app.sees("Кафе у моря")) << "the bill's place heads it";
        EXPECT_EQ(app.textOf("SumToPay"), bill.sum);
        EXPECT_EQ(note("FullSum"), bill.fullSum.isEmpty() ? "hidden" : bill.fullSum);
        EXPECT_EQ(note("BonusesEarned"), bill.earned.isEmpty() ? "hidden" : bill.earned);
        EXPECT_EQ(app.shows("BonusesEarnedMark"), !bill.earned.isEmpty());
        EXPECT_EQ(app.shows("BonusToggle"), bill.offersPoints);
        // Whatever is left to pay, however little, can be paid.
        EXPECT_TRUE(app.find("PayBill")->property("interactable").toBool());
        app.back();
    }

    // The sum to pay is in kopecks, halves to even.
    openBill(app, {}, 1000.125);
    // 1000.125 is an exact binary value and so a true half, which goes to the even 12 kopecks
    // rather than 13.
    EXPECT_EQ(app.textOf("SumToPay"), "1000.12₽");
    app.back();

    // A bill shows the sum, and each line the count and the price, that the server gives: what it leaves out is none,
    // and a bill that names no sum has nothing to pay.
    app.backEnd.edit("getordercrm", [](QJsonObject& bill) {
        bill.remove("total_cost");
        bill["items"] =
            QJsonArray{QJsonObject{{"name", "Морс"}, {"count", 2}, {"price", 150}}, QJsonObject{{"name", "Хлеб"}}};
    });
    // Scanned by hand because openBill would write the total back into the answer.
    app.tap("ScanTab");
    showCode(app, "{1}{5001}7");
    QStringList lines;
    // Title and price are joined for the comparison. A line without a count reads "0 x", and one
    // without a price is shown as free.
    for (const OrderPlate* line : findInScene<BillForm>()->platesParent->rows<OrderPlate>())
        lines.append(line->titleText + " " + line->priceText);
    EXPECT_THAT(lines, ElementsAre("2 x Морс 150₽", "0 x Хлеб Бесплатно"));
    EXPECT_EQ(app.textOf("SumToPay"), "0₽");
    EXPECT_FALSE(app.find("PayBill")->property("interactable").toBool());
}

TEST(TableBill, ApplePayIsCheckedFourTimesWithoutAPageAndASavedCardMayBeRefused)
{
    App app({.brand = "cafe",
             .token = demo::customerToken,
             .system = OperatingSystem::IPhone,
             .editBrand = withSetting("tabBarStyle", 3)});
    app.start();
    openBill(app, {{"isCanPayByBonuses", 1}, {"bonusesToPay", "100"}, {"maxBonusesToPay", "300"}});
    app.backEnd.replace("createPayment", R"({"error":1,"message":"Отказ"})");
    app.tap("••••");
    app.tap("PayBill");
    EXPECT_EQ(app.message(), "Отказ");
    // The bill offers points but does not say that they are being spent, and the toggle has not
    // been touched, so "0" is written off.
    EXPECT_EQ(app.backEnd.requests("createPayment").value(0).field("writeoff_bonuses"), "0");
    app.back();
    // Refused, the Apple Pay page is gone, and the bill's button brings it back for its tile.
    app.tap("Apple Pay");
    finishPage(app, "ApplePayArea", "pay");
    EXPECT_EQ(app.message(), "Отказ");
    app.back();
    // The page must be gone before the button is tapped, or the next check would pass on the page
    // that was left over.
    ASSERT_FALSE(app.showsScreen("ApplePayArea"));
    app.tap("PayBill");
    EXPECT_TRUE(app.showsScreen("ApplePayArea"));

    app.backEnd.replace("createPayment", R"({"url":"page"})");
    // Any status but 1 is not paid.
    app.backEnd.replace("checkPayment", R"({"status":2})");
    // The script's result comes through a callback that writes into a local variable, so the app
    // has to settle before the address is read and the function returns.
    const auto pageAddress = [&app] {
        QString address;
        auto* view = app.find("ApplePayArea")->findChild<WebView*>();
        view->runScript("location.href", view, [&](const QVariant& result) { address = result.toString(); });
        app.settle();
        return address.toStdString();
    };
    app.tap("Apple Pay");
    EXPECT_THAT(pageAddress(), EndsWith("/pay/apple"));
    // Toggling while the page is open must load it anew, because the page learns of the points
    // only through its address.
    app.tap("BonusToggle");
    EXPECT_THAT(pageAddress(), EndsWith("/pay/apple?bonuses=1"));
    app.screenshot("bill-dark");
    finishPage(app, "ApplePayArea", "pay");
    // Index 2 is the third payment of this test, after the refused saved card and the refused
    // first Apple Pay attempt.
    EXPECT_EQ(app.backEnd.requests("createPayment").value(2).field("transactionId"), "ApTx9fK2Qz");
    // A status that says unpaid is asked for again until four checks have been made, each with the
    // same form; only then is the bill called unpaid.
    EXPECT_EQ(sent(app, "checkPayment"), QList<Fields>(4, {{"OrderID", "5001"}, {"Type", "crm_order"}}));
    EXPECT_TRUE(app.sees("Счёт не оплачен"));
}

TEST(TableBill, AScanAndAPaymentWithBonusesSendTheirExactForms)
{
    App app({.token = demo::customerToken});
    app.start();
    // The first saved card of the cart is taken from the manager, so its mask and id need not be
    // repeated here.
    const CartServerResponceSavedCard card = CartManager::instance()->cart().savedCards.value(0);
    openBill(app, {{"isCanPayByBonuses", 1}, {"bonusesToPay", "150.50"}, {"maxBonusesToPay", "300"}});
    EXPECT_THAT(sent(app, "getordercrm"),
                ElementsAre(Fields{{"org_id", "1"}, {"order_id", "5001"}, {"IsUseBonuses", "0"}, {"table_id", "7"}}));
    // The label keeps the server's "150.50" with its last zero, as does the form below.
    EXPECT_EQ(app.textOf("BonusToggle"), "Потратить 150.50 бонусов");

    app.tap("BonusToggle");
    app.tap(card.cardMask);
    app.screenshot("bill-with-bonuses");
    app.tap("PayBill");
    // A saved card is named by its id alone: no new card is made, and the cryptogram and the
    // transaction id are sent empty rather than left out.
    EXPECT_THAT(sent(app, "createPayment"), ElementsAre(Fields{{"OrderID", "5001"},
                                                               {"Type", "crm_order"},
                                                               {"writeoff_bonuses", "150.50"},
                                                               {"CreateNewCard", "0"},
                                                               {"cryptogram", ""},
                                                               {"selectedCardID", QString::number(card.id)},
                                                               {"transactionId", ""}}));
    app.screenshot("bill-paid");
    EXPECT_TRUE(app.sees("Счёт оплачен"));
    EXPECT_FALSE(findInScene<BillForm>()->isSending) << "nor does the sheet wait as it goes";
    // The card that paid is remembered for the next choice of a card.
    EXPECT_EQ(app.preferences().integer("SelectedCardID"), card.id);
}

TEST(TableBill, ApplePayAfterTheToggleEndsInTheBillsDetails)
{
    App app({.token = demo::customerToken, .system = OperatingSystem::IPhone});
    // The details sheet showed an unpaid order before, whose buttons, rows and doubts are not the bill's.
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":7,"payType":2}]})");
    app.start();
    app.tap("ProfileTab");
    app.tap("Мои заказы");
    app.tap("Заказ №7");
    ASSERT_TRUE(app.sees("PayAgain"));
    app.backEnd.replace("CreateOrderPayment.php", R"({"url":"https://pay.invalid/7"})");
    // Without an answer to its check, order 7 stays in doubt. That puts the button to check again
    // and the payment status row on the sheet which the bill will reuse.
    app.backEnd.drop("CheckOrderPaymentStatus.php");
    app.tap("PayAgain");
    app.back();
    app.tap("ОК");
    ASSERT_TRUE(app.sees("CheckAgain"));
    ASSERT_TRUE(app.shows("Статус оплаты"));
    app.backEnd.restore("CheckOrderPaymentStatus.php");
    app.back();
    // The sheet takes time to close, and the bill has to open it afresh instead of meeting it half
    // gone.
    ASSERT_TRUE(app.waitFor([&] { return !app.showsScreen("OrderDetailsSheet"); }));
    app.back();
    app.tap("ScanTab");
    // This is the demo's own bill, not one rewritten by openBill, and it already offers the points
    // that the toggle below spends.
    showCode(app, "{1}{5001}7");
    app.tap("Apple Pay");
    // The toggle changes while the Apple Pay page is open, and the payment must still go through
    // on the page that is there afterwards.
    app.tap("BonusToggle");
    finishPage(app, "ApplePayArea", "pay");
    app.screenshot("bill-details");
    EXPECT_TRUE(app.sees("Оплачен"));
    EXPECT_EQ(app.textOf("OrderTitle"), "Благодарим Вас за заказ");
    EXPECT_TRUE(app.waitFor([&] { return !app.showsScreen("BillSheet"); })) << "a paid bill is not offered again";
    EXPECT_FALSE(findInScene<BillForm>()->isSending);
    // Nothing of order 7 may be left on the sheet: its buttons, its warning and its status row
    // would all be wrong for a paid bill.
    EXPECT_FALSE(app.shows("RepeatOrder"));
    EXPECT_FALSE(app.shows("PayAgain"));
    EXPECT_FALSE(app.shows("CheckAgain"));
    EXPECT_FALSE(app.shows("PaymentUnconfirmed"));
    EXPECT_FALSE(app.shows("Статус оплаты"));
    app.back();
    EXPECT_TRUE(app.showsScreen("MenuScreen"));
}

TEST(TableBill, APaymentWhoseAnswerIsLostIsNotSentAgainAndLeadsToAFreshScan)
{
    // On a small screen, where the note of the lost answer takes room from the bill and not from the button.
    App app({.token = demo::customerToken, .windowSize = {375, 667}});
    app.start();
    openBill(app, {{"isCanPayByBonuses", 1}, {"bonusesToPay", "100"}, {"maxBonusesToPay", "300"}});
    const QString lost = "Не удалось узнать, прошла ли оплата. Отсканируйте счёт снова: он покажет, что осталось "
                         "оплатить.";
    // The dropped payment has gone through; the other two have not.
    QList<SpoiledAnswer> losses =
        spoiledAnswers(app, "createPayment", {Spoil::ErrorStatus, Spoil::NotJson, Spoil::Dropped});
    // Nor does a failure of another kind leave the button waiting.
    losses.append({"not found", [&app] { app.backEnd.fail("createPayment", 404); }});
    // The counter hides the helper of the same name inside the loop, which is why the requests are
    // counted through the back end here.
    for (qsizetype sent = 1; const auto& [loss, spoil] : losses) {
        SCOPED_TRACE(loss);
        spoil();
        app.tap("•••• 4444");
        app.tap("PayBill");
        EXPECT_EQ(app.message(), lost);
        EXPECT_EQ(app.textOf("PopUpTitle"), "Оплата не подтверждена") << "the bill may have been paid";
        app.back();
        // Restored before the next round, which spoils the same path in its own way.
        app.backEnd.restore("createPayment");
        ASSERT_TRUE(app.showsScreen("BillSheet"));
        EXPECT_EQ(app.textOf("LostAnswer"), lost);
        // The pay button gives way to the look-up, since paying again on a stale bill could charge
        // twice.
        EXPECT_FALSE(app.shows("PayBill"));
        EXPECT_TRUE(app.sees("LookUp"));
        // One more request is allowed in each round: 1 in the first, 2 in the second. A payment
        // repeated by the app itself would break the count.
        EXPECT_EQ(app.backEnd.requests("createPayment").size(), sent++);
        app.screenshot("bill-answer-lost");
        app.tap("LookUp");
        EXPECT_TRUE(app.waitFor([&] { return !app.showsScreen("BillSheet"); }));
        // Checked first because showCode would not wait for a camera that is not running.
        ASSERT_TRUE(app.camera.isPlaying());
        showCode(app, "{1}{5001}7");
        ASSERT_TRUE(app.showsScreen("BillSheet"));
        EXPECT_FALSE(app.shows("LostAnswer")) << "a fresh bill can be paid";
    }
}

TEST(TableBill, ARefusalInWordsKeepsTheBillAndAnAnswerThatNamesNothingIsChecked)
{
    App app({.token = demo::customerToken});
    app.start();
    openBill(app, {});
    app.backEnd.replace("createPayment", R"({"error":"Платёж отклонён"})");
    app.tap("•••• 4444");
    // Busy while it is sent, so that a second tap pays nothing twice.
    app.backEnd.hold("createPayment");
    app.tap("PayBill");
    EXPECT_TRUE(app.find("PayBill")->property("busy").toBool());
    // The answer is still held back, so this tap falls on a busy button and the count below must
    // stay at 1.
    app.tap("PayBill");
    app.backEnd.release("createPayment");
    app.settle();
    EXPECT_EQ(sent(app, "createPayment").size(), 1);
    EXPECT_EQ(app.message(), "Платёж отклонён");
    app.back();
    EXPECT_TRUE(app.showsScreen("BillSheet"));
    EXPECT_FALSE(app.sees("Счёт оплачен"));
    // A refusal has to free the button again, or the bill could not be paid by another try; the
    // empty answer further down relies on it.
    EXPECT_FALSE(app.find("PayBill")->property("busy").toBool());
    EXPECT_THAT(sent(app, "checkPayment"), IsEmpty());

    // Nothing was charged, and the status says so.
    app.backEnd.replace("createPayment", "{}");
    // An empty object holds neither an error nor a page, which counts as done, so the status is
    // asked at once without a payment page.
    app.tap("PayBill");
    EXPECT_EQ(app.textOf("OrderResultScreen"), "Счёт не оплачен");
    // The demo reports the bill as unpaid, hence the full four checks.
    EXPECT_EQ(sent(app, "checkPayment").size(), 4);
}

TEST(TableBill, APaymentThatCannotBeConfirmedIsCheckedAgain)
{
    App app({.brand = "cafe", .token = demo::customerToken, .editBrand = withSetting("tabBarStyle", 3)});
    app.start();
    openBill(app, {});
    // Only the check fails. The payment itself is made on its page, so the outcome is unknown
    // rather than negative.
    app.backEnd.fail("checkPayment");
    app.tap("PayBill");
    enterCard(app, goodCard);
    finishPage(app, "PaymentScreen", "pay");
    app.back();
    EXPECT_TRUE(app.waitFor([&] { return !app.showsScreen("BillSheet"); }));
    EXPECT_EQ(app.textOf("OrderResultScreen"), "Оплата счёта не подтверждена");
    EXPECT_TRUE(app.sees("Проверьте ещё раз или отсканируйте счёт снова."));
    // The sheet has closed without a verdict, and it must not stay marked as sending when it is
    // next opened.
    EXPECT_FALSE(findInScene<BillForm>()->isSending);
    EXPECT_FALSE(app.shows("OrderInHistory")) << "a bill is not in the order history";
    app.screenshot("bill-unconfirmed-dark");

    // Text that is not JSON is treated like a failed request: a message to close, and the result
    // stays open.
    app.backEnd.replace("checkPayment", "<html>Bad gateway");
    app.tap("CheckAgain");
    app.back();
    EXPECT_EQ(app.textOf("OrderResultScreen"), "Оплата счёта не подтверждена");
    // A refusal says nothing of the payment either.
    app.backEnd.replace("checkPayment", R"({"error":"Нет связи с банком","status":0})");
    app.tap("CheckAgain");
    EXPECT_EQ(app.message(), "Нет связи с банком");
    app.back();
    EXPECT_EQ(app.textOf("OrderResultScreen"), "Оплата счёта не подтверждена");
    app.backEnd.restore("checkPayment");
    app.tap("CheckAgain");
    EXPECT_EQ(app.textOf("OrderResultScreen"), "Счёт оплачен");
    // The four are the failed check, the HTML, the refusal and the good answer. A check without a
    // usable status is therefore not repeated by itself, unlike one that says unpaid.
    EXPECT_EQ(sent(app, "checkPayment").size(), 4);
    EXPECT_EQ(sent(app, "createPayment").size(), 1);
}

TEST(TableBill, AnApplePayPaymentWhoseCheckIsLostIsCheckedAgain)
{
    App app({.token = demo::customerToken, .system = OperatingSystem::IPhone});
    app.start();
    app.tap("ScanTab");
    showCode(app, "{1}{5001}7");
    app.backEnd.replace("createPayment", R"({"url":"page"})");
    // The request gets no answer at all here, after a payment that was accepted.
    app.backEnd.drop("checkPayment");
    app.tap("Apple Pay");
    finishPage(app, "ApplePayArea", "pay");
    app.tap("ОК");
    EXPECT_EQ(app.textOf("OrderResultScreen"), "Оплата счёта не подтверждена");
    EXPECT_TRUE(app.sees("CheckAgain"));
    EXPECT_EQ(sent(app, "checkPayment").size(), 1) << "a lost check is not taken for an unpaid bill";
    EXPECT_EQ(sent(app, "createPayment").size(), 1);
}

TEST(TableBill, AnApplePayPaymentWhoseAnswerNamesNothingIsPaidWhenItsStatusSaysSo)
{
    App app({.token = demo::customerToken, .system = OperatingSystem::IPhone});
    app.start();
    app.tap("ScanTab");
    showCode(app, "{1}{5001}7");
    // Neither error nor page is named, so the status alone decides. It says paid at the first
    // check, and no further ones follow.
    app.backEnd.replace("createPayment", "{}");
    app.backEnd.replace("checkPayment", R"({"status":1})");
    app.tap("Apple Pay");
    finishPage(app, "ApplePayArea", "pay");
    EXPECT_EQ(app.textOf("OrderResultScreen"), "Счёт оплачен");
    EXPECT_EQ(sent(app, "checkPayment").size(), 1);
}

TEST(TableBill, ABillWithoutANumberIsRefusedBeforeAnythingIsCharged)
{
    App app({.token = demo::customerToken, .system = OperatingSystem::IPhone});
    app.start();
    // The look-up still succeeds and the sheet opens, since the id is only needed as a number when
    // a payment is made.
    app.backEnd.edit("getordercrm", [](QJsonObject& bill) { bill["id"] = "A-5001"; });
    app.tap("ScanTab");
    showCode(app, "{1}{5001}7");
    app.tap("PayBill");
    EXPECT_EQ(app.message(), "Ошибка заказа");
    EXPECT_FALSE(app.showsScreen("NewCardScreen"));
    app.back();
    // Stopped before anything was sent, the payment must still give the button back.
    EXPECT_FALSE(app.find("PayBill")->property("busy").toBool());

    app.tap("Apple Pay");
    // The Apple Pay page can be completed as usual; the number is missed only afterwards, before
    // createPayment would be sent.
    finishPage(app, "ApplePayArea", "pay");
    EXPECT_EQ(app.message(), "Ошибка заказа");
    EXPECT_THAT(sent(app, "createPayment"), IsEmpty());
}

TEST(TableBill, ItsApplePayPageGoesWithTheSheet)
{
    App app({.token = demo::customerToken, .system = OperatingSystem::IPhone});
    app.start();
    app.tap("ScanTab");
    showCode(app, "{1}{5001}7");
    app.tap("Apple Pay");
    ASSERT_TRUE(app.showsScreen("ApplePayArea"));
    // The pointer is taken while the page is open and used after the sheet has closed, so the form
    // and its Apple Pay part have to outlive the closing.
    const ApplePayScript* page = findInScene<BillForm>()->applePayScript;
    app.back();
    EXPECT_TRUE(page->webView->isBlank());
    EXPECT_FALSE(page->node()->isActive());
    // The ordinary pay button, which makes way for the page, has to be back for the next bill.
    EXPECT_TRUE(page->orderButton->isActive());
}

TEST(Scanner, SaysWhyACodeIsNoBillAndStartsAgain)
{
    App app({.token = demo::customerToken});
    app.start();
    app.tap("ScanTab");
    app.screenshot("scanner");
    const QString hint = "Наведите камеру на QR-код на столе, чтобы оплатить счёт";
    EXPECT_TRUE(app.sees(hint));
    // What the camera sees is shown while it scans.
    QImage seen(64, 64, QImage::Format_ARGB32);
    seen.fill(Qt::darkGreen);
    app.camera.view = seen;
    app.wait(1.5);
    // Qt gives images the same cache key only when they share the same contents, so this shows
    // that the camera's very frame is on screen, not just one like it.
    EXPECT_EQ(findInScene<QRScanner>()->renderer->texture().cacheKey(), seen.cacheKey());
    // Digits without braces name a table but neither an organisation nor an order, so the code is
    // refused without asking the server.
    showCode(app, "12345");
    EXPECT_EQ(app.message(), "Неверный QR");
    EXPECT_THAT(sent(app, "getordercrm"), IsEmpty());

    // Confirming the message starts the scan again, which the next code needs. Going back from a
    // message, as done further down, leaves the camera stopped.
    app.tap("ОК");
    app.backEnd.replace("getordercrm", R"({"error":1})");
    // A code without a table is enough for a look-up: table_id is sent empty and not left out.
    showCode(app, "{1}{9}");
    EXPECT_EQ(app.message(), "Счёт не найден. Отсканируйте код ещё раз.");
    EXPECT_THAT(sent(app, "getordercrm"),
                ElementsAre(Fields{{"org_id", "1"}, {"order_id", "9"}, {"IsUseBonuses", "0"}, {"table_id", ""}}));

    app.back();
    app.screenshot("scanner-stopped");
    EXPECT_FALSE(app.camera.isPlaying());
    EXPECT_FALSE(app.shows(hint)) << "the button to scan again is in its place";
    app.tap("Сканировать снова");
    EXPECT_TRUE(app.camera.isPlaying());
    EXPECT_TRUE(app.sees(hint));
    // Leaving the tab must stop the camera as well, not only reading a code.
    app.tap("HomeTab");
    EXPECT_FALSE(app.camera.isPlaying());
}

TEST(Scanner, ReadsOneFrameASecondAndShowsTheLookUpUnderWay)
{
    App app({.token = demo::customerToken});
    app.start();
    app.tap("ScanTab");
    QRScanner* scanner = findInScene<QRScanner>();
    // Seconds from the start of a scan until it has read a code that comes into view that long after the start.
    const auto secondsToRead = [&](double codeAfter) {
        // The view is emptied before the restart so that the picture from the last scan cannot be
        // read at once.
        app.camera.view = {};
        scanner->Restart();
        const double start = scene().clock().time();
        app.wait(codeAfter);
        app.camera.view = qrPicture("{1}{5001}7");
        EXPECT_TRUE(app.waitFor([&] { return scanner->state == QRScanner::Found; }, 3));
        return scene().clock().time() - start;
    };
    // The code is there from the beginning and is read by the first look at about one second.
    EXPECT_LT(secondsToRead(0), 1.1) << "the first frame once the camera has focused";
    // Decoding a whole camera frame is heavy work: the frames between are only shown.
    EXPECT_NEAR(secondsToRead(1.1), 2, 0.1) << "the next a second later";

    // Held before the wait because the look-up goes out a moment after the code is found. The
    // first scan was restarted before that moment, so only the second one is counted below.
    app.backEnd.hold("getordercrm");
    app.wait(1.5);
    ASSERT_EQ(app.backEnd.requests("getordercrm").size(), 1);
    EXPECT_TRUE(app.shows("Spinner")) << "the bill is being looked up";
    EXPECT_FALSE(app.shows("Наведите камеру на QR-код на столе, чтобы оплатить счёт"));
    app.backEnd.release("getordercrm");
    app.settle();
    EXPECT_TRUE(app.showsScreen("BillSheet"));
}

TEST(Scanner, ABrandThatNamesNoKnownKindOfCodeLooksNothingUp)
{
    // The code shown below is well formed, so it is the setting alone that keeps the look-up from
    // being sent.
    App app({.token = demo::customerToken, .editBrand = withSetting("QRScanType", 5)});
    app.start();
    app.tap("ScanTab");
    showCode(app, "{1}{9}7");
    EXPECT_THAT(sent(app, "getordercrm"), IsEmpty());
    EXPECT_TRUE(app.sees("Сканировать снова")) << "the scan ends where it can be tried again";
}

TEST(Scanner, WaitsForPermissionAndNoticesAMissingCamera)
{
    App app({.brand = "cafe", .editBrand = withSetting("tabBarStyle", 3)});
    // Taken away before the start, so that the scanner opens without permission and has to ask for
    // it.
    app.camera.permitted = false;
    app.start();
    app.tap("ScanTab");
    app.screenshot("scanner-permission");
    EXPECT_TRUE(app.sees("Необходимо предоставить доступ к камере устройства"));
    EXPECT_FALSE(app.shows("Viewfinder"));
    EXPECT_EQ(app.camera.permissionRequests, 1);

    app.camera.permitted = true;
    // Permission is noticed within two frames, without a tap or a new visit to the tab.
    app.frames(2);
    EXPECT_TRUE(app.sees("Viewfinder"));
    app.screenshot("scanner-dark");
    app.backEnd.hold("getordercrm");
    showCode(app, "{1}{9}7");
    // This brand's form has no table_id field at all, although the code ends in table 7; the brand
    // used in the tests above sends the field even when it is empty.
    EXPECT_THAT(sent(app, "getordercrm"),
                ElementsAre(Fields{{"org_id", "1"}, {"order_id", "9"}, {"IsUseBonuses", "0"}}));

    // The answer to a scan that was left is dropped.
    app.camera.present = false;
    // Tapping the tab starts the scanner anew while the old answer is still held. Once released,
    // that answer must not open a bill over the note about the missing camera.
    app.tap("ScanTab");
    app.backEnd.release("getordercrm");
    app.settle();
    EXPECT_TRUE(app.sees("Камера на устройстве не найдена"));
    EXPECT_FALSE(app.shows("Viewfinder"));
}

} // namespace
