#include "catalogue/dish/dish_window.h"
#include "catalogue/dish/favourite_marks.h"
#include "catalogue/hub/menu_hub.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/tab_bar.h"
#include "journeys/sign_in_steps.h"
#include "support/app.h"

#include <QJsonArray>
#include <QJsonDocument>

using testing::ElementsAre;
using testing::IsEmpty;
using Fields = demo::Request::Fields;

namespace {

// The home screen is switched off, so the app starts on the menu, where the tests tap cards
// straight away. The derived fixtures change only the brand or the token and inherit that setting.
struct Dish : testing::Test {
    explicit Dish(const QString& brand = "bistro", const QString& token = demo::customerToken)
        : app({.brand = brand, .token = token, .editBrand = withSetting("hasHomeScreen", false)})
    {
        app.start();
    }

    static MainMenuScript& hub() { return *MainMenuScript::instance(); }
    /// A blank record, and a failure, when the menu has no such dish.
    static ResponceGetCatalogPlates& record(int id)
    {
        // Callers write through the returned reference to alter the menu's own record, so a failed
        // lookup still has to hand out something writable. It is blanked on each failure because
        // an earlier caller may have written to it.
        static ResponceGetCatalogPlates missing;
        if (const PlateRef found = hub().GetPlateRefByID(id))
            return *found;
        ADD_FAILURE() << "the menu has no dish " << id;
        missing = {};
        return missing;
    }

    // Opens the dish by id without going through its card, then settles the app, so that a test
    // can tap or assert on the next line.
    void open(int id)
    {
        hub().OpenPlate(id);
        app.settle();
    }

    /// Taps the thing of that name in the stepper of the open window.
    void step(const QString& name)
    {
        // The button is looked up inside the stepper, not in the whole scene. A failed ASSERT
        // leaves only this helper: the test that called it carries on with the count unchanged.
        const Node* stepper = app.find("CountToAdd");
        ASSERT_TRUE(stepper) << "no stepper is shown";
        app.tap(stepper->findChild<Node*>(name));
    }
    // Starts at x = 100, so 90 ends at 190 and -90 ends at 10. A negative distance is a swipe to
    // the left.
    void swipeRight(double distance) { app.drag({100, 420}, {100 + distance, 420}); }

    // Lists the forms posted to one path in the order they were made, since the start or the last
    // forgetRequests(). Comparing the whole list therefore also proves that nothing extra was
    // sent.
    QList<Fields> sent(const QString& path = "AddPlateToCart.php")
    {
        QList<Fields> forms;
        for (const demo::Request& request : app.backEnd.requests(path))
            forms.append(request.fields);
        return forms;
    }

    App app;
};

// In this brand the dish slides up as a sheet over the menu, which stays on show beneath it, and a
// drag downwards closes it.
struct SlidingDish : Dish {
    SlidingDish() : Dish("cafe") {}
};

struct GuestsDish : Dish {
    GuestsDish() : Dish("bistro", demo::guestToken) {}
};

struct ShopsDish : Dish {
    ShopsDish() : Dish("shop") {}
};

// Builds the form expected for one add. Fields are compared in order, and some tests read them by
// position: 0 is PlateID, 1 is Count, 2 is Modifiers. The price is for a single portion with its
// options: two portions under a button of 2060₽ are sent as Count 2 and Price 1030.
Fields addition(int id, int count, const QString& modifiers, const QString& ids, const QString& mass,
                const QString& price)
{
    return {{"PlateID", QString::number(id)},
            {"Count", QString::number(count)},
            {"Modifiers", modifiers},
            {"ModifiersIDs", ids},
            {"Mass", mass},
            {"Price", price},
            {"IsFromRecomendations", "0"}};
}

/// A guest's tap on the dish window's button leads to sign-in; once signed in, the same dish is shown again.
void signInFromTheDish(App& app, const QString& button)
{
    // Read before the tap, while the dish is still on show, to prove afterwards that the same dish
    // came back and not just some dish window. The button must be one that asks a guest to sign
    // in.
    const QString title = app.textOf("DishTitle");
    app.tap(button);
    ASSERT_TRUE(app.showsScreen("PhoneScreen"));
    askForCode(app, "9001234567");
    app.typeText(demo::smsCode);
    ASSERT_TRUE(app.waitFor([&] { return app.sees("DishTitle"); }));
    EXPECT_EQ(app.textOf("DishTitle"), title);
}

} // namespace

// Walks the whole way from the menu through search to the cart and back.
TEST_F(Dish, IsFoundChosenAndAddedWithItsSizeAndOptions)
{
    app.scrollTo("Гавайская");
    app.tap("AllCategories");
    app.tap("Суши и вок");
    EXPECT_TRUE(app.sees("Филадельфия"));
    app.tap("SearchButton");
    app.type("SearchField", "пеппер");
    app.wait(1);
    app.tap("SearchRow");
    ASSERT_TRUE(app.showsScreen("DishScreen"));
    app.screenshot("dish");

    // Picking a size drops the options picked before it: 790₽ is the price of the 30 см size
    // alone, and Бекон is missing from the form sent below.
    app.tap("Бекон");
    app.tap("30 см");
    EXPECT_EQ(app.textOf("AddToCart"), "Добавить за 790₽");
    EXPECT_EQ(app.textOf("DishMass"), "630 г");
    // With no choice made in a required group, the tap only brings up a message. Going back then
    // closes that message and leaves the window open with its size, and the single form expected
    // below shows that nothing was sent here.
    app.tap("AddToCart");
    EXPECT_EQ(app.message(), "У этого блюда есть обязательные модификаторы");
    app.back();

    // Тонкое and Сырный борт belong to the same group, where the later choice replaces the
    // earlier, so only item 103 is sent for group 1. Group 2 takes several, hence "201,205".
    for (const char* choice : {"Тонкое", "Сырный борт", "Моцарелла", "Показать все", "Оливки"})
        app.tap(choice);
    step("Plus");
    app.screenshot("dish-options");
    app.tap("Добавить за 2060₽");
    const PlateRef pepperoni = hub().GetPlateRefByID(102);
    ASSERT_TRUE(pepperoni);
    // The id sent is that of the chosen size, not 102, the dish that the menu lists. The options
    // add 240 to the size's 790, which makes 1030 each and 2060 for two.
    EXPECT_THAT(sent(), ElementsAre(addition(pepperoni->sizes.value(1).plateID, 2,
                                             "Тесто Сырный борт\nДобавить в пиццу Моцарелла\nДобавить в пиццу Оливки\n",
                                             R"({"data":[{"id":1,"items":"103"},{"id":2,"items":"201,205"}]})", "440 г",
                                             "1030")));

    // Forgotten before the window closes, so that the check on GetCatalog.php covers the return
    // alone: the menu must come back without being fetched again.
    app.backEnd.forgetRequests();
    app.back();
    EXPECT_TRUE(app.sees("Филадельфия"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);
    EXPECT_THAT(sent("GetCatalog.php"), IsEmpty());
    const auto* badge = findInScene<CartMenuCounterView>();
    ASSERT_TRUE(badge);
    // The badge counts portions, not adds: one add of two shows "2".
    EXPECT_EQ(badge->lable.value(), "2");
    EXPECT_TRUE(badge->isVisible);
}

// Rewrites the fries' record before opening it, so the prices, limits and option groups are the
// test's own.
TEST_F(Dish, PricesFollowTheMassTheOptionsAndTheCount)
{
    ResponceGetCatalogPlates& fries = record(205);
    fries.maxCount = 2;
    // The button shows the sale price, not the plain price of 0. As 10.125 is exact in binary, it
    // is a true tie, and two decimals to even give 10.12.
    fries.values[0] = {.mass = "120 г", .price = 0, .salePrice = 10.125};
    fries.modifierBundles = {{"Соус", 5, 2, false, {{1, "Кетчуп", {}, 49.5}}},
                             {"Специи", 6, 1, false, {{2, "Паприка", {}, 48.5}, {3, "Перец", {}, 12.3}}},
                             {"Неведомое", 7, 9, true, {}}};
    open(205);
    EXPECT_EQ(app.textOf("AddToCart"), "Добавить за 10.12₽");
    // Each option's price is rounded to a whole number, halves to even: 50 + 48 + 12.
    for (const char* choice : {"180 г", "49.5₽", "48.5₽", "12.3₽"})
        app.tap(choice);
    // The second tap has no effect, because maxCount is 2. The 180 г portion costs 210, so the
    // total is (210 + 50 + 48 + 12) × 2 = 640.
    step("Plus");
    step("Plus");
    EXPECT_EQ(app.textOf("AddToCart"), "Добавить за 640₽");
    app.screenshot("dish-masses");

    // A second tap on a chosen option takes it out. Only Перец is left, so one portion costs 210 +
    // 12 = 222, and the group without a choice is absent from both the text and the ids.
    app.tap("Кетчуп");
    app.tap("Паприка");
    app.tap("AddToCart");
    EXPECT_THAT(sent(),
                ElementsAre(addition(205, 2, "Специи Перец\n", R"({"data":[{"id":6,"items":"3"}]})", "180 г", "222")));
}

// The same window object may serve one dish after another, so neither the portion nor the mark of
// the last dish may show on the next. The marks are set by hand to opposite values, which makes a
// leftover visible.
TEST_F(Dish, EachOpeningStartsFromItsOwnDishsFirstPortionAndMark)
{
    record(205).isFavorite = true;
    record(103).isFavorite = false;
    open(205);
    app.tap("180 г");
    EXPECT_TRUE(findInScene<PlateWindowScript>()->isFavorite.value());
    app.back();
    open(103);
    EXPECT_FALSE(findInScene<PlateWindowScript>()->isFavorite.value()) << "the fries' mark stayed";
    app.back();
    open(205);
    // No portion is picked after reopening, so the form must carry the first one, although 180 г
    // was chosen the time before.
    app.tap("AddToCart");
    const QList<demo::Request> added = app.backEnd.requests("AddPlateToCart.php");
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].field("Mass"), record(205).values.value(0).mass);
    EXPECT_EQ(added[0].field("Price"), QString::number(record(205).values.value(0).price));
}

// The first add carries Кетчуп, so it is not part of the number on the card: three adds are sent,
// yet the card shows 2.
TEST_F(Dish, WhatGoesInWithoutOptionsIsCountedOnItsCard)
{
    app.tap("Бургеры и закуски");
    app.tap("Картофель фри");
    app.tap("Кетчуп");
    app.tap("AddToCart");
    app.tap("Кетчуп");
    app.tap("180 г");
    app.tap("AddToCart");
    app.tap("120 г");
    step("Plus");
    app.tap("AddToCart");
    ASSERT_EQ(sent().size(), 3);
    app.back();
    EXPECT_EQ(record(205).countInCart, 2);
    EXPECT_EQ(app.textOf("Count"), "2");

    // An add whose answer does not come leaves the card with what the server's cart holds. A dropped one is carried
    // out on the server all the same. Only a refusal is a failure to tell of.
    const Stage::ExpectedWarnings unreadable("not a JSON object");
    // Each row gives the fault, how to cause it, the count expected on the card and whether a
    // message appears. The counts build on one another: the first two faults store nothing and
    // leave 2, while the dropped answer follows a stored add and makes 3. That row has to come
    // last, or the others would start from 3.
    const QList<std::tuple<const char*, std::function<void()>, int, bool>> faults{
        {"refused", [this] { app.backEnd.replace("AddPlateToCart.php", R"({"error": true})"); }, 2, true},
        {"not JSON", [this] { app.backEnd.replace("AddPlateToCart.php", "<html>Bad gateway"); }, 2, false},
        {"dropped", [this] { app.backEnd.drop("AddPlateToCart.php"); }, 3, false},
    };
    for (const auto& [fault, spoil, count, told] : faults) {
        SCOPED_TRACE(fault);
        spoil();
        app.tap("Картофель фри");
        app.tap("AddToCart");
        EXPECT_EQ(app.message() != "", told);
        if (told)
            app.tap("ОК");
        app.backEnd.restore("AddPlateToCart.php");
        app.back();
        EXPECT_EQ(record(205).countInCart, count);
        EXPECT_EQ(app.textOf("Count"), QString::number(count));
    }
}

TEST_F(Dish, WithoutAPortionItCannotBeAddedAndWithoutHalvesItDoesNotOpen)
{
    // Dish 105 is the pizza made of two halves. With no groups to take halves from, opening it
    // must leave the menu in place and add no entry to the back stack.
    record(105).modifierBundles.clear();
    open(105);
    EXPECT_TRUE(app.showsScreen("MenuScreen"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);

    ResponceGetCatalogPlates& bare = record(103);
    // A record with no portions still opens, but the button has nothing to add and sends nothing.
    bare.values.clear();
    bare.pictures.clear();
    // Both "0" and an empty text count as no value, so the nutrition block is hidden when all four
    // are one or the other.
    bare.calories = bare.proteins = "0";
    bare.fats = bare.carbohydrates = "";
    // An id that the menu does not have. With no other recommendation left, the whole block is
    // hidden.
    bare.recomendations = {404'404};
    const Stage::ExpectedWarnings expected("No ready reference plate");
    open(103);
    app.screenshot("dish-bare");
    app.tap("AddToCart");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(app.shows("Nutrition"));
    EXPECT_FALSE(app.shows("Recommendations"));
}

TEST_F(Dish, ARecommendedOneIsStackedAndBackReturnsToWhereTheFirstWas)
{
    app.tap("Маргарита");
    app.scrollTo("Цезарь с курицей");
    app.screenshot("dish-recommendations");
    // Belongs to the first dish's window and is read again after the second has closed, so that
    // window has to stay alive under the stacked one.
    const ScrollAdvanced& content = *hub().plateWindow->details->scrollContent;
    const double position = content.position().y();
    // Makes sure the page really was scrolled. At the top, the comparison after going back would
    // pass even if the position were lost.
    ASSERT_GT(position, 300);

    app.tap("Цезарь с курицей");
    EXPECT_TRUE(app.sees("DishTitle"));
    EXPECT_EQ(app.textOf("DishTitle"), "Цезарь с курицей");
    app.back();
    EXPECT_EQ(app.textOf("DishTitle"), "Маргарита");
    EXPECT_NEAR(content.position().y(), position, 1);
    // The back key returned from the stacked dish above; here the window's own button closes the
    // first one. Both ways must leave the back stack empty.
    app.tap("Back");
    EXPECT_TRUE(app.showsScreen("MenuScreen"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);
}

// Left by 90 and right by 30 change nothing, while right by 90 closes, so the limit lies between
// 30 and 90.
TEST_F(Dish, OnlyALongEnoughSwipeToTheRightCloses)
{
    open(104);
    swipeRight(-90);
    swipeRight(30);
    EXPECT_TRUE(app.showsScreen("DishScreen"));
    swipeRight(90);
    EXPECT_FALSE(app.showsScreen("DishScreen"));
    EXPECT_TRUE(app.showsScreen("MenuScreen"));
}

// With a size chosen, the request names the size's id, yet the mark is kept on the record of the
// dish. For 101 with 30 см, sizes.value(1).plateID is sent and record(101) changes.
TEST_F(Dish, TheFavouriteMarkIsKeptAndSentForTheChosenSize)
{
    for (const auto& [id, size] : {std::pair{104, ""}, {101, "30 см"}}) {
        app.backEnd.forgetRequests();
        const bool wasFavourite = record(id).isFavorite;
        open(id);
        if (*size)
            app.tap(size);
        app.tap("Favourite");
        EXPECT_NE(record(id).isFavorite, wasFavourite);
        const int sentID = *size ? record(id).sizes.value(1).plateID : id;
        EXPECT_THAT(sent("SetFavoritePlate.php"),
                    ElementsAre(Fields{{"PlateID", QString::number(sentID)}, {"State", wasFavourite ? "0" : "1"}}));
        app.back();
    }
}

// The tap changes the mark before the server answers, so each fault must undo it in three places:
// the record, the open window and the card on the menu.
TEST_F(Dish, AFavouriteMarkThatTheServerHasNotStoredIsPutBack)
{
    const QList<std::pair<const char*, std::function<void()>>> faults{
        {"failed", [this] { app.backEnd.fail("SetFavoritePlate.php"); }},
        {"refused", [this] { app.backEnd.replace("SetFavoritePlate.php", R"({"error": true})"); }},
        {"not JSON", [this] { app.backEnd.replace("SetFavoritePlate.php", "<html>Bad gateway"); }},
    };
    const Stage::ExpectedWarnings unreadable("not a JSON object");
    // Finds the dish's name and climbs through its parents to the card. It searches afresh on each
    // call, as the card may not be the same object after the window has been opened and closed.
    // Null means that no card is shown.
    const auto card = [this]() -> PlateScript* {
        QQuickItem* item = app.find("Пепперони");
        while (item && item->objectName() != "DishCard")
            item = item->parentItem();
        auto* node = qobject_cast<Node*>(item);
        return node ? node->component<PlateScript>() : nullptr;
    };
    ASSERT_TRUE(card());
    for (const auto& [fault, spoil] : faults) {
        SCOPED_TRACE(fault);
        const bool wasFavourite = record(102).isFavorite;
        spoil();
        app.tap("Пепперони");
        app.tap("Favourite");
        // A lost answer tells of no failure: the server's list of favourites says that it was not stored.
        EXPECT_EQ(app.message().isEmpty(), fault != std::string("refused"));
        if (!app.message().isEmpty())
            app.tap("ОК");
        EXPECT_EQ(record(102).isFavorite, wasFavourite);
        const Node* mark = app.find("Favourite");
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->property("marked").toBool(), wasFavourite);
        app.back();
        ASSERT_TRUE(card());
        EXPECT_EQ(card()->isFavorite, wasFavourite);
        app.backEnd.restore("SetFavoritePlate.php");
    }

    // The window has closed, and the card shows the new mark, before the answer comes.
    app.backEnd.fail("SetFavoritePlate.php");
    const PlateRef plate = hub().GetPlateRefByID(102);
    ASSERT_TRUE(plate);
    ASSERT_TRUE(card());
    // Does by hand what a tap in a window would have done: the record takes the new mark, the card
    // is redrawn, and only then is the mark sent. send() is given no state, so the record must
    // already hold the new one.
    plate->isFavorite = true;
    card()->Reinit();
    FavouriteMarks::instance().send(plate, 102);
    app.settle();
    EXPECT_FALSE(card()->isFavorite);
    app.backEnd.restore("SetFavoritePlate.php");

    // The counterpart to the faults: with the path restored, the mark has to survive closing the
    // window.
    app.tap("Пепперони");
    app.tap("Favourite");
    app.back();
    ASSERT_TRUE(card());
    EXPECT_TRUE(card()->isFavorite) << "a mark that the server took stays";
}

// A dropped answer comes after the server has done the work, so the app cannot know the result
// from it. It fetches the favourites once and takes its mark from them.
TEST_F(Dish, AFavouriteMarkWhoseAnswerIsLostFollowsTheServersFavourites)
{
    const auto marked = [this] {
        const Node* mark = app.find("Favourite");
        return mark && mark->property("marked").toBool();
    };
    // A size is marked by its own id, and the server lists the dish that it belongs to.
    for (const auto& [id, size] : {std::pair{104, ""}, {102, "30 см"}}) {
        SCOPED_TRACE(id);
        app.backEnd.forgetRequests();
        const bool wasFavourite = record(id).isFavorite;
        app.backEnd.drop("SetFavoritePlate.php");
        open(id);
        if (*size)
            app.tap(size);
        app.tap("Favourite");
        EXPECT_EQ(app.message(), "") << "it may have been stored";
        EXPECT_THAT(app.backEnd.requests("GetFavoritePlates.php"), testing::SizeIs(1));
        EXPECT_NE(record(id).isFavorite, wasFavourite) << "the server has stored it";
        EXPECT_NE(marked(), wasFavourite);
    }

    // Where the favourites cannot be had either, or are refused, nothing says that it was stored.
    const QList<std::pair<const char*, std::function<void()>>> unknown{
        {"failed", [this] { app.backEnd.fail("GetFavoritePlates.php"); }},
        {"refused", [this] { app.backEnd.replace("GetFavoritePlates.php", R"({"error": true})"); }},
    };
    for (const auto& [what, spoil] : unknown) {
        SCOPED_TRACE(what);
        const bool stored = record(102).isFavorite;
        spoil();
        app.tap("Favourite");
        EXPECT_EQ(record(102).isFavorite, stored);
        EXPECT_EQ(marked(), stored);
        // More than one message may be waiting, so they are closed until none is left and the next
        // round starts without them.
        while (!app.message().isEmpty())
            app.tap("ОК");
    }
}

// Two taps ask for opposite marks: the first for the new one, the second for the old one again.
// Their answers are held back, so both requests are under way at once.
TEST_F(Dish, TwoQuickFavouriteTapsEndWithTheMarkThatTheServerHolds)
{
    constexpr auto path = "SetFavoritePlate.php";
    constexpr auto refusal = R"({"error": true})";
    const auto marked = [this] {
        const Node* mark = app.find("Favourite");
        return mark && mark->property("marked").toBool();
    };
    open(102);
    // Whether the server's list of favourites can be read is told apart only where an answer says the server took
    // the mark: then the list is not needed.
    const std::tuple<const char*, bool, bool, bool> cases[] = {{"the first refused", false, true, false},
                                                               {"both refused", false, false, false},
                                                               {"the second refused", true, false, false},
                                                               {"both stored, the list unreadable", true, true, true}};
    // The starting mark is read anew in each round, because the round where only the second is
    // refused leaves it changed. The unreadable list is never restored, so that case has to stay
    // last.
    for (const auto& [what, isFirstStored, isSecondStored, isListUnreadable] : cases) {
        SCOPED_TRACE(what);
        const bool wasFavourite = record(102).isFavorite;
        if (isListUnreadable)
            app.backEnd.fail("GetFavoritePlates.php");
        app.backEnd.hold(path);
        for (const bool isStored : {isFirstStored, isSecondStored}) {
            // The refusal is in place for one tap only, which ties each outcome to its own
            // request.
            if (!isStored)
                app.backEnd.replace(path, refusal);
            app.tap("Favourite");
            app.backEnd.restore(path);
        }
        // The first answer comes last.
        ASSERT_TRUE(app.backEnd.releaseOne(path, 1));
        app.settle();
        app.backEnd.release(path);
        app.settle();
        while (!app.message().isEmpty())
            app.tap("ОК");
        // The server ends with the new mark only if it took the first request and refused the
        // second. If it took both, the second undid the first; if it refused the first, either
        // outcome of the second leaves the old mark.
        const bool held = isFirstStored && !isSecondStored ? !wasFavourite : wasFavourite;
        EXPECT_EQ(record(102).isFavorite, held);
        EXPECT_EQ(marked(), held);
    }
}

TEST_F(Dish, TwoHalvesMakeOnePizzaOnceAnotherOrganisationsCartIsCleared)
{
    // Makes the app take the cart for one of another organisation, so that an add has to ask
    // first.
    app.preferences().set("zelkOrderedOrg", 102);
    app.tap("Пицца из половинок");
    EXPECT_EQ(app.textOf("AddToCart"), "Добавить за 700₽");
    const QPointF right = Stage::centreOf(app.find("RightHalves"));
    // Dragging the right column up by 40 brings another half into place, which raises the price of
    // one pizza from 700 to 750.
    app.drag(right, right - QPointF(0, 40));
    app.screenshot("dish-halves");

    step("Plus");
    app.tap("AddToCart");
    EXPECT_THAT(sent(), IsEmpty());
    // Agreeing to clear the cart also carries out the add that was waiting, without another tap.
    // Halves are sent as bare names with no group name or closing line break, the mass is empty,
    // and both ids fall under the one group.
    app.tap("Очистить");
    EXPECT_THAT(sent(), ElementsAre(addition(105, 2, "Маргарита\nПепперони",
                                             R"({"data":[{"id":10,"items":"1001,1002"}]})", "", "750")));
    // The default of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(app.preferences().integer("zelkOrderedOrg", -1), 0);
    app.back();
    EXPECT_TRUE(app.showsScreen("MenuScreen"));
}

TEST_F(Dish, GoesIntoAnotherOrganisationsCartOnlyOnceItIsCleared)
{
    // Puts something in the cart without using a window, then forgets the request so that the
    // checks on sent() see only what the window does.
    findInScene<DishCart>()->AddToCart(103, 1, {}, {}, "480 г", 640, false);
    app.settle();
    app.backEnd.forgetRequests();
    app.preferences().set("zelkOrderedOrg", 102);
    open(104);
    app.tap("AddToCart");
    // Declining sends nothing and keeps the window open, so the next tap asks again.
    app.tap("Отмена");
    app.tap("AddToCart");
    EXPECT_THAT(sent(), IsEmpty());

    // A refused clearing adds nothing and leaves the cart with its organisation.
    app.backEnd.replace("ClearCart.php", R"({"error": "Корзину сейчас нельзя очистить"})");
    app.tap("Очистить");
    EXPECT_EQ(app.message(), "Корзину сейчас нельзя очистить");
    app.tap("ОК");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(app.preferences().integer("zelkOrderedOrg", -1), 102);
    app.backEnd.restore("ClearCart.php");

    app.tap("AddToCart");
    app.tap("Очистить");
    // Two clearings: the refused one and the accepted one. Only the second is followed by an add,
    // and just one, so the earlier attempts were not saved up.
    EXPECT_EQ(sent("ClearCart.php").size(), 2);
    EXPECT_THAT(sent(), ElementsAre(addition(104, 1, "", "", "520 г", "520")));
    EXPECT_EQ(app.preferences().integer("zelkOrderedOrg", -1), 0);
}

TEST_F(GuestsDish, LeadsToSignInBeforeAnythingIsSent)
{
    // Covers adding, marking and the pizza of halves. OpenMainWindow() leaves the sign-in screen
    // so that the next round can open its dish.
    for (const auto& [id, button] : {std::pair{104, "AddToCart"}, {104, "Favourite"}, {105, "AddToCart"}}) {
        open(id);
        app.tap(button);
        EXPECT_TRUE(app.showsScreen("PhoneScreen"));
        AuthScript::instance()->OpenMainWindow();
        app.settle();
    }
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(sent("SetFavoritePlate.php"), IsEmpty());
}

TEST_F(GuestsDish, FindsTheDishWindowWhereItWasAfterSigningInOrLeavingTheSignIn)
{
    open(104);
    const QString title = app.textOf("DishTitle");
    ASSERT_FALSE(title.isEmpty());

    app.tap("AddToCart");
    ASSERT_TRUE(app.showsScreen("PhoneScreen"));
    app.back();
    EXPECT_TRUE(app.sees("DishTitle"));
    EXPECT_EQ(app.textOf("DishTitle"), title);

    signInFromTheDish(app, "Favourite");
    EXPECT_FALSE(AuthScript::isGuest());
    EXPECT_THAT(sent(), IsEmpty()) << "nothing is added unasked";
    app.back();
    EXPECT_TRUE(app.showsScreen("MenuScreen"));

    // Signing out later leads nowhere but the phone screen.
    AuthScript::instance()->DeleteAccount();
    AuthScript::instance()->OpenMainWindow();
    app.settle();
    EXPECT_FALSE(app.showsScreen("DishScreen"));
}

TEST_F(GuestsDish, FindsWhatItChoseOnTheDishAfterSigningIn)
{
    open(102);
    // The size comes first, because choosing it later would drop the options.
    for (const char* choice : {"30 см", "Тонкое", "Бекон"})
        app.tap(choice);
    step("Plus");
    const QString total = app.textOf("AddToCart");
    // Guards the comparison after signing in: 790₽ is the size with nothing else chosen, so an
    // equal total would prove nothing about what was kept.
    ASSERT_NE(total, "Добавить за 790₽") << "options and a count are chosen";

    signInFromTheDish(app, "AddToCart");
    EXPECT_EQ(app.textOf("AddToCart"), total);
    EXPECT_EQ(app.textOf("DishMass"), "630 г");
    EXPECT_EQ(app.textOf("CountToAdd"), "2");
    app.tap("AddToCart");
    ASSERT_THAT(sent(), testing::SizeIs(1));
    EXPECT_EQ(sent()[0].value(0).second, QString::number(record(102).sizes.value(1).plateID)) << "the size chosen";
    EXPECT_EQ(sent()[0].value(1).second, "2");
    EXPECT_EQ(sent()[0].value(2).second, "Тесто Тонкое\nДобавить в пиццу Бекон\n");
}

// Builds its own app instead of using a fixture, since those switch the home screen off. Signing
// in must return to the menu under the sheet, not to the home screen.
TEST(GuestsSlidingDish, IsFoundOverTheMenuAfterSigningInThoughTheTabOpensOnTheHomeScreen)
{
    App app({.brand = "cafe", .token = demo::guestToken});
    app.start();
    // Asks for the dish to open once the menu lists it, as this app does not start on the menu.
    MainMenuScript::instance()->OpenPlateWhenListed(104);
    app.settle();
    ASSERT_FALSE(app.textOf("DishTitle").isEmpty());
    signInFromTheDish(app, "AddToCart");
    EXPECT_TRUE(app.showsScreen("MenuScreen"));
    EXPECT_FALSE(app.showsScreen("HomeScreen"));
}

// The Back button is absent on the first dish and goes one dish back once another is stacked. The
// back key closes the whole stack at once, unlike in the brand with a full-screen window, where it
// returns to the previous dish.
TEST_F(SlidingDish, ItsButtonWalksBackThroughDishesAndTheBackKeyClosesThemAll)
{
    open(101);
    EXPECT_TRUE(app.showsScreen("MenuScreen"));
    EXPECT_FALSE(app.sees("Back"));
    app.screenshot("dish-sheet");
    app.tap("Халапеньо");
    app.screenshot("dish-sheet-options");

    app.tap("Цезарь с курицей");
    app.screenshot("dish-sheet-stacked");
    app.tap("Back");
    EXPECT_EQ(app.textOf("DishTitle"), "Маргарита");
    app.screenshot("dish-sheet-recommendations");
    app.tap("Цезарь с курицей");
    app.back();
    EXPECT_FALSE(app.showsScreen("DishSheet"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);

    open(104);
    // The swipe that closes the full-screen window does nothing to the sheet; a drag down by 200
    // closes it.
    swipeRight(90);
    EXPECT_TRUE(app.showsScreen("DishSheet"));
    app.drag({190, 420}, {190, 620});
    EXPECT_FALSE(app.showsScreen("DishSheet"));

    // Forgotten first, so that exactly one catalogue request can be put down to pressing the tab.
    app.backEnd.forgetRequests();
    LowerPanelScript::instance()->PressHome();
    app.settle();
    EXPECT_EQ(sent("GetCatalog.php").size(), 1);
}

TEST_F(SlidingDish, ATabPressedWhileItClosesDoesNotBringTheMenuBack)
{
    open(104);
    // The app is not settled between the key and the tab, so the sheet is still closing when the
    // cart is asked for. The end of the closing must not put the menu over the cart.
    app.pressKey(Qt::Key_Escape);
    LowerPanelScript::instance()->PressCart();
    app.settle();
    EXPECT_FALSE(app.showsScreen("MenuScreen"));

    LowerPanelScript::instance()->PressHome();
    app.settle();
    open(105);
    EXPECT_EQ(app.textOf("AddToCart"), "Добавить за 3500₸");
    app.screenshot("dish-halves-cafe");
}

// The same fries offer both 120 г and 180 г in the other brand; here the second must not appear at
// all.
TEST_F(ShopsDish, OffersOnlyTheFirstMass)
{
    open(205);
    app.screenshot("dish-shop");
    EXPECT_EQ(app.textOf("DishMass"), "120 г");
    EXPECT_FALSE(app.shows("180 г"));
}

TEST(LostDishAnswers, AnAddWhoseAnswerIsLostShowsWhatTheServersCartHoldsAndSaysNothingFailed)
{
    // The short time limit lets a late answer count as lost within the test's run.
    App app({.token = demo::customerToken, .answerTimeLimit = testTimeLimit});
    app.start();
    // The server's own word on the lines of the fries, from the last cart it sent.
    const auto serversLines = [&] {
        QList<int> counts;
        const QList<demo::Request> fetches = app.backEnd.requests("GetCartContent.php");
        const QByteArray cart = fetches.isEmpty() ? QByteArray() : fetches.last().answer;
        for (const QJsonValue line : QJsonDocument::fromJson(cart)["plates"].toArray())
            if (line["plateID"].toInt() == 205)
                counts.append(line["count"].toInt());
        return counts;
    };
    const QList<std::pair<const char*, std::function<void()>>> losses{
        {"dropped", [&] { app.backEnd.drop("AddPlateToCart.php"); }},
        {"timed out", [&] { app.backEnd.answerLate("AddPlateToCart.php"); }},
    };
    for (const auto& [loss, spoil] : losses) {
        SCOPED_TRACE(loss);
        // Each round starts from an empty cart; otherwise the second would add to the three
        // portions left by the first.
        findInScene<DishCart>()->ClearCart();
        app.settle();
        MainMenuScript::instance()->OpenPlate(205);
        app.settle();
        app.tap(app.find("CountToAdd")->findChild<Node*>("Plus"));
        spoil();
        app.tap("AddToCart");
        EXPECT_EQ(app.message(), "") << "it may well have been added";
        EXPECT_THAT(serversLines(), ElementsAre(2));
        app.backEnd.restore("AddPlateToCart.php");
        app.back();
        EXPECT_EQ(MainMenuScript::instance()->GetPlateRefByID(205)->countInCart, 2) << "on its card";

        MainMenuScript::instance()->OpenPlate(205);
        app.settle();
        // The reopened window starts again from a count of 1, so 2 becomes 3. An app that had
        // repeated the lost add on its own would show more.
        app.tap("AddToCart");
        EXPECT_THAT(serversLines(), ElementsAre(3)) << "one more, as the customer asked, on the same line";
        EXPECT_EQ(app.message(), "");
        app.back();
    }
}
