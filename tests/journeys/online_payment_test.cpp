/*
 * Plays online payment through the running app against a demo back end, and checks what the
 * customer sees and which requests arrive. The fixtures bring a customer to the order form with
 * online payment chosen; a test then spoils, holds or edits server answers, enters a card, acts on
 * the payment page and reads the result screen. Answers have to be spoiled before the step that
 * asks for them, and app.settle() or a wait comes before the checks so that they see a finished
 * state. The app's singletons, such as CartManager, WebViewPayment and CryptogramGenerator, are
 * reached directly where a test needs a state that no tap gives.
 */
#include "checkout/cart/cart_manager.h"
#include "checkout/order/card_tiles.h"
#include "checkout/order/order_result.h"
#include "checkout/payment/cryptogram.h"
#include "checkout/payment/payment_page.h"
#include "foundation/server/token_store.h"
#include "journeys/payment_steps.h"
#include "journeys/steps.h"
#include "support/renderers.h"

#include <QDirIterator>
#include <QJsonDocument>

using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Fields = demo::Request::Fields;

namespace {

/// A customer who has chosen to pay online, in front of the order form.
struct OnlinePayment : testing::Test {
    // Both arguments have defaults because TEST_F builds its fixture with none; the derived
    // fixtures pass their own values up.
    explicit OnlinePayment(OperatingSystem system = OperatingSystem::Android,
                           std::chrono::milliseconds answerTimeLimit = std::chrono::seconds(30))
        : app({.token = demo::customerToken, .system = system, .answerTimeLimit = answerTimeLimit})
    {
        app.start();
        // The dish goes straight into the cart, without the menu. It has to be there and settled
        // before the taps below, which walk from the cart to the form.
        CartManager::instance()->AddToCart(103, 1, {}, {}, "480 г", 640, false);
        app.settle();
        for (const char* step : {"CartTab", "OrderButton", "Пропустить", "PayType", "Картой онлайн"})
            app.tap(step);
    }

    // Stops once the card is entered. A test that wants the page completed calls finishPage next,
    // and after a refused number the form is still open, so enterCard alone is enough for another
    // try.
    void orderWithCard(const QString& number)
    {
        app.tap("PlaceOrder");
        enterCard(app, number);
    }

    /// As if the page inside that node had gone there by itself.
    void navigate(const QString& nodeName, const QString& address)
    {
        // The address is placed between single quotes in the script, so it must contain none
        // itself.
        app.find(nodeName)->findChild<WebView*>()->runScript("location.href = '" + address + "'");
        app.settle();
    }

    QString result() { return app.textOf("OrderResultScreen"); }
    // Counts from the start of the test, so later expectations include the earlier checks.
    qsizetype statusChecks() { return app.backEnd.requests("CheckOrderPaymentStatus.php").size(); }
    /// The order's fields from the payment type to the transaction.
    Fields payment() { return app.backEnd.requests("CreateOrder.php").value(0).fields.mid(3, 6); }

    App app;
};

struct IPhonePayment : OnlinePayment {
    IPhonePayment() : OnlinePayment(OperatingSystem::IPhone) {}
};

/// Where no answer may take more than 400 ms, a page that takes longer is one that did not open.
struct ImpatientPayment : OnlinePayment {
    // Passes the short limit up to the app; tests on this fixture have to use app.waitFor with a
    // condition where an answer stays held.
    explicit ImpatientPayment(OperatingSystem system = OperatingSystem::Android) : OnlinePayment(system, testTimeLimit)
    {}

    /// The page that the server hands out for paying is one that the back end holds back or trickles.
    void spoilPayPages(void (demo::BackEnd::*spoil)(const QString&))
    {
        // Both ways to a payment page lead to this one address: payLink in the answer that creates
        // the order, and url in the answer to paying again. Spoiling the one path therefore covers
        // the first payment and any later one.
        const QString slow = app.backEnd.url() + "pages/privacy";
        app.backEnd.edit("CreateOrder.php", [slow](QJsonObject& answer) { answer["payLink"] = slow; });
        app.backEnd.replace("CreateOrderPayment.php", QJsonDocument(QJsonObject{{"url", slow}}).toJson());
        (app.backEnd.*spoil)("pages/privacy");
    }

    /// The payment screen says in words that the page did not open, with no spinner, and offers the way back.
    void expectPageFailed(const QString& shot)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on to its own checks.
        ASSERT_TRUE(app.waitFor([&] { return app.shows("PageFailed"); }, 5));
        EXPECT_FALSE(WebViewPayment::instance()->loading);
        EXPECT_TRUE(app.node("PaymentScreen")->findChild<WebView*>()->isBlank()) << "the page is stopped";
        EXPECT_TRUE(app.sees("Страница не открылась"));
        EXPECT_TRUE(app.sees("Когда вы вернётесь, мы проверим, прошла ли оплата"));
        app.screenshot(shot);
        app.tap("PageFailedBack");
    }
};

struct ImpatientIPhonePayment : ImpatientPayment {
    ImpatientIPhonePayment() : ImpatientPayment(OperatingSystem::IPhone) {}
};

/// Everything that the app has sent, logged or stored.
QByteArray traces(App& app)
{
    // The log and the requests are copied before the restart below, so they hold only what the
    // test itself caused.
    QByteArray all = Stage::log().join('\n').toUtf8();
    for (const demo::Request& request : app.backEnd.requests())
        all += request.path.toUtf8() + request.headers.values().join('\n').toUtf8() + request.body;
    // The files are read after a restart, so anything written while the app closes or starts is
    // searched too. The app is no longer where the test left it, so this belongs at a test's end.
    app.restart();
    // Without the Hidden flag, files whose names begin with a dot would be passed over.
    for (QDirIterator files(app.dataFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
            all += file.readAll();
    // A file that could not be opened adds nothing and is not reported.
    return all;
}

TEST_F(OnlinePayment, CorrectedCardPaysAndLeavesNothingButItsCryptogram)
{
    // The last digit is one too low. The Luhn sum is eight doubled 4s, seven 2s and the 1, so 64 +
    // 14 + 1 = 79, which is not a multiple of 10; ending in 2 it would be 80.
    orderWithCard("4242424242424241");
    EXPECT_TRUE(app.sees("Проверьте номер карты"));
    EXPECT_THAT(app.backEnd.requests("CreateOrder.php"), IsEmpty());

    enterCard(app, goodCard);
    // The fields are compared pair by pair in the order sent, so a field added among them or moved
    // breaks this. If no order was sent, value(0) yields an empty request and the comparison fails
    // without a crash.
    EXPECT_EQ(payment(), (Fields{{"PayType", "2"},
                                 {"CountCashChange", "0"},
                                 {"CreateNewCard", "1"},
                                 {"cryptogram", "01TfN+Visa/4242/aZ=="},
                                 {"selectedCardID", "0"},
                                 {"transactionId", ""}}));
    app.screenshot("payment-page");
    finishPage(app, "PaymentScreen", "pay");
    // A page left loaded would run on behind the closed screen, and could still hand the customer to a bank's app.
    EXPECT_TRUE(app.node("PaymentScreen")->findChild<WebView*>()->isBlank());
    // A paid answer ends the checking at once; compare the four checks after a declined card.
    EXPECT_EQ(statusChecks(), 1);
    EXPECT_EQ(result(), "Заказ №1001 принят");

    // Only the log is searched for the cryptogram. The traces include request bodies, and the
    // order rightly carries it there.
    EXPECT_FALSE(Stage::log().join('\n').contains("01TfN"));
    const QByteArray left = traces(app);
    // Eight digits are searched for, not four, because the cryptogram that was sent contains 4242
    // by itself. The second search catches a number kept with the form's spaces.
    EXPECT_FALSE(left.contains("42424242"));
    EXPECT_FALSE(left.contains("4242 4242"));
}

TEST_F(OnlinePayment, DeclinedCardEndsUnpaidAndTheOrderIsPaidAgainFromItsDetails)
{
    orderWithCard(declinedCard);
    finishPage(app, "PaymentScreen", "pay");
    // An unpaid answer is asked for again before it is believed: four checks when the page ended
    // by itself or after a bank's app, three when the customer left it by a way back, as other
    // tests here show.
    EXPECT_EQ(statusChecks(), 4);
    EXPECT_EQ(result(), "Заказ №1001 не оплачен");

    EXPECT_EQ(app.textOf("OrderStatus"), "Ожидает оплаты");
    app.tap("PayAgain");
    // Holding this answer keeps open the moment between the payment and the reread order, when the
    // old status must already be gone.
    app.backEnd.hold("GetOrderData.php");
    finishPage(app, "PaymentScreen", "pay");
    EXPECT_NE(app.textOf("OrderStatus"), "Ожидает оплаты") << "while the order is read again";
    app.backEnd.release("GetOrderData.php");
    app.settle();
    EXPECT_EQ(result(), "Заказ №1001 принят");
    EXPECT_EQ(app.textOf("OrderTitle"), "Заказ №1001");
    EXPECT_EQ(app.textOf("OrderStatus"), "Принят") << "the status as the server has it now";
    EXPECT_TRUE(app.shows("Оплачено"));
    // Paying again uses the order that exists. A second CreateOrder request would mean a second
    // order for the same food.
    EXPECT_THAT(app.backEnd.requests("CreateOrder.php"), SizeIs(1));
    app.back();
    EXPECT_FALSE(app.shows("не оплачен")) << "the result behind the details must not go on saying so";
}

TEST_F(OnlinePayment, APaymentThatCannotBeConfirmedNamesTheOrderAndIsCheckedAgain)
{
    const QString path = "CheckOrderPaymentStatus.php";
    // The failure is set before ordering, so the check made when the page ends is already the one
    // that fails.
    app.backEnd.fail(path);
    orderWithCard(goodCard);
    finishPage(app, "PaymentScreen", "pay");
    app.back();
    const QStringList unconfirmed{"Заказ №1001 оформлен", "Его оплату пока не удалось подтвердить. Проверьте ещё раз "
                                                          "или найдите заказ в истории заказов."};
    EXPECT_EQ(result(), unconfirmed[0]);
    EXPECT_TRUE(app.sees(unconfirmed[1]));
    // The order exists whether or not its payment is confirmed, so the cart is emptied; keeping
    // the dishes would invite ordering them twice.
    EXPECT_THAT(CartManager::instance()->cart().plates, IsEmpty());
    app.screenshot("payment-unconfirmed");

    // Each entry pairs a name for the trace with a function that spoils the answer in one way. The
    // function has to run before the press that it is meant to spoil.
    const QList<SpoiledAnswer> faults = spoiledAnswers(app, path, {Spoil::Dropped, Spoil::NotJson, Spoil::Refused});
    for (const auto& [fault, spoil] : faults) {
        SCOPED_TRACE(fault);
        spoil();
        app.tap("CheckAgain");
        EXPECT_NE(app.message(), "");
        app.back();
        EXPECT_EQ(result(), unconfirmed[0]);
        EXPECT_TRUE(app.sees(unconfirmed[1]));
    }
    // One check came from the end of the page and three from the presses, one for each fault. A
    // check that fails is not repeated by itself, unlike one that answers unpaid.
    EXPECT_EQ(statusChecks(), 4) << "one check for each press";

    app.backEnd.restore(path);
    // The answer is good again but held, so the waiting state lasts long enough to be looked at.
    app.backEnd.hold(path);
    app.tap("CheckAgain");
    EXPECT_TRUE(findInScene<OrderResult>()->isWaiting) << "with its spinner, and no button to press twice";
    EXPECT_FALSE(app.shows("CheckAgain"));
    app.backEnd.release(path);
    app.settle();
    EXPECT_EQ(result(), "Заказ №1001 принят");
    EXPECT_FALSE(app.shows("CheckAgain"));
    EXPECT_EQ(app.textOf("OrderTitle"), "Благодарим Вас за заказ №1001");
    EXPECT_THAT(app.backEnd.requests("CreateOrder.php"), SizeIs(1));
}

TEST_F(OnlinePayment, APaymentCheckedAgainFromTheResultAndFoundUnpaidIsOfferedAgain)
{
    const QString path = "CheckOrderPaymentStatus.php";
    // The card is declined and the answer about it is lost, so the app first knows nothing and
    // must not say unpaid.
    app.backEnd.drop(path);
    orderWithCard(declinedCard);
    finishPage(app, "PaymentScreen", "pay");
    // Whether a lost answer is also announced in a message is not this test's concern, so the
    // message is closed only if there is one.
    if (!app.message().isEmpty())
        app.tap("ОК");
    ASSERT_EQ(result(), "Заказ №1001 оформлен");

    app.backEnd.restore(path);
    app.tap("CheckAgain");
    // Now the server has really said unpaid, so checking again gives way to paying again. The two
    // are not offered together, since paying while the outcome is unknown could charge twice.
    EXPECT_EQ(result(), "Заказ №1001 не оплачен");
    EXPECT_TRUE(app.sees("PayAgain"));
    EXPECT_FALSE(app.shows("PaymentUnconfirmed"));
    EXPECT_FALSE(app.shows("CheckAgain"));
}

TEST_F(OnlinePayment, AStatusThatComesAfterTheCustomerHasSignedOutShowsNothing)
{
    // The order of steps is the point: the check is sent while signed in, the account goes, and
    // only then is the answer let through.
    app.backEnd.hold("CheckOrderPaymentStatus.php");
    orderWithCard(goodCard);
    finishPage(app, "PaymentScreen", "pay");
    AuthScript::instance()->DeleteAccount();
    app.settle();
    app.backEnd.release("CheckOrderPaymentStatus.php");
    app.settle();
    EXPECT_FALSE(app.showsScreen("OrderResultScreen")) << "the order is another customer's";
    EXPECT_EQ(app.message(), "");
}

TEST_F(OnlinePayment, AnOrderWhosePaymentCannotBeConfirmedIsNotOfferedForPayingFromTheHistory)
{
    // The same rule as on the result screen, seen in the order's details: paying again appears
    // only once a check has come back unpaid.
    const QString path = "CheckOrderPaymentStatus.php";
    app.backEnd.drop(path);
    orderWithCard(declinedCard);
    finishPage(app, "PaymentScreen", "pay");
    app.tap("ОК");
    app.tap("OrderInHistory");
    EXPECT_EQ(app.textOf("OrderTitle"), "Заказ №1001");
    EXPECT_TRUE(app.sees("CheckAgain"));
    EXPECT_FALSE(app.shows("PayAgain"));

    app.backEnd.restore(path);
    app.tap("CheckAgain");
    EXPECT_EQ(app.message(), "Заказ не оплачен");
    app.tap("ОК");
    EXPECT_TRUE(app.sees("PayAgain"));
}

TEST_F(OnlinePayment, PageEndsOnAChangeOfFocusOnlyAfterAHandOffToABanksApp)
{
    // Stands in for the customer leaving for another app and returning: the scene loses focus and
    // gains it again.
    const auto switchAwayAndBack = [this] {
        scene().setFocus(false);
        scene().setFocus(true);
        app.settle();
    };
    orderWithCard(declinedCard);
    // This number lies just past the last bank scheme handed on, 100000000999, so nothing is
    // handed over and the change of focus must leave the page open.
    navigate("PaymentScreen", "bank100000001000://unknown");
    switchAwayAndBack();
    ASSERT_TRUE(app.showsScreen("PaymentScreen"));

    // The tap reaches the app through the web engine in its own time, so the helper waits on the
    // condition given, here the first intent.
    tapOnPage(app, "PaymentScreen", "bank", [&] { return !app.androidPlugins.intents.isEmpty(); });
    ASSERT_THAT(app.androidPlugins.intents, SizeIs(1));
    EXPECT_THAT(app.androidPlugins.intents[0].toStdString(), StartsWith("bank100000000001://pay/Demo"));
    EXPECT_TRUE(app.showsScreen("PaymentScreen"));
    switchAwayAndBack();
    EXPECT_FALSE(app.showsScreen("PaymentScreen"));
    EXPECT_EQ(statusChecks(), 4);

    // A fresh page must not inherit the hand-off of the page before it, or the first change of
    // focus would close it unpaid.
    app.tap("PayAgain");
    switchAwayAndBack();
    EXPECT_TRUE(app.showsScreen("PaymentScreen")) << "this page has handed nothing over";
}

TEST_F(OnlinePayment, HeaderNamesTheHostOfThePageShownAndPlainHttpElsewhereIsLeftUnshown)
{
    orderWithCard(goodCard);
    // The page loads outside the back end's own bookkeeping, so its end is awaited here before the
    // header is read.
    ASSERT_TRUE(waitUntil([] { return !WebViewPayment::instance()->loading; }));
    app.settle();
    EXPECT_TRUE(app.sees("127.0.0.1"));

    // The demo answers at both names, so the page can move itself to the other one.
    navigate("PaymentScreen", QString(app.backEnd.url()).replace("127.0.0.1", "localhost") + "pay/page/1001");
    ASSERT_TRUE(waitUntil([&] { return app.shows("localhost"); }));
    app.settle();
    EXPECT_FALSE(app.shows("127.0.0.1"));
    EXPECT_FALSE(app.shows(localised("Web/Cleartext")));

    // Names under .invalid never resolve, so no real host is reached. The demo's own plain http
    // pages are shown because they are on this machine.
    navigate("PaymentScreen", "http://pay.invalid/page/1001");
    ASSERT_TRUE(waitUntil([&] { return app.shows(localised("Web/Cleartext")); }));
    app.settle();
    app.screenshot("payment-page-unencrypted");
    EXPECT_TRUE(app.shows(localised("Web/Failed")));
    EXPECT_TRUE(app.sees("pay.invalid")) << "the header names the page that was refused";
    EXPECT_TRUE(app.find("PaymentScreen")->findChild<WebView*>()->isBlank()) << "nothing of the page stays beneath";
    app.tap("Back");
    // Leaving a refused page still asks the server, because the customer may have paid on the page
    // shown before it.
    EXPECT_EQ(statusChecks(), 3);
}

TEST_F(OnlinePayment, PlainHttpPaymentPageOrCardScriptElsewhereIsRefused)
{
    // Without the script there is no cryptogram, so the order must not be created: the request
    // count stays at none.
    CryptogramGenerator::instance()->scriptAddress = "http://cards.invalid/checkout.js";
    orderWithCard(goodCard);
    EXPECT_EQ(app.message(), localised("Errors/CardCleartext"));
    EXPECT_THAT(app.backEnd.requests("CreateOrder.php"), IsEmpty());
    app.tap("ОК");
    EXPECT_TRUE(app.sees("CardNext")) << "the form stays for another try";

    // The script's address has to be put right first, or the second half would stop at the card
    // form and never reach the payment page.
    CryptogramGenerator::instance()->scriptAddress = "pay/checkout.js";
    app.backEnd.edit("CreateOrder.php", [](QJsonObject& answer) { answer["payLink"] = "http://pay.invalid/page/1"; });
    enterCard(app, goodCard);
    ASSERT_TRUE(waitUntil([&] { return app.shows(localised("Web/Cleartext")); }));
    EXPECT_TRUE(app.shows(localised("Web/Failed")));
}

TEST(PaymentPage, HandsOnOnlyTheSchemesThatItIntercepts)
{
    // The bank schemes handed on are bank and twelve digits from 100000000000 to 100000000999, in
    // either case of letters. The refused ones sit just outside: 100000001000 is one too high and
    // 99999999999 is a digit short. A bare word with no colon has no scheme.
    const std::pair<const char*, bool> cases[] = {
        {"bank100000000000://pay/1", true},
        {"BANK100000000999://pay/1", true},
        {"mirpay://pay?x=1", true},
        {"intent://pay#Intent;end", true},
        {"redirect://done", true},
        {"bank100000001000://pay", false},
        {"bank99999999999://pay", false},
        {"javascript:alert(1)", false},
        {"https://bank.example/", false},
        {"file:///etc/passwd", false},
        {"redirect", false},
        {"", false},
    };
    for (const auto& [address, handedOn] : cases)
        EXPECT_EQ(WebViewPayment::handsOn(address), handedOn) << address;
}

TEST_F(IPhonePayment, BanksAppIsOpenedByTheSystemAndItsPaymentCounts)
{
    orderWithCard(goodCard);
    // On this system the link goes to the opener's list of app links, apart from both the Android
    // intents and the addresses meant for the browser.
    tapOnPage(app, "PaymentScreen", "bank", [&] { return !app.opener.appLinks.isEmpty(); });
    EXPECT_THAT(app.androidPlugins.intents, IsEmpty());
    EXPECT_THAT(app.opener.opened, IsEmpty()) << "a bank's link is not one for the browser";
    // Only the loss of focus is played, and after the hand-off that is enough for the payment to
    // be checked.
    scene().setFocus(false);
    app.settle();
    EXPECT_EQ(result(), "Заказ №1001 принят");
}

/// Taps the page's bank button when no app on the device takes its link: the customer is told, and the page stays to
/// pay on, through a change of focus too.
void tapBankWithNoBanksApp(App& app, const QStringList& handedOver)
{
    // The card form has to be open already, so both callers press the order button first.
    enterCard(app, goodCard);
    // The list is taken by reference and read anew at each look; a copy would stay empty and the
    // wait would never succeed.
    tapOnPage(app, "PaymentScreen", "bank", [&] { return !handedOver.isEmpty(); });
    EXPECT_EQ(app.message(), localised("Order/BankAppNotOpened"));
    app.screenshot("bank-app-not-opened");
    app.tap("ОК");
    scene().setFocus(false);
    scene().setFocus(true);
    app.settle();
    EXPECT_TRUE(app.showsScreen("PaymentScreen"));
    // The page has not ended, so there is nothing to ask the server about yet.
    EXPECT_THAT(app.backEnd.requests("CheckOrderPaymentStatus.php"), IsEmpty());
}

TEST_F(OnlinePayment, ABanksAppThatDoesNotOpenIsSaidOnAnAndroidPhone)
{
    // Set before the tap, so that the hand-off is recorded but reported as not opened.
    app.androidPlugins.opens = false;
    app.tap("PlaceOrder");
    tapBankWithNoBanksApp(app, app.androidPlugins.intents);
}

TEST_F(IPhonePayment, ABanksAppThatDoesNotOpenIsSaidOnAnIPhone)
{
    app.opener.opens = false;
    app.tap("PlaceOrder");
    tapBankWithNoBanksApp(app, app.opener.appLinks);
}

TEST_F(OnlinePayment, SavedCardIsChargedWithoutAPageAndAFailedChargeIsSaid)
{
    // A saved card is charged while the order is created, so this answer alone tells whether the
    // charge went through.
    app.backEnd.edit("CreateOrder.php", [](QJsonObject& answer) { answer["isPaidReccurent"] = false; });
    app.tap("•••• 4444");
    app.tap("PlaceOrder");
    EXPECT_EQ(app.message(), "Заказ не оплачен! Проверьте наличие средств на карте");
    // No card is typed, so neither the cryptogram script nor a payment page is needed.
    EXPECT_THAT(app.backEnd.requests("checkout.js"), IsEmpty());
    EXPECT_FALSE(app.showsScreen("PaymentScreen"));
    app.back();
    EXPECT_EQ(result(), "Заказ №1001 принят") << "the order as the server has it";
}

TEST_F(OnlinePayment, AnOrderToBePaidWhoseAnswerNamesNoPageIsPaidFromItsDetails)
{
    // The order is created but there is no page to open. It must end as unpaid, without a message,
    // and still be payable.
    app.backEnd.edit("CreateOrder.php", [](QJsonObject& answer) { answer["payLink"] = ""; });
    orderWithCard(goodCard);
    EXPECT_FALSE(app.showsScreen("PaymentScreen"));
    EXPECT_EQ(app.message(), "");
    EXPECT_EQ(result(), "Заказ №1001 не оплачен");
    app.tap("PayAgain");
    finishPage(app, "PaymentScreen", "pay");
    EXPECT_EQ(result(), "Заказ №1001 принят");
}

TEST_F(OnlinePayment, PageThatDoesNotOpenAndARefusedCheckLeaveAWayOut)
{
    app.backEnd.edit("CreateOrder.php", [](QJsonObject& answer) { answer["payLink"] = "file:///etc/hostname"; });
    // A refusal is an answer, so it is shown after a single check and not asked for again.
    app.backEnd.replace("CheckOrderPaymentStatus.php", R"({"error":true})");
    orderWithCard(goodCard);
    EXPECT_TRUE(app.shows("Страница не открылась"));
    app.tap("Back");
    EXPECT_EQ(statusChecks(), 1);
    EXPECT_TRUE(app.message().startsWith("Аккаунт не найден"));
    // The first step back closes the message and the second leaves the screen behind it.
    app.back();
    app.back();
    EXPECT_TRUE(app.showsScreen("MenuScreen"));
}

TEST_F(IPhonePayment, ApplePayPageStaysAfterAnErrorAndGoesWithItsTile)
{
    app.tap("Apple Pay");
    app.tap("Новая карта");
    EXPECT_FALSE(app.showsScreen("ApplePayArea"));
    EXPECT_TRUE(app.sees("PlaceOrder"));
    app.tap("Apple Pay");
    // The list of payment types is opened and left without a choice, and that alone already gives
    // up Apple Pay.
    app.tap("PayType");
    app.back();
    EXPECT_FALSE(app.showsScreen("ApplePayArea")) << "a change of type leaves Apple Pay";
    EXPECT_TRUE(app.sees("PlaceOrder"));
    EXPECT_EQ(findInScene<CardTiles>()->selectedCardID, CardElementScript::NewCard) << "and its tile";

    app.tap("Apple Pay");
    // An error address from the page is no end of it: the customer may try again there, so the
    // order button stays away.
    navigate("ApplePayArea", "error://declined");
    EXPECT_TRUE(app.showsScreen("ApplePayArea"));
    EXPECT_FALSE(app.shows("PlaceOrder"));

    // A link of the page leaves for the browser, and the page stays to pay on.
    app.find("ApplePayArea")
        ->findChild<WebView*>()
        ->runScript("const link = document.createElement('a'); link.href = 'https://terms.example/';"
                    "document.body.append(link); link.click()");
    ASSERT_TRUE(waitUntil([&] { return !app.opener.opened.isEmpty(); }));
    app.settle();
    EXPECT_THAT(app.opener.opened, testing::ElementsAre("https://terms.example/"));
    EXPECT_TRUE(app.showsScreen("ApplePayArea"));

    // A page that has paid goes at once: an order that the server then refuses is not paid on it twice.
    app.backEnd.replace("CreateOrder.php", R"({"error":"Ресторан закрыт"})");
    navigate("ApplePayArea", "redirect://00123455");
    EXPECT_EQ(app.message(), "Ресторан закрыт");
    app.tap("ОК");
    EXPECT_FALSE(app.showsScreen("ApplePayArea"));
    EXPECT_TRUE(app.sees("PlaceOrder"));
    // The refused order is forgotten too, because payment() reads the first CreateOrder request
    // and would otherwise find the old number, 00123455.
    app.backEnd.restore("CreateOrder.php");
    app.backEnd.forgetRequests();
    // Its tile is still chosen, so the order button brings the page back to pay on.
    app.tap("PlaceOrder");
    ASSERT_TRUE(app.showsScreen("ApplePayArea"));

    navigate("ApplePayArea", "redirect://00123456?from=Page");
    ASSERT_TRUE(waitUntil([&] { return !app.showsScreen("ApplePayArea"); }));
    app.settle();
    // Index 5 of the six fields is the transaction, the ninth field of the request. The query
    // after the number is cut off, and the leading zeros stay because it is kept as text.
    EXPECT_EQ(payment().value(5).second, "00123456");
    EXPECT_TRUE(app.node("ApplePayArea")->findChild<WebView*>()->isBlank()) << "nothing of the page runs on";
}

TEST_F(IPhonePayment, ApplePayPageOverPlainHttpElsewhereGivesTheOrderButtonBack)
{
    // The page's address comes with the cart, which the fixture has already loaded. The test
    // therefore steps back, fetches the cart again and walks through the form once more.
    app.backEnd.edit("GetCartContent.php", [](QJsonObject& cart) { cart["applePayUrl"] = "http://pay.invalid/apple"; });
    app.back();
    CartManager::instance()->fetch();
    app.settle();
    for (const char* step : {"OrderButton", "Пропустить", "PayType", "Картой онлайн", "Apple Pay"})
        app.tap(step);
    EXPECT_FALSE(app.showsScreen("ApplePayArea"));
    EXPECT_EQ(app.message(), localised("Errors/PayPageCleartext"));
    app.tap("ОК");
    EXPECT_TRUE(app.sees("PlaceOrder"));
}

} // namespace

// The first unpaid answer stops being true once a second payment has begun. If that payment's
// check is lost, both the details and the result behind them must turn to unconfirmed.
TEST_F(OnlinePayment, PayingAgainFromTheResultWhoseCheckIsLostCallsTheOrderUnpaidNowhere)
{
    const QString path = "CheckOrderPaymentStatus.php";
    orderWithCard(declinedCard);
    finishPage(app, "PaymentScreen", "pay");
    ASSERT_EQ(result(), "Заказ №1001 не оплачен");

    // Dropped only now, so that the first payment has a definite unpaid result to be replaced.
    app.backEnd.drop(path);
    app.tap("PayAgain");
    finishPage(app, "PaymentScreen", "pay");
    if (app.sees("ОК"))
        app.tap("ОК");
    EXPECT_FALSE(app.shows("не оплачен")) << "the money may have been taken";
    EXPECT_FALSE(app.shows("PayAgain"));
    EXPECT_TRUE(app.sees("PaymentUnconfirmed"));
    app.screenshot("pay-again-unconfirmed");
    app.back();
    EXPECT_EQ(result(), "Заказ №1001 оформлен");
    EXPECT_TRUE(findInScene<OrderResult>()->canCheckAgain) << "with its mark that waits, not the red one";
    EXPECT_FALSE(app.shows("не оплачен"));
    app.screenshot("pay-again-result-unconfirmed");

    app.backEnd.restore(path);
    app.tap("CheckAgain");
    EXPECT_EQ(result(), "Заказ №1001 принят");
    EXPECT_THAT(app.backEnd.requests("CreateOrder.php"), SizeIs(1));
}

namespace {

TEST_F(ImpatientPayment, APayPageThatDoesNotOpenInTimeSaysSoAndItsWayBackFindsTheOrderUnpaid)
{
    // The order's own page, then paying again from the order's details.
    spoilPayPages(&demo::BackEnd::hold);
    orderWithCard(goodCard);
    expectPageFailed("payment-page-not-opened");
    // The page's answer, still held, is no work of the app's to wait for.
    EXPECT_TRUE(app.waitFor([&] { return result() == "Заказ №1001 не оплачен"; }))
        << "a page that never opened took no money";
    app.settle();
    EXPECT_EQ(statusChecks(), 3);

    // A held page sends nothing, while a trickled one does begin to answer. The limit must
    // therefore cover the whole load and not stop at the first bytes.
    spoilPayPages(&demo::BackEnd::trickle);
    app.tap("PayAgain");
    expectPageFailed("payment-page-trickled");
    EXPECT_TRUE(app.waitFor([&] { return result() == "Заказ №1001 не оплачен"; }));
    app.backEnd.restore("pages/privacy");
}

TEST_F(OnlinePayment, APayPageWhoseRendererDiesSaysSoAndItsWayBackAsksWhetherTheMoneyMoved)
{
    orderWithCard(goodCard);
    ASSERT_FALSE(WebViewPayment::instance()->loading);
    // The customer pays on it, and it dies before it can say so.
    auto* view = app.find("PaymentScreen")->findChild<WebView*>();
    // The page's own path gives the confirming one: pay/page/1001 becomes pay/confirm/1001. The
    // payment reaches the server without the page moving on.
    view->runScript("fetch(location.pathname.replace('/page/', '/confirm/'), { method: 'POST' })");
    // Killing the renderer before the request has arrived could lose the payment, and the paid
    // result below would then depend on luck.
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::any_of(app.backEnd.requests(),
                                   [](const auto& request) { return request.path.contains("pay/confirm/"); });
    }));
    // With no renderer killed, the rest would test a page that is still alive.
    ASSERT_GT(killPageRenderers(), 0);
    // The engine hears of the death in its own time.
    ASSERT_TRUE(waitUntil([] { return WebViewPayment::instance()->failed.value(); }));
    app.settle();
    EXPECT_TRUE(app.sees("Страница не открылась"));
    app.screenshot("payment-page-died");
    app.tap("PageFailedBack");
    // Unlike a page that never opened, this one was really paid, so the first check already
    // settles it.
    EXPECT_EQ(statusChecks(), 1);
    EXPECT_EQ(result(), "Заказ №1001 принят") << "a page that died is not taken for unpaid";
}

TEST_F(ImpatientIPhonePayment, AnApplePayPageThatDoesNotOpenOrDiesGivesTheOrderButtonBackAndSaysSo)
{
    // The first case spoils nothing, as its page has to open before its renderer can be killed
    // below. The other two keep the page from opening in time.
    const std::pair<const char*, std::function<void(App&)>> ends[]{
        {"died", [](App&) {}},
        {"held", [](App& app) { app.backEnd.hold("pay/apple"); }},
        {"trickled", [](App& app) { app.backEnd.trickle("pay/apple"); }},
    };
    for (const auto& [end, spoil] : ends) {
        SCOPED_TRACE(end);
        spoil(app);
        app.tap("Apple Pay");
        // Compared as std::string, because comparing two const char pointers would compare
        // addresses and not the words.
        if (end == std::string("died")) {
            ASSERT_GT(killPageRenderers(), 0);
            ASSERT_TRUE(waitUntil([&] { return app.node("ApplePayArea")->findChild<WebView*>()->isBlank(); }));
        }
        ASSERT_TRUE(app.waitFor([&] { return !app.message().isEmpty(); }, 10));
        app.settle();
        EXPECT_EQ(app.message(), "Страница Apple Pay не открылась. Попробуйте ещё раз или выберите другую карту");
        app.screenshot(QString("apple-pay-") + end);
        app.tap("ОК");
        EXPECT_FALSE(app.showsScreen("ApplePayArea"));
        EXPECT_TRUE(app.sees("PlaceOrder"));
        EXPECT_THAT(app.backEnd.requests("CreateOrder.php"), IsEmpty());
        // The page is mended and another card chosen before the next round, so each way of failing
        // starts from the same form.
        app.backEnd.restore("pay/apple");
        app.settle();
        app.tap("Новая карта");
    }

    // A page left for another card before it opened is not waited for.
    app.backEnd.hold("pay/apple");
    app.tap("Apple Pay");
    app.tap("Новая карта");
    // The wait has to outlast the app's time limit, or the missing message would prove nothing.
    app.wait(1);
    EXPECT_EQ(app.message(), "");
    EXPECT_TRUE(app.sees("PlaceOrder"));
    app.backEnd.release("pay/apple");
}

} // namespace
