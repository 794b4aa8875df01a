/*
 * Drives the whole app through the checkout form with taps and typed text, while a back end under
 * the test's control answers its requests. A test usually fills the cart and opens the form with
 * open(), changes the form, taps PlaceOrder, and then compares what the screens show with the
 * CreateOrder.php requests that the back end recorded. The back end can edit, replace, hold, drop
 * or fail an answer, and this has to be set up before the tap that sends the request. The screens
 * lie over one another, so tests close a message or a sheet with back() before they reach for what
 * is beneath it.
 */
#include "checkout/cart/cart_manager.h"
#include "checkout/cart/cart_window.h"
#include "checkout/cart/order_checks.h"
#include "checkout/history/order_panel.h"
#include "checkout/order/order_form.h"
#include "checkout/order/order_result.h"
#include "checkout/order/pay_types.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/tab_bar.h"
#include "foundation/toolkit/rows/element_script.h"
#include "journeys/payment_steps.h"
#include "journeys/sign_in_steps.h"
#include "journeys/steps.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Fields = demo::Request::Fields;

namespace {

// GoogleTest builds a new fixture for each test, so the app, its cart and the recorded requests
// begin afresh each time. Unless a derived fixture passes another Launch, the customer is already
// signed in when the test body begins.
struct OrderForm : testing::Test {
    explicit OrderForm(Launch launch = {.token = demo::customerToken}) : app(std::move(launch)) { app.start(); }

    /// Opens the form on a pizza, with these values in the cart's answer.
    void open(const QJsonObject& changes = {}, double price = 640)
    {
        // The edit is in place before AddToCart, so that the cart's answer already carries the
        // changes when the form opens. The lambda holds its own copy of them, because the argument
        // is often a temporary that is gone once open() returns.
        app.backEnd.edit("GetCartContent.php", [changes](QJsonObject& cart) {
            for (const QString& key : changes.keys())
                cart[key] = changes[key];
        });
        CartManager::instance()->AddToCart(103, 1, {}, {}, "480 г", price, false);
        app.settle();
        LowerPanelScript::instance()->PressCart();
        app.settle();
        // The signal is emitted directly, without a tap on OrderButton, so opening the form does
        // not depend on the state of that button. Each settle() before it lets the previous step
        // finish.
        emit findInScene<OrderChecks>()->orderFormRequested();
        app.settle();
    }

    /// The sheet marks the type shown as it opens, and the one chosen as it closes.
    void choose(const QString& payType)
    {
        // Read before the tap, while the form is what shows the type; the sheet's marked row is
        // then compared with it.
        const QString shown = app.textOf("PayType");
        app.tap("PayType");
        app.screenshot("order-pay-types");
        EXPECT_THAT(markedPayTypes(), testing::Each(shown));
        // Each() also holds for an empty list, so this line is what proves that a row was marked
        // at all.
        EXPECT_THAT(markedPayTypes(), testing::Not(IsEmpty()));
        app.tap(payType);
        // ElementsAre asks for exactly one marked row, so a mark left on the earlier type fails
        // here.
        EXPECT_THAT(markedPayTypes(), ElementsAre(payType));
    }

    // Reads the rows from the sheet's script and not from the texts on the screen, so choose() can
    // also call it after the tap that closes the sheet.
    static QStringList markedPayTypes()
    {
        QStringList titles;
        for (const ElementScript* row : findInScene<SelectPayTypeScript>()->payTypeContent->rows<ElementScript>())
            if (row->isSelected())
                titles.append(row->nameText->text());
        return titles;
    }

    // Holds the orders of the whole test, not just those since the last open(). Tests that order
    // more than once take the last entry or compare with an earlier count.
    QList<demo::Request> orders() const { return app.backEnd.requests("CreateOrder.php"); }
    /// The payment type, the new-card flag, the cryptogram, the card and the transaction of the last order.
    QStringList payment() const
    {
        // With no orders the index is -1, and value() then gives a default Request where
        // operator[] would be out of range. A test that expected an order fails on its comparison
        // and does not crash.
        const demo::Request order = orders().value(orders().size() - 1);
        return {order.field("PayType"), order.field("CreateNewCard"), order.field("cryptogram"),
                order.field("selectedCardID"), order.field("transactionId")};
    }
    bool showsOutcome(const QString& ending)
    {
        // The pattern is anchored at both ends, so the ending must follow the number directly:
        // "Заказ №1001 не оплачен" matches "не оплачен" but would not match "оплачен". The ending
        // goes in as part of the expression, so special characters in it would need escaping.
        return !app.texts().filter(QRegularExpression("^Заказ №\\d+ " + ending + '$')).isEmpty();
    }

    App app;
};

// Passes a Launch without the customer's token, so the test has to register before it can order.
struct GuestsOrder : OrderForm {
    GuestsOrder() : OrderForm(Launch()) {}
};

// Apple Pay is offered only on the iPhone, so its test needs a launch with that system. The
// customer is signed in, as in the base fixture.
struct CafeOrderOnIPhone : OrderForm {
    CafeOrderOnIPhone() : OrderForm({.brand = "cafe", .token = demo::customerToken, .system = OperatingSystem::IPhone})
    {}
};

// The numbers are the payment types as the server knows them: 0 is "Наличными при получении", 1 is
// "Картой при получении" and 2 is "Картой онлайн". The same numbers go back in the order's PayType
// field.
const QJsonObject cash{{"lastOrderPaymentType", 0}};
const QJsonObject online{{"lastOrderPaymentType", 2}};

// One long path, in which every step relies on the one before. The guest's first tap on a price
// leads to registration, so the same price is tapped again once the menu is back.
TEST_F(GuestsOrder, GoesFromTheMenuThroughRegistrationToACashOrderAndRepeatsIt)
{
    app.tap("520₽");
    fillRegistration(app);
    app.tap("Зарегистрироваться");
    ASSERT_TRUE(app.sees("Маргарита")) << "the guest's choice of place stands, and the menu comes back";
    app.tap("520₽");
    app.tap("Plus");
    app.tap("Plus");
    app.tap("CartTab");
    app.type("PromoCodeField", "TIFFIN10");
    app.tap("ApplyPromoCode");
    app.tap("GiftOffer");
    app.tap("Пончик в глазури");
    app.tap("ChooseGift");
    app.tap("OrderTime");
    const Node* dayWheel = app.find("DayWheel");
    ASSERT_TRUE(dayWheel);
    const QPointF days = Stage::centreOf(dayWheel);
    // Scene coordinates grow downwards, so subtracting 50 from y drags the wheel upwards from its
    // centre.
    app.drag(days, days - QPointF(0, 50));
    app.tap("ChooseSlot");
    app.tap("OrderButton");
    ASSERT_TRUE(app.showsScreen("OrderFormSheet")) << qPrintable(app.texts().join('|'));

    choose("Наличными при получении");
    // The letter is typed on purpose: the field must drop it, and the order below carries "2000"
    // as its change.
    app.type("OrderChange", "2x000");
    const Node* change = app.find("OrderChange");
    ASSERT_TRUE(change);
    app.keyboard.setHeight(300);
    app.settle();
    // With a keyboard 300 high the visible part ends at 812 - 300 = 512, and the centre of the
    // field being typed in must lie above that.
    EXPECT_LT(Stage::centreOf(change).y(), 812 - 300);
    app.keyboard.setHeight(0);
    app.settle();
    app.type("OrderName", "Ольга");
    app.screenshot("order-form");
    app.tap("PlaceOrder");
    ASSERT_THAT(orders(), SizeIs(1));
    // The fields are compared as a whole, so an unexpected extra field fails as surely as a wrong
    // value. Only the change and the name were typed into this form; the phone and the e-mail were
    // already there.
    EXPECT_EQ(orders()[0].fields, (Fields{{"Name", "Ольга"},
                                          {"Phone", "+79005550011"},
                                          {"Email", "Olga@example.org"},
                                          {"PayType", "0"},
                                          {"CountCashChange", "2000"},
                                          {"CreateNewCard", "0"},
                                          {"cryptogram", ""},
                                          {"selectedCardID", "0"},
                                          {"transactionId", ""},
                                          {"targetOrg", "0"}}));
    EXPECT_EQ(orders()[0].header("lang"), "");
    EXPECT_TRUE(showsOutcome("принят"));
    const OrderPanel* details = findInScene<OrderPanel>();
    EXPECT_THAT(details->titleText.value().toStdString(), testing::StartsWith("Благодарим Вас за заказ №"));
    EXPECT_EQ(details->titleColor.value(), details->correctTitle.targetColor) << "thanks are no warning";
    EXPECT_THAT(CartManager::instance()->cart().plates, IsEmpty());
    app.screenshot("order-accepted");

    // The cart was just seen to be empty, so the single plate found after this tap can only come
    // from repeating the order.
    app.tap("RepeatOrder");
    EXPECT_THAT(CartManager::instance()->cart().plates, SizeIs(1));
    EXPECT_TRUE(app.sees("OrderButton"));
}

// Covers the type that is sent, the three contacts that an order needs, and an order that is
// accepted but whose details fail to load.
TEST_F(OrderForm, SendsTheTypeThatItShowsAndOnlyWithAllContacts)
{
    open(cash);
    choose("Картой при получении");
    // Reads the cart again after the choice. Its answer still names type 0 as the last one used,
    // yet the order below must go out with the chosen type 1.
    CartManager::instance()->GetCartData();
    for (const QString field : {"OrderName", "OrderPhone", "OrderEmail"}) {
        // Kept so that the field can be filled again at the end of the round. Each round then has
        // exactly one empty field, and the refusal can only be due to that one.
        const QString text = app.textOf(field);
        app.tap(field);
        // Backspace erases what stands before the cursor, so the cursor has to be at the end, or
        // the loop below would never empty the field.
        app.pressKey(Qt::Key_End);
        while (!app.textOf(field).isEmpty())
            app.pressKey(Qt::Key_Backspace);
        app.tap("PlaceOrder");
        EXPECT_TRUE(app.find(field)->property("invalid").toBool()) << qPrintable(field);
        EXPECT_THAT(orders(), IsEmpty()) << qPrintable(field);
        app.type(field, text);
    }
    // The organisation stored here is sent as targetOrg; without it the guest's order above sent
    // "0".
    app.preferences().set("zelkOrderedOrg", 101);
    app.backEnd.fail("GetOrderData.php");
    app.tap("PlaceOrder");
    EXPECT_EQ(payment().first(), "1");
    EXPECT_EQ(orders().value(0).field("targetOrg"), "101");
    app.back();
    // The order is placed, though its details could not be had.
    EXPECT_TRUE(app.sees("Заказ №1001 оформлен"));
    EXPECT_TRUE(app.sees("Не удалось загрузить его данные. Проверьте ещё раз или найдите заказ в истории заказов."));
    EXPECT_FALSE(findInScene<OrderResult>()->isSuccess);
    app.screenshot("order-failed");
    app.tap("OrderInHistory");
    EXPECT_TRUE(app.showsScreen("OrdersScreen"));
    EXPECT_EQ(app.textOf("OrderTitle"), "Заказ №1001");
    app.back();
    app.back();
    EXPECT_TRUE(app.showsScreen("MenuScreen"));
}

TEST_F(OrderForm, OpensWithWhatTheCartSaysAndKeepsNothingOfAnEarlierOpening)
{
    const auto types = [](std::initializer_list<std::pair<int, bool>> entries) {
        QJsonArray list;
        for (const auto& [type, change] : entries)
            list.append(QJsonObject{{"paymentType", type}, {"isNeedToChangeCash", change}});
        return list;
    };
    // The last entry of the type counts, and only cash asks for change when the form opens.
    const QList<std::pair<QJsonObject, bool>> cases{
        {{{"lastOrderPaymentType", 0}, {"orderPaymentTypes", types({{0, false}, {0, true}})}}, true},
        {{{"lastOrderPaymentType", 0}, {"orderPaymentTypes", types({{0, true}, {0, false}})}}, false},
        {{{"lastOrderPaymentType", 1}, {"orderPaymentTypes", types({{1, true}, {0, true}})}}, false},
    };
    for (const auto& [changes, asksForChange] : cases) {
        // In the third case both entries ask for change, but the cart's type is 1, so the field
        // stays hidden. The flag counts only together with cash.
        open(changes);
        EXPECT_EQ(app.shows("OrderChange"), asksForChange) << QJsonDocument(changes).toJson().constData();
        app.back();
    }

    const auto* form = findInScene<CreateOrderScript>();
    // The customer has given no e-mail yet.
    const QJsonObject anyType{{"lastOrderPaymentType", 0},
                              {"orderPaymentTypes", types({{0, true}, {1, false}, {2, false}})},
                              {"lastOrderEmail", ""}};
    open(anyType);
    // A copy, so that the name compared after the form is opened again is the one from this
    // answer.
    const CartServerResponce cart = CartManager::instance()->cart();
    EXPECT_EQ(app.textOf("SumToPay"), moneyText(cart.totalPrice));
    // The form sums up the delivery as the cart words it.
    const auto* cartWindow = findInScene<CartWindow>();
    for (const auto& [label, text] : {std::pair{"SummaryType", cartWindow->deliveryTypeText.value()},
                                      {"SummaryDetails", cartWindow->deliveryDetailsText.value()},
                                      {"SummaryTime", cartWindow->deliveryTimeText.value()}}) {
        // Without this check two empty texts would pass as equal.
        EXPECT_FALSE(text.isEmpty()) << label;
        EXPECT_EQ(app.textOf(label), text) << label;
    }
    // The change, the name, the type and the card are all altered here, so that the second opening
    // shows which of them survive. Only the type may.
    app.type("OrderChange", "500");
    app.type("OrderName", "Ольга");
    choose("Картой онлайн");
    app.tap("••••");
    app.tap("PlaceOrder");
    ASSERT_TRUE(app.find("OrderEmail"));
    EXPECT_TRUE(app.find("OrderEmail")->property("invalid").toBool());
    EXPECT_TRUE(app.sees("Укажите адрес почты"));
    // The name was filled in above, so the attempt must complain of the e-mail alone.
    EXPECT_FALSE(app.shows("Укажите имя"));
    app.back();
    EXPECT_FALSE(app.showsScreen("NewCardScreen"));

    // The same cart answer: the type chosen stays, and all else is as the cart says.
    emit findInScene<OrderChecks>()->orderFormRequested();
    // open() would bring a new cart answer, which resets the type as well. Asking for the form
    // alone keeps the answer the same.
    app.settle();
    EXPECT_EQ(app.textOf("PayType"), "Картой онлайн");
    EXPECT_EQ(app.textOf("OrderName"), cart.lastOrderName);
    EXPECT_FALSE(app.find("OrderEmail")->property("invalid").toBool()) << "no attempt has been made";
    EXPECT_EQ(form->cards->selectedCardID, CardElementScript::NewCard) << "a tile is chosen anew";
    choose("Наличными при получении");
    EXPECT_EQ(app.textOf("PayType"), "Наличными при получении") << "the first type can be chosen too";
    EXPECT_EQ(app.textOf("OrderChange"), "") << "no change from the previous opening";
    app.back();

    open(anyType);
    EXPECT_EQ(app.textOf("PayType"), "Наличными при получении") << "a new cart answer brings its own type";
}

TEST_F(OrderForm, AnAnswerIsReadByItsFlagsAlone)
{
    // The answer, and the message that it brings. A flag left out is false.
    const QList<std::tuple<const char*, std::function<void(QJsonObject&)>, QString>> answers{
        {"a link without the need to pay", [](QJsonObject& answer) { answer["payLink"] = "pay/page/1"; }, ""},
        {"a pop-up message that is not to be shown", [](QJsonObject& answer) { answer["popUpMessage"] = "Закрыто"; },
         ""},
        {"the order alone, with a link and a pop-up message",
         [](QJsonObject& answer) {
             // The new object is built before it is assigned, so the order's number is still read
             // from the old answer. Everything not listed is gone, including the flags that would
             // give the link and the message an effect.
             answer = {{"canOrder", true},
                       {"orderID", answer["orderID"]},
                       {"payLink", "pay/page/1"},
                       {"popUpMessage", "Закрыто"}};
         },
         ""},
        {"a saved card's charge that does not say it went",
         [](QJsonObject& answer) {
             // With isPaidReccurent removed the charge counts as failed and the customer is told
             // so. The order itself still stands, so the outcome below is "принят" in this case
             // too.
             answer["isReccurent"] = true;
             answer.remove("isPaidReccurent");
         },
         "Заказ не оплачен! Проверьте наличие средств на карте"},
    };
    for (const auto& [answer, change, message] : answers) {
        SCOPED_TRACE(answer);
        app.backEnd.edit("CreateOrder.php", change);
        open(cash);
        app.tap("PlaceOrder");
        EXPECT_EQ(app.message(), message);
        // A message lies over the other screens and takes one more back() to close. Without this
        // condition the later calls would close the wrong screens.
        if (!message.isEmpty())
            app.back();
        EXPECT_FALSE(app.showsScreen("PaymentScreen"));
        EXPECT_TRUE(showsOutcome("принят"));
        app.back();
        app.back();
    }

    // The server's first order is an order like any other, and the history finds it.
    app.backEnd.edit("CreateOrder.php", [](QJsonObject& answer) { answer["orderID"] = 1; });
    // Without details the result says "оформлен" and offers OrderInHistory, the button this part
    // needs. With details loaded that button is not shown.
    app.backEnd.fail("GetOrderData.php");
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":1,"status":"Принят"}]})");
    open(cash);
    app.tap("PlaceOrder");
    app.back();
    EXPECT_TRUE(app.sees("Заказ №1 оформлен"));
    app.tap("OrderInHistory");
    EXPECT_EQ(app.textOf("OrderTitle"), "Заказ №1");

    // Asked for while the list cannot be had, the order is not opened by a later opening of the list.
    app.back();
    // The sheet takes time to close. The next back() is meant for the list beneath it, so it has
    // to wait until the sheet is gone.
    ASSERT_TRUE(app.waitFor([this] { return !app.showsScreen("OrderDetailsSheet"); }));
    app.back();
    app.backEnd.drop("GetOrdersData.php");
    open(cash);
    app.tap("PlaceOrder");
    app.back();
    app.tap("OrderInHistory");
    // The test accepts the failure with or without a message, and closes one only if it is there.
    // What has to show is OrdersFailed on the screen.
    if (!app.message().isEmpty())
        app.back();
    EXPECT_TRUE(app.shows("OrdersFailed"));
    app.back();
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":1,"status":"Принят"}]})");
    app.tap("ProfileTab");
    app.tap("Мои заказы");
    EXPECT_TRUE(app.sees("Заказ №1"));
    EXPECT_FALSE(app.showsScreen("OrderDetailsSheet"));

    // A list that does not hold the order yet shows what it holds.
    app.back();
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":5}]})");
    open(cash);
    app.tap("PlaceOrder");
    app.back();
    app.tap("OrderInHistory");
    EXPECT_TRUE(app.sees("Заказ №5"));
    EXPECT_FALSE(app.showsScreen("OrderDetailsSheet"));
}

TEST_F(OrderForm, DetailsOfAnotherOrderOrOfNoneAreNotThisOnes)
{
    // The answer, and the message that it brings.
    const QList<std::tuple<const char*, std::function<void()>, QString>> answers{
        {"empty", [this] { app.backEnd.replace("GetOrderData.php", R"({"error": false})"); }, ""},
        {"another order",
         [this] { app.backEnd.edit("GetOrderData.php", [](QJsonObject& order) { order["orderID"] = 7; }); }, ""},
        {"refused", [this] { app.backEnd.replace("GetOrderData.php", R"({"error": true})"); }, "Аккаунт не найден"},
    };
    // Each round first spoils the details and expects a result without success, then restores them
    // and expects CheckAgain to turn the same result into a success. No second order is sent for
    // this.
    for (const auto& [answer, spoil, message] : answers) {
        SCOPED_TRACE(answer);
        spoil();
        open(cash);
        app.tap("PlaceOrder");
        // Only the beginning is compared, so the message may go on after the expected words.
        EXPECT_EQ(app.message().left(message.size()), message);
        if (!message.isEmpty())
            app.back();
        EXPECT_TRUE(showsOutcome("оформлен"));
        EXPECT_FALSE(findInScene<OrderResult>()->isSuccess);
        EXPECT_FALSE(app.shows("OrderTitle")) << "no details are shown as this order's";

        app.backEnd.restore("GetOrderData.php");
        app.tap("CheckAgain");
        EXPECT_TRUE(showsOutcome("принят"));
        EXPECT_TRUE(findInScene<OrderResult>()->isSuccess);
        EXPECT_FALSE(
            app.shows("Не удалось загрузить его данные. Проверьте ещё раз или найдите заказ в истории заказов."));
        EXPECT_FALSE(app.shows("OrderInHistory")) << "its details are here";
        app.back();
        app.back();
    }

    // Details that come after the customer has left the result, or has ordered again, are not put over where they
    // went: an earlier order's empty answer says nothing of the next order.
    app.backEnd.hold("GetOrderData.php");
    app.backEnd.replace("GetOrderData.php", R"({"error": false})");
    open(cash);
    app.tap("PlaceOrder");
    EXPECT_TRUE(app.sees("ResultWaiting")) << "no outcome is shown before the details say what it is";
    app.tap("CloseResult");
    // The first order's empty answer is already waiting. From here the back end answers properly
    // again, but the hold remains, so the second order's details wait as well.
    app.backEnd.restore("GetOrderData.php");
    open(cash);
    app.tap("PlaceOrder");
    // Lets only the first order's answer through. The second result must go on waiting and must
    // not offer CheckAgain because of it.
    ASSERT_TRUE(app.backEnd.releaseOne("GetOrderData.php"));
    app.settle();
    EXPECT_TRUE(findInScene<OrderResult>()->isWaiting);
    EXPECT_FALSE(app.shows("CheckAgain"));
    app.tap("CloseResult");
    // The second order's details are good, but the customer has closed the result by now, so they
    // must not open a sheet over the menu.
    app.backEnd.release("GetOrderData.php");
    app.settle();
    EXPECT_FALSE(app.showsScreen("OrderDetailsSheet"));
    EXPECT_TRUE(app.showsScreen("MenuScreen"));

    // A refusal that comes after the customer has signed out is not theirs.
    app.backEnd.hold("GetOrderData.php");
    app.backEnd.replace("GetOrderData.php", R"({"error": true})");
    open(cash);
    app.tap("PlaceOrder");
    // The account goes while the refusal is still held, so the answer reaches an app that no
    // longer has the customer it was meant for.
    AuthScript::instance()->DeleteAccount();
    app.settle();
    app.backEnd.release("GetOrderData.php");
    app.settle();
    EXPECT_EQ(app.message(), "");
    EXPECT_FALSE(app.showsScreen("OrderResultScreen"));
}

TEST_F(OrderForm, BackOnTheMenuAfterAnOrderTheMenuIsReadAgainAndAnOrderWaitingForItsRatingIsOffered)
{
    open(cash);
    app.tap("PlaceOrder");
    // Arranged only after the order is placed, so that the rating sheet has to come from what is
    // read on the way back to the menu.
    offerRating(app);
    app.back();
    app.tap("CloseResult");
    EXPECT_TRUE(app.waitFor([this] { return app.showsScreen("RatingSheet"); }));
}

TEST_F(OrderForm, SendsAnOfferedTypeWithTheRememberedCardAndTheChangeAsTheyWereLeft)
{
    open();
    // The form is opened once beforehand just to load the cart, since the saved card's number is
    // known only from its answer.
    const QString card = QString::number(CartManager::instance()->cart().savedCards.value(0).id);
    app.preferences().set("SelectedCardID", card.toInt());
    // Type 7 is not in the list, so the form falls back to the first type listed and the order is
    // sent with "1".
    const QJsonObject notOffered{
        {"lastOrderPaymentType", 7},
        {"orderPaymentTypes",
         QJsonArray{QJsonObject{{"paymentType", 1}}, QJsonObject{{"paymentType", 0}, {"isNeedToChangeCash", true}}}}};
    const QList<std::tuple<QJsonObject, QStringList, QStringList>> cases{
        // The payment type, the change and the card.
        {notOffered, {}, {"1", "0", card}},
        {cash, {"OrderChange=500", "PayType", "Картой при получении"}, {"1", "500", card}},
    };
    for (const auto& [changes, steps, expected] : cases) {
        open(changes);
        // The second case types 500 while cash is chosen and then switches to type 1. The order
        // still carries the 500 and the remembered card. PlaceOrder is added to the steps of every
        // case.
        ASSERT_EQ(takeSteps(app, steps + QStringList{"PlaceOrder"}), "") << qPrintable(steps.join(", "));
        const demo::Request order = orders().value(orders().size() - 1);
        EXPECT_EQ((QStringList{order.field("PayType"), order.field("CountCashChange"), order.field("selectedCardID")}),
                  expected)
            << qPrintable(steps.join(", "));
    }
}

TEST_F(OrderForm, ChangeFromLessThanTheTotalIsRefusedWithWordsUnderTheField)
{
    open(cash);
    const double total = CartManager::instance()->cart().totalPrice;
    // Rounded up to a whole amount: a total of 640.5 gives 641 as enough, and 640, one less, is
    // refused. The cast to an integer matters because QString::number would write a large double
    // as 1e+06.
    const QString enough = QString::number(qint64(std::ceil(total)));
    // Ensures that the refused amount is at least 1, so that it is refused as too small and not
    // taken for a field left at zero.
    ASSERT_GT(total, 1);
    app.type("OrderChange", QString::number(qint64(std::ceil(total)) - 1));
    app.tap("PlaceOrder");
    EXPECT_THAT(orders(), IsEmpty());
    EXPECT_TRUE(app.find("OrderChange")->property("invalid").toBool());
    EXPECT_TRUE(app.sees("Сумма должна быть не меньше " + moneyText(total)));
    app.screenshot("order-change-short");
    app.back();
    emit findInScene<OrderChecks>()->orderFormRequested();
    app.settle();
    EXPECT_FALSE(app.shows("Сумма должна быть не меньше " + moneyText(total))) << "no attempt has been made";

    app.type("OrderChange", enough);
    app.tap("PlaceOrder");
    ASSERT_THAT(orders(), SizeIs(1));
    EXPECT_EQ(orders()[0].field("CountCashChange"), enough);
}

TEST_F(OrderForm, ARefusalGivesTheButtonBackAndALostAnswerLeadsToTheHistoryWithoutSendingAgain)
{
    open(cash);
    // Busy while it is sent, so that a second tap places nothing twice.
    app.backEnd.replace("CreateOrder.php", R"({"error":true})");
    // Holding the answer keeps the order on its way, which is the only time the busy state and the
    // second tap can be checked.
    app.backEnd.hold("CreateOrder.php");
    app.tap("PlaceOrder");
    EXPECT_TRUE(app.find("PlaceOrder")->property("busy").toBool());
    app.tap("PlaceOrder");
    app.backEnd.release("CreateOrder.php");
    app.settle();
    EXPECT_THAT(orders(), SizeIs(1));
    app.back();
    // Four forms of refusal: a bare error flag, canOrder set to false, an answer with neither, and
    // an error that brings its own text. After each the button must work again, since nothing was
    // placed.
    for (const char* refusal : {R"({"error":true})", R"({"canOrder":false})", "{}", R"({"error":"Ресторан закрыт"})"}) {
        app.backEnd.replace("CreateOrder.php", refusal);
        // The server's cart may be what stops the order, so it is shown as the server now has it.
        app.backEnd.edit("GetCartContent.php", [](QJsonObject& cart) { cart["totalPrice"] = 999; });
        app.tap("PlaceOrder");
        EXPECT_NE(app.message(), "");
        // Only this refusal has words of its own, and they are shown unchanged; for the others any
        // message will do.
        if (QByteArray(refusal).contains("закрыт")) {
            EXPECT_EQ(app.message(), "Ресторан закрыт");
        }
        if (QByteArray(refusal).contains("canOrder")) {
            EXPECT_EQ(CartManager::instance()->cart().totalPrice, 999);
        }
        app.backEnd.restore("GetCartContent.php");
        app.back();
        ASSERT_TRUE(app.find("PlaceOrder"));
        EXPECT_TRUE(app.find("PlaceOrder")->property("interactable").toBool()) << refusal;
    }
    app.backEnd.restore("CreateOrder.php");

    const QString lost = "Не удалось узнать, принят ли заказ. Прежде чем заказывать снова, посмотрите его в истории "
                         "заказов.";
    // A dropped order has been placed; the other two have not.
    const QList<SpoiledAnswer> losses =
        spoiledAnswers(app, "CreateOrder.php", {Spoil::ErrorStatus, Spoil::NotJson, Spoil::Dropped});
    for (const auto& [loss, spoil] : losses) {
        SCOPED_TRACE(loss);
        open(cash);
        // Orders add up over the whole test, so the count is taken before the tap. Exactly one
        // more afterwards shows that the lost request was not sent again.
        const qsizetype sent = orders().size();
        spoil();
        app.tap("PlaceOrder");
        EXPECT_EQ(app.message(), lost);
        app.back();
        app.backEnd.restore("CreateOrder.php");
        ASSERT_TRUE(app.showsScreen("OrderFormSheet"));
        EXPECT_EQ(app.textOf("LostAnswer"), lost);
        EXPECT_FALSE(app.shows("PlaceOrder")) << "an order that may have been placed is not placed again";
        EXPECT_THAT(orders(), SizeIs(sent + 1));
        app.screenshot("order-answer-lost");
        app.tap("LookUp");
        EXPECT_TRUE(app.waitFor([this] { return !app.showsScreen("OrderFormSheet"); }));
        EXPECT_TRUE(app.showsScreen("OrdersScreen"));
        // The history tells the losses apart: the order is there only if the request was carried
        // out and just its answer was lost.
        EXPECT_EQ(app.shows("Заказ №1001"), loss == std::string("dropped"));
        app.back();
    }
    EXPECT_THAT(CartManager::instance()->cart().plates, IsEmpty()) << "the server emptied the cart of the placed order";

    // Taken without its number, an order cannot be named or followed: the history says whether it went.
    open(cash);
    // The answer still accepts the order, but without a number the app must treat it like a lost
    // answer: same message, no result screen, and LookUp as the way on.
    app.backEnd.edit("CreateOrder.php", [](QJsonObject& answer) { answer.remove("orderID"); });
    app.tap("PlaceOrder");
    EXPECT_EQ(app.message(), lost);
    app.back();
    app.backEnd.restore("CreateOrder.php");
    EXPECT_FALSE(app.showsScreen("OrderResultScreen"));
    EXPECT_EQ(app.textOf("LostAnswer"), lost);
    app.tap("LookUp");
    EXPECT_TRUE(app.waitFor([this] { return !app.showsScreen("OrderFormSheet"); }));
    app.back();

    open(cash);
    // There is no canStillOrder here, so the pop-up stops the order although canOrder is true. The
    // button stops being busy but stays disabled, unlike after the refusals above.
    app.backEnd.replace("CreateOrder.php", R"({"canOrder":true,"showPopUp":true,"popUpMessage":"Закрыто"})");
    app.tap("PlaceOrder");
    EXPECT_EQ(app.message(), "Закрыто");
    app.back();
    EXPECT_FALSE(app.showsScreen("OrderResultScreen"));
    ASSERT_TRUE(app.find("PlaceOrder"));
    EXPECT_FALSE(app.find("PlaceOrder")->property("busy").toBool()) << "nothing is on its way";
    EXPECT_FALSE(app.find("PlaceOrder")->property("interactable").toBool());
}

TEST_F(OrderForm, APopUpThatLetsTheOrderGoOnIsShownOnTheWay)
{
    open(cash);
    app.backEnd.edit("CreateOrder.php", [](QJsonObject& answer) {
        answer["showPopUp"] = true;
        answer["popUpMessage"] = "Курьер задержится";
        // This flag is what lets the order go on. The pop-up is shown first, and the result is
        // there once it is closed.
        answer["canStillOrder"] = true;
    });
    app.tap("PlaceOrder");
    EXPECT_EQ(app.message(), "Курьер задержится");
    app.back();
    EXPECT_TRUE(showsOutcome("принят"));
}

TEST_F(OrderForm, CannotSendWithoutPaymentTypesUnlessOnlineIsForced)
{
    // Whatever the opening before showed, a cart without types asks for no change and offers no card.
    const QJsonArray cashWithChange{QJsonObject{{"paymentType", 0}, {"isNeedToChangeCash", true}}};
    for (const QJsonObject& before :
         {QJsonObject{{"lastOrderPaymentType", 0}, {"orderPaymentTypes", cashWithChange}}, online}) {
        open(before);
        // Proves that the earlier opening did show the change field or a card, so that their
        // absence below means they were cleared and not that they never appeared.
        EXPECT_TRUE(app.shows("OrderChange") || app.shows("••••"));
        app.back();
        open({{"orderPaymentTypes", QJsonArray()}});
        EXPECT_EQ(app.textOf("PayType"), "Нет доступных способов оплаты");
        EXPECT_FALSE(app.shows("OrderChange"));
        EXPECT_FALSE(app.shows("••••"));
        EXPECT_FALSE(app.find("PlaceOrder")->property("interactable").toBool());
        app.back();
    }

    // Online is forced over the types that the cart lists, and no other is offered.
    open({{"onlyPayOnlineWhen", 100}, {"lastOrderPaymentType", 0}, {"orderPaymentTypes", cashWithChange}});
    // With online payment forced there is nothing to choose from, so the type cannot be tapped.
    EXPECT_FALSE(app.find("PayType")->property("interactable").toBool());
    EXPECT_FALSE(app.shows("OrderChange"));
    app.back();

    // A remembered card that the cart does not list. Opening the form must reset it to 0, and
    // PlaceOrder then asks for a new card.
    app.preferences().set("SelectedCardID", 999);
    open({{"orderPaymentTypes", QJsonArray()}, {"onlyPayOnlineWhen", 100}});
    EXPECT_TRUE(app.shows("* На заказ свыше 100₽ оплата только онлайн"));
    // The fallback of -5 tells a stored 0 from a missing key.
    EXPECT_EQ(app.preferences().integer("SelectedCardID", -5), 0);
    app.tap("PlaceOrder");
    EXPECT_TRUE(app.showsScreen("NewCardScreen"));

    CartServerResponce atTheLimit;
    // A total equal to the limit does not force online payment, since the rule applies only above
    // it: 3000 gives no reason. At 3000.5 with the address flag also set both reasons apply, and
    // the one about the address is shown.
    atTheLimit.totalPrice = atTheLimit.onlyPayOnlineWhen = 3000;
    EXPECT_FALSE(onlineOnlyReason(atTheLimit));
    CartServerResponce forTheAddress = atTheLimit;
    forTheAddress.isOnlyForOnlinePayment = true;
    EXPECT_EQ(onlineOnlyReason(forTheAddress), "* Для вашего адреса оплата только онлайн");
    forTheAddress.totalPrice = 3000.5;
    EXPECT_EQ(onlineOnlyReason(forTheAddress), "* Для вашего адреса оплата только онлайн");
}

TEST_F(OrderForm, ASavedCardPaysAtOnceAndIsRememberedForThisCustomer)
{
    open(online);
    const CartServerResponceSavedCard saved = CartManager::instance()->cart().savedCards.value(0);
    const QString card = QString::number(saved.id);
    EXPECT_FALSE(app.shows("Apple Pay")) << "only on the iPhone";
    app.tap("••••");
    // The text found is only a part of the tile, so the script is looked up among its parents.
    const CardElementScript* tile = app.find("••••")->componentInParents<CardElementScript>();
    ASSERT_TRUE(tile);
    // Without this check a tile with no logo would equal a card with no type.
    EXPECT_FALSE(saved.cardType.isEmpty());
    EXPECT_EQ(tile->cardType.value(), saved.cardType) << "the tile bears its network's logo";
    for (const CardElementScript* shown :
         findInScene<CreateOrderScript>()->cards->cardsContent->rows<CardElementScript>())
        EXPECT_EQ(shown->isSelected.value(), shown == tile) << "the chosen tile alone is marked";
    app.screenshot("order-form-online");
    app.tap("PlaceOrder");
    // The saved card goes by its number alone: the new-card flag is "0" and there is no cryptogram
    // or transaction.
    EXPECT_THAT(payment(), ElementsAre("2", "0", "", card, ""));
    EXPECT_TRUE(showsOutcome("принят"));
    EXPECT_EQ(app.preferences().integer("SelectedCardID"), card.toInt());
    // Another customer may be signed in after this signal, so the remembered card has to be
    // forgotten.
    emit AuthScript::instance()->customerChanged();
    EXPECT_FALSE(app.preferences().has("SelectedCardID"));
}

TEST_F(OrderForm, ANewCardLeftUnpaidIsCheckedThreeTimesAndCanBePaidAgain)
{
    open(online);
    app.tap("PlaceOrder");
    enterCard(app, goodCard);
    // The reverse of a saved card: the new-card flag is "1", the cryptogram is filled in and the
    // card number is "0".
    EXPECT_THAT(payment(), ElementsAre("2", "1", "01TfN+Visa/4242/aZ==", "0", ""));
    ASSERT_TRUE(app.showsScreen("PaymentScreen"));
    app.back();
    // Leaving the payment page does not say whether the payment went through, so the app asks the
    // server, and after three checks without a payment it shows the order as unpaid.
    EXPECT_THAT(app.backEnd.requests("CheckOrderPaymentStatus.php"), SizeIs(3));
    EXPECT_TRUE(showsOutcome("не оплачен"));
    app.screenshot("order-unpaid");

    // Pays for the order that already exists. Once the page is finished the offer to pay again
    // must be gone.
    app.tap("PayAgain");
    finishPage(app, "PaymentScreen", "pay");
    EXPECT_FALSE(app.shows("PayAgain"));
    app.back();
    EXPECT_TRUE(showsOutcome("принят"));
}

TEST_F(CafeOrderOnIPhone, ApplePayTakesTheButtonsPlaceAndSendsItsTransaction)
{
    open(online, 3200);
    // What has been paid on the page is sent even without a name.
    app.type("OrderName", "");
    app.tap("Apple Pay");
    EXPECT_FALSE(app.shows("PlaceOrder"));
    // The page lies on the dark sheet: beside its own rounded button nothing of it is drawn.
    const Node* page = app.find("ApplePayArea");
    ASSERT_TRUE(page);
    // The node's own rectangle is turned into scene coordinates, since the pixels below are picked
    // from a picture of the whole scene.
    const QRectF area = page->mapRectToScene(QRectF({}, page->size()));
    // A tenth of the way in from the left and halfway down, which is inside the button but away
    // from the label in its middle.
    const QPoint onButton(int(area.left() + area.width() / 10), int(area.center().y()));
    // The page draws itself in its own time, so the test waits for the black button before it
    // looks at the corner.
    ASSERT_TRUE(app.waitFor([&] { return app.grab().pixelColor(onButton) == Qt::black; }, 5));
    // One pixel in from the corner lies outside the button's rounding. A page with a white
    // background would be light there; the dark sheet has to show through.
    EXPECT_LT(app.grab().pixelColor(area.topLeft().toPoint() + QPoint(1, 1)).lightnessF(), 0.5);
    app.screenshot("order-apple-pay");
    finishPage(app, "ApplePayArea", "pay");
    // Apple Pay counts as a new card, with "applepay" in place of a cryptogram, and it is the only
    // payment here that sends a transaction. The order went out although the name was empty, which
    // PlaceOrder would have refused.
    EXPECT_THAT(payment(), ElementsAre("2", "1", "applepay", "0", "ApTx9fK2Qz"));
    EXPECT_TRUE(showsOutcome("принят"));
}

} // namespace
