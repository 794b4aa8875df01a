/*
 * Runs the app against a scripted back end and checks what a customer sees of past orders: the
 * strip on the menu, the list, one order's details, repeating an order and paying for it again.
 * Tests place orders through the real cart or swap in JSON answers, then tap by label or object
 * name and read the screen. Back end faults are set by PHP path and stay until they are restored
 * or replaced, so the order of hold, tap, release and settle decides what each check means. Where
 * an answer is held, the checks before its release look at the state in between. Several tests
 * open one order after another in the same details panel, which is where a state kept from the
 * previous order would show.
 */
#include "checkout/cart/cart_manager.h"
#include "checkout/history/order_texts.h"
#include "checkout/history/orders_list.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/back_stack.h"
#include "journeys/payment_steps.h"
#include "journeys/sign_in_steps.h"
#include "journeys/steps.h"

using testing::ElementsAre;
using testing::SizeIs;
using Fields = demo::Request::Fields;

namespace {

// Signs in through the token and starts the app in the constructor, so a test body begins with a
// running app. Anything that must be set before the start cannot use this fixture.
struct OrderHistory : testing::Test {
    explicit OrderHistory(const QString& brand = "bistro") : app({.brand = brand, .token = demo::customerToken})
    {
        app.start();
    }

    /// Returns the order's number.
    QString place(int payType, double rate = 1)
    {
        // The rate multiplies the prices given to the cart: with 5 they are 3200 and 2700 in place
        // of 640 and 540. The dishes join whatever the test has already put in the cart.
        CartManager::instance()->AddToCart(103, 1, {}, {}, "480 г", 640 * rate, false);
        app.settle();
        CartManager::instance()->AddToCart(505, 2, {}, {}, "380 г", 540 * rate, false);
        app.settle();
        // Zero stands for no answer, which the check after the request catches. The callback
        // writes to this local by reference, so the settle after the request has to come before
        // the return.
        int number = 0;
        server()
            .post("NewApi/Orders/CreateOrder.php")
            .field("PayType", payType)
            .then<GetOrderResponceData>(&scene(), [&](const GetOrderResponceData& order) { number = order.orderID; });
        app.settle();
        EXPECT_NE(number, 0);
        return QString::number(number);
    }

    /// From the profile tab: signs out and registers someone new, who orders from a house.
    void signInAsAnotherCustomer()
    {
        // The labels are the Russian ones, so the app must still be in Russian when this is
        // called. The address steps follow because a newly registered customer has no place to
        // order to yet.
        app.tap("Выйти из аккаунта");
        app.tap("Выйти");
        fillRegistration(app);
        app.tap("Зарегистрироваться");
        app.tap("Частный дом");
        app.tap("Заказать здесь");
    }

    // Goes by the profile tab. The menu has a "Мои заказы" entry of its own, which some tests tap
    // from the home tab instead.
    void openList()
    {
        app.tap("ProfileTab");
        app.tap("Мои заказы");
    }

    App app;
};

// TEST_F builds its fixture without arguments, so another brand needs a type of its own.
struct DarkOrderHistory : OrderHistory {
    DarkOrderHistory() : OrderHistory("cafe") {}
};

TEST_F(OrderHistory, AnOrderIsReachedFromTheMenuAndRepeatedIntoTheCart)
{
    // Checked before the first order, so that the strip tapped later is known to come from the
    // orders placed here.
    EXPECT_FALSE(app.shows("RecentOrders"));
    place(1);
    const QString number = place(0);
    app.tap("ProfileTab");
    app.tap("HomeTab");
    app.screenshot("recent-orders");
    app.tap("Мои заказы");
    app.screenshot("orders");
    app.tap("Заказ №" + number);
    app.screenshot("order-details");
    // An assertion and not an expectation, because the next line follows the found label without a
    // check.
    ASSERT_TRUE(app.shows("480 г")) << "a dish's size";
    const OrderPlate* line = app.find("480 г")->componentInParents<OrderPlate>();
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->pictureUrl.value().isEmpty()) << "and its picture";
    // Pay type 0 is cash on receipt, so there is nothing to pay online and no button for it.
    EXPECT_TRUE(app.sees("Наличными при получении"));
    EXPECT_FALSE(app.shows("PayAgain"));

    // With the answer held, the button can be seen busy. Without the hold the repeat could be over
    // before the check.
    app.backEnd.hold("RepeatOrder.php");
    app.tap("Повторить заказ");
    EXPECT_TRUE(app.find("RepeatOrder")->property("busy").toBool());
    app.backEnd.release("RepeatOrder.php");
    app.settle();
    ASSERT_THAT(app.backEnd.requests("RepeatOrder.php"), SizeIs(1));
    // The order's number is the only field sent: the server fills the cart from it, and the app
    // sends no dishes.
    EXPECT_EQ(app.backEnd.requests("RepeatOrder.php")[0].fields, (Fields{{"OrderID", number}}));
    EXPECT_TRUE(app.showsScreen("CartScreen"));
    EXPECT_FALSE(app.showsScreen("OrderDetailsSheet"));
    // The details are closed by now, so the button is looked up with node() and not with find() as
    // before.
    EXPECT_FALSE(app.node("RepeatOrder")->property("busy").toBool()) << "the button is given back";
    // The cart counts dishes, not pieces: one of the first and two of the second make three pieces
    // but "2 блюда".
    EXPECT_TRUE(app.shows("2 блюда"));

    // Deleting the account empties the strip at once, with no settle in between, so no picture of
    // the former customer's orders is left.
    AuthScript::instance()->DeleteAccount();
    EXPECT_TRUE(findInScene<CatalogOrders>()->pictures.value().isEmpty());
}

TEST_F(OrderHistory, ACompletedOrderShowsTheBonusesItEarnedInAnyLanguage)
{
    CartManager::instance()->AddToCart(108, 1, {}, {}, "640 г", 790, false);
    // These two calls add the sauce and the gift that are looked for below. The drink has no call
    // of its own, as it comes with the pizza.
    CartManager::instance()->SetAdditionsCount(2, 1);
    CartManager::instance()->AddGift("1");
    app.settle();
    const QString number = place(0);
    // Ten minutes on, the back end counts the order as completed. The bonuses earned are shown
    // only for a completed order, so without this step the row would be missing.
    app.backEnd.setNow(scene().clock().now().addSecs(10 * 60));
    // The language changes after the order was placed, so an order made in Russian has to read
    // correctly in English, the names of its dishes included.
    localisation().setLanguage("English");
    app.tap("ProfileTab");
    app.tap("My orders");
    app.tap("Order №" + number);
    app.screenshot("order-completed-english");
    app.scrollTo("Bonuses earned");
    EXPECT_TRUE(app.sees("Bonuses earned")) << qPrintable(app.texts().join('|'));
    // What came with the dishes: the pizza's drink, the chosen gift and the sauce, each free.
    for (const QString line : {"1 x Berry drink", "1 x Glazed doughnut", "1 x Cheese sauce"}) {
        app.scrollTo(line);
        EXPECT_TRUE(app.shows(line)) << line.toStdString();
        // The expectation above does not stop the test, so the label may be null here. The plate
        // is then null too, and the assertion ends the test with the line's name instead of a
        // crash.
        Node* label = app.find(line);
        const OrderPlate* plate = label ? label->componentInParents<OrderPlate>() : nullptr;
        ASSERT_TRUE(plate) << line.toStdString();
        EXPECT_EQ(plate->priceText.value(), "Free") << line.toStdString();
    }
    app.screenshot("order-completed-gifts");
}

TEST_F(OrderHistory, AFailedRepeatSaysWhyAndGivesTheButtonBack)
{
    const QString number = place(0);
    openList();
    app.tap("Заказ №" + number);
    // An empty object is a refusal without a reason and gets the general words, while an error
    // flag set to true is told as an account that was not found. Only the start of the message is
    // compared.
    const QList<std::pair<QByteArray, QString>> refusals{{"{}", "Не удалось повторить заказ"},
                                                         {R"({"error":true})", "Аккаунт не найден"}};
    for (const auto& [answer, message] : refusals) {
        app.backEnd.replace("RepeatOrder.php", answer);
        app.tap("Повторить заказ");
        EXPECT_TRUE(app.message().startsWith(message)) << qPrintable(app.message());
        app.back();
    }
    // Taken or lost, a repeat whose cart cannot be had leaves the order shown and gives the button back.
    app.backEnd.fail("GetCartContent.php");
    // The repeat is first restored, which also clears the refusal left by the loop above, and then
    // dropped. The cart request fails in both rounds, so there is no cart to show and the customer
    // must stay on the details.
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "lost" : "taken");
        if (lost)
            app.backEnd.drop("RepeatOrder.php");
        else
            app.backEnd.restore("RepeatOrder.php");
        app.tap("Повторить заказ");
        EXPECT_NE(app.message(), "");
        app.back();
        EXPECT_TRUE(app.showsScreen("OrderDetailsSheet"));
        EXPECT_FALSE(app.find("RepeatOrder")->property("busy").toBool());
    }
    app.backEnd.restore("GetCartContent.php");
    // Forgetting here makes the count at the end cover just two taps: the one answered with 403
    // and the one whose answer is lost.
    app.backEnd.forgetRequests();
    app.backEnd.fail("RepeatOrder.php", 403);
    app.tap("Повторить заказ");
    EXPECT_FALSE(app.message().isEmpty());
    app.back();
    // A 403 is a plain refusal, unlike a lost answer: the customer stays on the details and can
    // ask again.
    EXPECT_TRUE(app.sees("Повторить заказ"));

    // A repeat whose answer is lost may have filled the cart, so the cart is shown as the server has it.
    app.backEnd.drop("RepeatOrder.php");
    app.tap("Повторить заказ");
    EXPECT_EQ(app.message(), "");
    EXPECT_TRUE(app.showsScreen("CartScreen"));
    EXPECT_TRUE(app.shows("2 блюда"));
    // One request for the 403 and one for the lost answer. A silent second try after the loss
    // would make it three and could fill the cart twice.
    EXPECT_THAT(app.backEnd.requests("RepeatOrder.php"), SizeIs(2)) << "sent once";
}

TEST_F(OrderHistory, AListThatCouldNotBeHadSaysSoWithARetryAndAnOrderWithoutDishesStillShows)
{
    const QString number = place(0);
    const QString words = "Список заказов сейчас недоступен";
    // Each entry pairs a fault with the start of the message it must give. An empty string matches
    // any message, so for the dropped and the unreadable answer the wording is left open. The
    // first answer carries order 7 next to its error, to show that orders in a refused answer are
    // ignored.
    const QList<std::pair<std::function<void()>, QString>> faults{
        {[&] { app.backEnd.replace("GetOrdersData.php", R"({"error":true,"orders":[{"orderID":7}]})"); },
         "Не удалось получить список заказов"},
        {[&] { app.backEnd.drop("GetOrdersData.php"); }, ""},
        {[&] { app.backEnd.replace("GetOrdersData.php", "<html>Bad gateway"); }, ""},
        {[&] { app.backEnd.replace("GetOrdersData.php", R"({"error":")" + words.toUtf8() + R"("})"); }, words},
    };
    for (const auto& [spoil, message] : faults) {
        SCOPED_TRACE(message.toStdString());
        spoil();
        openList();
        EXPECT_TRUE(app.message().startsWith(message)) << qPrintable(app.message());
        // With no message open, going back would leave the list itself, and the checks below would
        // look at the wrong screen.
        if (!app.message().isEmpty())
            app.back();
        EXPECT_TRUE(app.shows("OrdersFailed"));
        EXPECT_FALSE(app.shows("OrdersLoading"));
        EXPECT_FALSE(app.shows("NoOrders")) << "the customer has an order";
        EXPECT_FALSE(app.shows("Заказ №7"));
        EXPECT_FALSE(app.shows("Заказ №" + number)) << "nothing is kept of the list shown before";
        // True on both sides only for the last fault, whose error is a text. In the other rounds
        // the words must be absent, so nothing may remain from the server's text.
        EXPECT_EQ(app.shows(words), message == words) << "the server's words, where it gave some";
        app.screenshot("orders-failed");
        // Asked again, the list waits for its answer, and the failure does not stay meanwhile.
        app.backEnd.restore("GetOrdersData.php");
        // Held so that the time between the retry and its answer can be looked at: loading is
        // shown, and neither the failure nor the empty list is.
        app.backEnd.hold("GetOrdersData.php");
        app.tap("Повторить");
        EXPECT_TRUE(app.shows("OrdersLoading"));
        EXPECT_FALSE(app.shows("OrdersFailed"));
        EXPECT_FALSE(app.shows("NoOrders"));
        app.backEnd.release("GetOrdersData.php");
        app.settle();
        EXPECT_FALSE(app.shows("OrdersLoading"));
        EXPECT_FALSE(app.shows("OrdersFailed"));
        EXPECT_TRUE(app.sees("Заказ №" + number));
        app.back();
        app.tap("HomeTab");
    }
    // A retry that is lost keeps nothing of the refusal before it.
    app.backEnd.replace("GetOrdersData.php", R"({"error":")" + words.toUtf8() + R"("})");
    openList();
    app.back();
    app.backEnd.drop("GetOrdersData.php");
    app.tap("Повторить");
    if (!app.message().isEmpty())
        app.back();
    EXPECT_TRUE(app.shows("OrdersFailed"));
    EXPECT_FALSE(app.shows(words));
    app.backEnd.restore("GetOrdersData.php");
    app.back();
    app.tap("HomeTab");

    // The server's first order is opened only when it is asked for; dishes are counted only when there are some.
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[
        {"orderID":1,"color":"none","plates":[{"name":"Суп","count":1},{"name":"Хлеб"}]},{"orderID":2,"color":"#33669980"},
        {"orderID":3,"color":"#336699","status":"Готовится","deliveryAddress":"Садовая 1","dateCreated":"1 мая",
         "salePrice":10.125}]})");
    app.tap("Мои заказы");
    // Reads the list a second time while it is open, since a reload must not open the details of
    // order 1 either.
    findInScene<OrdersList>()->LoadData();
    app.settle();
    EXPECT_FALSE(app.showsScreen("OrderDetailsSheet"));
    // The status mark takes the server's colour, with its opacity written last.
    const auto mark = [this](const QString& row) {
        return app.find(row)->componentInParents<OrderTemplate>()->statusColor.value();
    };
    EXPECT_EQ(mark("Заказ №1"), QColor(Qt::transparent));
    // "#33669980" is read as red 33, green 66, blue 99 and opacity 80. QColor's own reading of
    // eight digits puts the opacity first and would give opacity 33 and red 66, so the text cannot
    // be handed to it as it is.
    EXPECT_EQ(mark("Заказ №2"), QColor(0x33, 0x66, 0x99, 0x80));
    EXPECT_EQ(mark("Заказ №3"), QColor(0x33, 0x66, 0x99));
    for (const char* text : {"Готовится", "Садовая 1", "1 мая", "10.12₽"})
        EXPECT_TRUE(app.sees(text)) << text;
    app.tap("Заказ №1");
    EXPECT_TRUE(app.sees("Повторить заказ"));
    EXPECT_TRUE(app.shows("Состав заказа"));
    ASSERT_TRUE(app.shows("1 x Суп"));
    EXPECT_EQ(app.find("1 x Суп")->componentInParents<OrderPlate>()->priceText.value(), "Бесплатно")
        << "a line without a price";
    EXPECT_TRUE(app.shows("0 x Хлеб")) << "a line without a count";
    app.back();
    // The sheet does not go at once after the back key, and the next row lies behind it, so the
    // tap has to wait until it is gone.
    ASSERT_TRUE(app.waitFor([this] { return !app.showsScreen("OrderDetailsSheet"); }));
    app.tap("Заказ №2");
    EXPECT_TRUE(app.sees("Повторить заказ"));
    EXPECT_FALSE(app.shows("Состав заказа"));

    // The list's own arrow leaves it as the back key does, with nothing left for the back key to do.
    app.back();
    ASSERT_TRUE(app.waitFor([this] { return !app.showsScreen("OrderDetailsSheet"); }));
    app.tap("Back");
    EXPECT_FALSE(app.showsScreen("OrdersScreen"));
    // Leaving by the arrow must also take the list's entry off the back stack. An entry left there
    // would use up the customer's next back key press on a list already closed.
    EXPECT_EQ(PressBackManager::entryCount(), 0);
}

TEST_F(DarkOrderHistory, AnUnpaidOrderIsPaidAgainWithOneCheckEachTime)
{
    // Pay type 2 is payment by card online, the kind that can be left unpaid and offered again.
    const QString number = place(2, 5);
    const QString title = "Заказ №" + number;
    openList();
    app.screenshot("orders-dark");
    app.tap(title);
    app.screenshot("order-unpaid-dark");
    // The exclamation mark belongs to an order that no check has been made for. Once a check has
    // found it unpaid, the title below reads the same without the mark.
    EXPECT_EQ(app.textOf("OrderTitle"), title + " не оплачен!");
    const OrderPanel* details = findInScene<OrderPanel>();
    // Copied now, because the same panel changes its colour when the payment is found.
    const QColor unpaidColour = details->titleColor.value();

    // The answer holds both an error and a page address. The error decides, so no payment page
    // opens.
    app.backEnd.replace("CreateOrderPayment.php", R"({"error":true,"url":"page"})");
    app.tap("PayAgain");
    EXPECT_TRUE(app.message().startsWith("Аккаунт не найден")) << qPrintable(app.message());
    EXPECT_FALSE(app.showsScreen("PaymentScreen"));
    app.back();
    app.backEnd.restore("CreateOrderPayment.php");

    app.tap("PayAgain");
    app.back();
    // Just one, for the page that was opened and left: the refused attempt before it opened no
    // page and so had nothing to check.
    EXPECT_THAT(app.backEnd.requests("CheckOrderPaymentStatus.php"), SizeIs(1));
    EXPECT_EQ(app.message(), "Заказ не оплачен");
    app.back();
    EXPECT_EQ(app.textOf("OrderTitle"), title + " не оплачен");

    app.tap("PayAgain");
    // Forgotten while the page is open, so the count of list requests below covers only what the
    // payment causes: the list is read again once.
    app.backEnd.forgetRequests();
    // What the check said is shown before the order is read again.
    app.backEnd.hold("GetOrderData.php");
    finishPage(app, "PaymentScreen", "pay");
    EXPECT_EQ(app.textOf("OrderTitle"), title);
    EXPECT_NE(details->titleColor.value(), unpaidColour) << "the title of an unpaid order is told apart by its colour";
    EXPECT_TRUE(app.sees("Оплачено"));
    EXPECT_FALSE(app.shows("PayAgain"));
    app.backEnd.release("GetOrderData.php");
    app.settle();
    EXPECT_TRUE(app.sees("Оплачено"));
    EXPECT_THAT(app.backEnd.requests("GetOrdersData.php"), SizeIs(1));

    // The server may not have heard from the bank yet, but the check has: the order is not offered for paying twice.
    const auto closeDetails = [this] {
        app.back();
        return app.waitFor([this] { return !app.showsScreen("OrderDetailsSheet"); });
    };
    ASSERT_TRUE(closeDetails());
    // An order without "isPaid" counts as unpaid, so this one answer serves both as the list's
    // entry and as the order's own details, each contradicting the check.
    const QByteArray unpaid = R"({"orderID":)" + number.toUtf8() + R"(,"payType":2})";
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[)" + unpaid + "]}");
    findInScene<OrdersList>()->LoadData();
    app.settle();
    // While this is held the title can come only from the list and from what the check said. The
    // list says unpaid, so the check must win.
    app.backEnd.hold("GetOrderData.php");
    app.tap(title);
    EXPECT_EQ(app.textOf("OrderTitle"), title) << "as the check found it";
    app.backEnd.release("GetOrderData.php");
    app.settle();
    ASSERT_TRUE(closeDetails());
    // Now the order's own answer says unpaid too, and the finding of the check still stands.
    app.backEnd.replace("GetOrderData.php", unpaid);
    app.tap(title);
    EXPECT_EQ(app.textOf("OrderTitle"), title);
    EXPECT_FALSE(app.shows("PayAgain"));
}

TEST_F(OrderHistory, APaymentWhoseCheckIsLostIsNotOfferedAgainUntilTheServerSaysWhatBecameOfIt)
{
    const QString title = "Заказ №" + place(2, 5);
    openList();
    const QString path = "CheckOrderPaymentStatus.php";
    const QList<SpoiledAnswer> faults = spoiledAnswers(app, path);
    // Each round leaves the page, loses the check, then checks again with a good answer. That
    // answer says not paid, which ends the doubt and brings the pay button back, so the next round
    // starts from the same state.
    for (const auto& [fault, spoil] : faults) {
        SCOPED_TRACE(fault);
        app.tap(title);
        spoil();
        app.tap("PayAgain");
        app.back();
        EXPECT_NE(app.message(), "");
        app.tap("ОК");
        // Neither paid nor unpaid is claimed: the title carries just the number, and the doubt is
        // shown by its own mark and row.
        EXPECT_EQ(app.textOf("OrderTitle"), title);
        EXPECT_TRUE(app.sees("PaymentUnconfirmed"));
        EXPECT_FALSE(app.shows("PayAgain")) << "the page may have taken the money";
        app.scrollTo("Не подтверждено");
        EXPECT_TRUE(app.sees("Не подтверждено"));
        app.screenshot("order-unconfirmed");

        app.backEnd.restore(path);
        app.tap("CheckAgain");
        EXPECT_EQ(app.message(), "Заказ не оплачен");
        app.tap("ОК");
        EXPECT_TRUE(app.sees("PayAgain"));
        EXPECT_FALSE(app.shows("PaymentUnconfirmed"));
        EXPECT_FALSE(app.shows("CheckAgain"));
        EXPECT_FALSE(app.shows("Не подтверждено"));
        app.back();
    }

    // Paid on the page, though the check did not say so: the order, opened again, is asked for.
    app.backEnd.drop(path);
    app.tap(title);
    app.tap("PayAgain");
    finishPage(app, "PaymentScreen", "pay");
    app.tap("ОК");
    EXPECT_TRUE(app.sees("CheckAgain"));
    app.back();
    // Cleared so that the count below shows that opening an order in doubt asks the server about
    // it exactly once.
    app.backEnd.forgetRequests();
    app.tap(title);
    EXPECT_THAT(app.backEnd.requests("GetOrderData.php"), SizeIs(1));
    EXPECT_EQ(app.textOf("OrderTitle"), title);
    EXPECT_FALSE(app.shows("PayAgain"));
    EXPECT_FALSE(app.shows("CheckAgain"));
    app.scrollTo("Оплачено");
    EXPECT_TRUE(app.sees("Оплачено"));

    // The list behind still has it unpaid, but the order, once found paid, is not offered for paying again.
    app.back();
    ASSERT_TRUE(app.waitFor([this] { return !app.showsScreen("OrderDetailsSheet"); }));
    // Keeps the server's new answer away, so what is shown can only come from what the app
    // remembers of this order.
    app.backEnd.hold("GetOrderData.php");
    app.tap(title);
    EXPECT_EQ(app.textOf("OrderTitle"), title);
    EXPECT_FALSE(app.shows("PayAgain"));
    EXPECT_FALSE(app.shows("CheckAgain"));
    app.backEnd.release("GetOrderData.php");
}

TEST_F(OrderHistory, PayingAgainIsBusyWhileAskedAndEveryFailureGivesTheButtonBack)
{
    const QString title = "Заказ №" + place(2, 5);
    openList();
    app.tap(title);
    const auto busy = [this](const QString& button) { return app.find(button)->property("busy").toBool(); };

    app.backEnd.hold("CreateOrderPayment.php");
    app.tap("PayAgain");
    EXPECT_TRUE(busy("PayAgain"));
    app.backEnd.release("CreateOrderPayment.php");
    app.settle();
    ASSERT_TRUE(app.showsScreen("PaymentScreen"));
    // The lost check is what puts the order in doubt and makes the "CheckAgain" button appear. The
    // path is then restored and held, so that the second check stays under way long enough to be
    // seen.
    app.backEnd.drop("CheckOrderPaymentStatus.php");
    app.back();
    app.tap("ОК");
    app.backEnd.restore("CheckOrderPaymentStatus.php");
    app.backEnd.hold("CheckOrderPaymentStatus.php");
    app.tap("CheckAgain");
    EXPECT_TRUE(busy("CheckAgain"));
    app.backEnd.release("CheckOrderPaymentStatus.php");
    app.settle();
    app.tap("ОК");
    EXPECT_FALSE(app.shows("CheckAgain"));

    // A page whose answer comes once a repeat has taken the customer to the cart is not opened over it.
    app.backEnd.hold("CreateOrderPayment.php");
    app.tap("PayAgain");
    // Tapped while the payment page is still being asked for, so the repeat must work although the
    // other button is busy.
    app.tap("Повторить заказ");
    ASSERT_TRUE(app.showsScreen("CartScreen"));
    app.backEnd.release("CreateOrderPayment.php");
    app.settle();
    EXPECT_FALSE(app.showsScreen("PaymentScreen"));
    EXPECT_TRUE(app.showsScreen("CartScreen"));
    app.tap("ProfileTab");
    app.tap("Мои заказы");
    app.tap(title);

    QList<SpoiledAnswer> faults =
        spoiledAnswers(app, "CreateOrderPayment.php", {Spoil::ErrorStatus, Spoil::Dropped, Spoil::NotJson});
    // Faults beyond the common ones: an answer without an error that gives no address to open, and
    // a 403. Both must end like the rest, with a message, no page and a button that can be tapped
    // again.
    faults.append({"names no page", [this] { app.backEnd.replace("CreateOrderPayment.php", R"({"error": false})"); }});
    faults.append({"turned away", [this] { app.backEnd.fail("CreateOrderPayment.php", 403); }});
    for (const auto& [fault, spoil] : faults) {
        SCOPED_TRACE(fault);
        spoil();
        app.tap("PayAgain");
        EXPECT_NE(app.message(), "");
        app.tap("ОК");
        EXPECT_FALSE(app.showsScreen("PaymentScreen"));
        EXPECT_TRUE(app.sees("PayAgain"));
        EXPECT_FALSE(busy("PayAgain"));
    }

    // A page asked for whose answer is lost reads the order again, which may have been paid meanwhile.
    app.backEnd.edit("GetOrderData.php", [](QJsonObject& order) { order["isPaid"] = true; });
    app.backEnd.drop("CreateOrderPayment.php");
    app.tap("PayAgain");
    EXPECT_NE(app.message(), "");
    app.tap("ОК");
    EXPECT_EQ(app.textOf("OrderTitle"), title);
    EXPECT_FALSE(app.shows("PayAgain"));
}

TEST_F(OrderHistory, AnAnswerOvertakenByALaterRequestIsNotShown)
{
    place(0);
    app.backEnd.hold("GetOrdersData.php");
    // The first request gets order 7 and the second order 8. The second, at index 1 counting from
    // 0, is answered first, and the late answer to the first must then be thrown away instead of
    // replacing the newer list.
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":7}]})");
    openList();
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":8}]})");
    findInScene<OrdersList>()->LoadData();
    app.settle();
    app.backEnd.releaseOne("GetOrdersData.php", 1);
    app.settle();
    app.backEnd.release("GetOrdersData.php");
    app.settle();
    EXPECT_TRUE(app.sees("Заказ №8"));
    EXPECT_FALSE(app.shows("Заказ №7"));

    // A payment asked for one order is not opened over another.
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":7,"payType":2},{"orderID":8,"payType":2}]})");
    findInScene<OrdersList>()->LoadData();
    app.settle();
    app.backEnd.replace("CreateOrderPayment.php", R"({"url":"https://pay.invalid/7"})");
    app.backEnd.hold("CreateOrderPayment.php");
    app.tap("Заказ №7");
    app.tap("PayAgain");
    app.back();
    app.tap("Заказ №8");
    // Order 7's request is still held here. The panel is the same for both orders, so its busy
    // state must follow the order shown and not the request.
    EXPECT_FALSE(app.find("PayAgain")->property("busy").toBool());
    app.backEnd.release("CreateOrderPayment.php");
    app.settle();
    EXPECT_FALSE(app.showsScreen("PaymentScreen"));
    EXPECT_EQ(app.textOf("OrderTitle"), "Заказ №8 не оплачен!");

    // Nor does a repeat or a check asked for one order keep the next one's button busy.
    for (const int order : {7, 8})
        findInScene<OrderPanel>()->setUnconfirmed(order, true);
    // Both answers lead to a message, which shows that the answer about order 7 still reaches the
    // customer while order 8 is open.
    app.backEnd.replace("RepeatOrder.php", "{}");
    app.backEnd.replace("CheckOrderPaymentStatus.php", R"({"isPaid":false})");
    for (const QString button : {"RepeatOrder", "CheckAgain"}) {
        SCOPED_TRACE(button.toStdString());
        const QString path = button == "RepeatOrder" ? "RepeatOrder.php" : "CheckOrderPaymentStatus.php";
        app.backEnd.hold(path);
        app.back();
        app.tap("Заказ №7");
        app.tap(button);
        app.back();
        app.tap("Заказ №8");
        EXPECT_FALSE(app.find(button)->property("busy").toBool());
        app.backEnd.release(path);
        app.settle();
        EXPECT_NE(app.message(), "") << "the answer about the other order";
        app.tap("ОК");
    }
}

TEST_F(OrderHistory, WhatChecksSaidOfOneCustomersOrdersIsNotTakenForTheNextCustomersOrders)
{
    // Order numbers are the server's to give: the next customer's may be the same numbers.
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":7,"payType":2},{"orderID":8,"payType":2}]})");
    openList();
    auto* details = findInScene<OrderPanel>();
    // Sets up both things the app can remember of an order: 7 stays in doubt, and 8 is found paid
    // by the check below.
    details->setUnconfirmed(7, true);
    details->setUnconfirmed(8, true);
    app.backEnd.replace("CheckOrderPaymentStatus.php", R"({"isPaid":true})");
    app.tap("Заказ №8");
    app.tap("CheckAgain");
    ASSERT_EQ(app.textOf("OrderTitle"), "Заказ №8");
    app.back();
    ASSERT_TRUE(app.waitFor([this] { return !app.showsScreen("OrderDetailsSheet"); }));
    // The list has it unpaid, and the server does not know it, but the check has found it paid.
    app.tap("Заказ №8");
    EXPECT_EQ(app.textOf("OrderTitle"), "Заказ №8");
    EXPECT_FALSE(app.shows("PayAgain"));
    app.back();
    ASSERT_TRUE(app.waitFor([this] { return !app.showsScreen("OrderDetailsSheet"); }));
    app.back();

    signInAsAnotherCustomer();
    // Were the registration to fail, the orders would be read as a guest's and the checks below
    // would say nothing about a second customer.
    ASSERT_FALSE(AuthScript::isGuest());
    openList();
    for (const QString order : {"7", "8"}) {
        SCOPED_TRACE(order.toStdString());
        app.tap("Заказ №" + order);
        // The exclamation mark shows that no check is remembered: 8 is no longer taken as paid,
        // nor 7 as in doubt, though the list's answer is the same as before.
        EXPECT_EQ(app.textOf("OrderTitle"), "Заказ №" + order + " не оплачен!");
        EXPECT_TRUE(app.sees("PayAgain"));
        EXPECT_FALSE(app.shows("PaymentUnconfirmed"));
        app.back();
        ASSERT_TRUE(app.waitFor([this] { return !app.showsScreen("OrderDetailsSheet"); }));
    }
}

TEST_F(OrderHistory, AListReadAgainStartsFromItsTop)
{
    QByteArray orders;
    // Thirty orders, 100 to 129, more than fit on the screen. The comma goes before every order
    // but the first, as the text is still empty then.
    for (int number = 100; number < 130; ++number)
        orders += QByteArray(orders.isEmpty() ? "" : ",") + R"({"orderID":)" + QByteArray::number(number) + '}';
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[)" + orders + "]}");
    openList();
    for (int drag = 0; drag < 3; ++drag)
        app.drag({187, 700}, {187, 150});
    // Makes sure that the drags did move the list, as otherwise finding the first order at the end
    // would prove nothing.
    ASSERT_FALSE(app.sees("Заказ №100"));
    // As after a payment made from an order's details.
    auto* list = findInScene<OrdersList>();
    list->LoadData();
    app.settle();
    EXPECT_TRUE(app.sees("Заказ №100"));
    EXPECT_EQ(list->scrollOrders->position(), QPointF(0, 0));
}

TEST_F(OrderHistory, DetailsOfAnotherOrderOrOfNoneLeaveTheOrderAsTheListHasIt)
{
    const QString title = "Заказ №" + place(0);
    openList();
    app.tap(title);
    const QString status = app.textOf("OrderStatus");
    app.back();
    // One answer names no order and the other names order 7, which is not the one opened. Neither
    // may change the title or the status taken from the list.
    for (const char* answer : {R"({"error": false})", R"({"error": false, "orderID": 7, "status": "Отменён"})"}) {
        SCOPED_TRACE(answer);
        app.backEnd.replace("GetOrderData.php", answer);
        app.tap(title);
        EXPECT_EQ(app.textOf("OrderTitle"), title);
        EXPECT_EQ(app.textOf("OrderStatus"), status);
        app.back();
    }
    // Nor is an answer that names no order taken for the server's first order.
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":1,"status":"Принят"}]})");
    // Order 1 is on the list, and the answer still names none. Were the missing number read as 1,
    // the answer would match and its empty status would replace "Принят".
    app.backEnd.replace("GetOrderData.php", R"({"error": false})");
    findInScene<OrdersList>()->LoadData();
    app.settle();
    app.tap("Заказ №1");
    EXPECT_EQ(app.textOf("OrderStatus"), "Принят");
}

TEST_F(OrderHistory, TheMenusStripShowsTheFirstFourOrdersAndKeepsTheSlotsThatALaterAnswerLeaves)
{
    QByteArray orders;
    // Five orders with one picture each, one more than the strip has room for, so "e" must be left
    // out.
    for (const char* picture : {"a", "b", "c", "d", "e"})
        orders += QByteArray(orders.isEmpty() ? "" : ",") + R"({"plates":[{"thumbnailPicture":")" + picture + R"("}]})";
    auto* strip = findInScene<CatalogOrders>();
    ASSERT_TRUE(strip);
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[)" + orders + "]}");
    strip->LoadData();
    app.settle();
    EXPECT_EQ(strip->pictures.value(), QStringList({"a", "b", "c", "d"}));
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"plates":[{"thumbnailPicture":"x"}]},{"plates":[]}]})");
    strip->LoadData();
    app.settle();
    // The first order gives "x" and the second, having no dishes, an empty picture. The answer has
    // no third or fourth order, so these slots keep "c" and "d".
    EXPECT_EQ(strip->pictures.value(), QStringList({"x", "", "c", "d"}));
    app.backEnd.replace("GetOrdersData.php", R"({"error":true,"orders":[{"plates":[{"thumbnailPicture":"y"}]}]})");
    strip->LoadData();
    app.settle();
    // An answer marked as an error changes no slot, even though it carries an order with a
    // picture.
    EXPECT_EQ(strip->pictures.value(), QStringList({"x", "", "c", "d"}));
}

// Does without the fixture, since the window size and the long order have to be in place before
// the app starts.
TEST(LongOrder, KeepsItsButtonsInReachOnASmallScreen)
{
    App app({.token = demo::customerToken, .windowSize = {375, 667}});
    const QByteArray dish = R"({"name":"Суп","count":1})";
    // Eleven dishes with a comma after them and one without make twelve, enough to need scrolling
    // on this window.
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":7,"payType":2,"plates":[)" +
                                                 (dish + ',').repeated(11) + dish + "]}]}");
    app.start();
    app.tap("Мои заказы");
    app.tap("Заказ №7");
    app.scrollTo("Статус оплаты");
    app.screenshot("order-long");
    // After scrolling to the payment status, the title and both buttons must still be in sight, so
    // they may not scroll away with the dishes.
    for (const char* part : {"OrderTitle", "Статус оплаты", "PayAgain", "RepeatOrder"})
        EXPECT_TRUE(app.sees(part)) << part;
}

TEST_F(OrderHistory, DetailsShowOnlyWhatApplies)
{
    // Joins each title with its text, so that a failure prints readable rows. ElementsAre then
    // checks their order as well as their content.
    const auto rows = [](const GetOrderResponceData& order) {
        QStringList lines;
        for (const auto& [title, body] : orderDetails(order))
            lines.append(title + ": " + body);
        return lines;
    };
    // Rows that do not apply are left out: no reduced sum when both prices are 350, no way of
    // paying for type 3, and no bonuses, although 40 are given, as the order is not completed. A
    // date of "now" reads "Как можно скорее".
    EXPECT_THAT(rows({.status = "Готовится",
                      .price = 350,
                      .salePrice = 350,
                      .bonusesRecieved = 40,
                      .deliveryType = 2,
                      .deliveryAddress = "Садовая 1",
                      .payType = 3,
                      .orderDate = "now",
                      .dateCreated = "1 мая"}),
                ElementsAre("Дата заказа: 1 мая", "Дата подачи: Как можно скорее", "Тип подачи: В ресторане",
                            "Адрес ресторана: Садовая 1", "Стоимость: 350₽", "Статус оплаты: Не оплачено"));
    // The full case: completed, paid online, delivered, and with a lower sale price. Sums ending
    // in exactly half a hundredth lose it: 10.125 gives 10.12, 40.125 gives 40.12 and 5.125 gives
    // 5.12.
    EXPECT_THAT(rows({.status = "Завершен",
                      .isPaid = true,
                      .price = 20,
                      .salePrice = 10.125,
                      .bonusesSpent = 5.125,
                      .bonusesRecieved = 40.125,
                      .deliveryType = 1,
                      .deliveryAddress = "Садовая 1",
                      .payType = 2,
                      .orderDate = "2 мая",
                      .dateCreated = "1 мая"}),
                ElementsAre("Дата заказа: 1 мая", "Дата подачи: 2 мая", "Тип подачи: Доставка",
                            "Адрес доставки: Садовая 1", "Стоимость: 20₽",
                            "Стоимость со скидкой: 10.12₽", "Способ оплаты: Картой онлайн",
                            "Статус оплаты: Оплачено", "Получено бонусов: 40.12", "Оплачено бонусами: 5.12"));
    // Whole bonuses are written without decimals. The other rows are covered above, so only these
    // two are asked for.
    EXPECT_THAT(rows({.status = "Завершен", .price = 10, .salePrice = 10, .bonusesSpent = 1, .bonusesRecieved = 1}),
                testing::IsSupersetOf({"Получено бонусов: 1", "Оплачено бонусами: 1"}));
    // What the server leaves out is nothing: no sum, no bonuses, not paid, picked up, in cash.
    const auto bare = json::parse<GetOrderResponceData>(QByteArray(R"({"orderID":7,"status":"Завершен"})"));
    ASSERT_TRUE(bare);
    EXPECT_THAT(rows(*bare), ElementsAre("Дата заказа: ", "Дата подачи: ", "Тип подачи: В ресторане",
                                         "Адрес ресторана: ", "Стоимость: 0₽",
                                         "Способ оплаты: Наличными при получении", "Статус оплаты: Не оплачено"));
    // Unpaid alone is not enough: the missing pay type counts as cash, so no online payment is
    // awaited.
    EXPECT_FALSE(bare->awaitsOnlinePayment());
}

} // namespace

TEST_F(OrderHistory, TheMenusStripOfOrdersGoesWithTheCustomerWhoseOrdersTheyWere)
{
    place(0);
    app.tap("ProfileTab");
    app.tap("HomeTab");
    // The strip has to be there first, or its absence after the change of customer would prove
    // nothing.
    ASSERT_TRUE(app.sees("RecentOrders"));

    app.tap("ProfileTab");
    signInAsAnotherCustomer();
    ASSERT_FALSE(AuthScript::isGuest());
    app.tap("HomeTab");
    app.screenshot("menu-after-another-customer");
    EXPECT_FALSE(app.shows("RecentOrders"));
    EXPECT_FALSE(app.shows("Мои заказы"));
    // The strip's parent is measured because a hidden strip could still leave its holder's height
    // as an empty band on the menu.
    const QQuickItem* holder = findInScene<CatalogOrders>()->node()->parentItem();
    EXPECT_EQ(holder->height(), 0) << "no band is left where the strip was";
}
