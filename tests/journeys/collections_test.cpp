/*
 * Walks through an organisation's page, story menus, favourites and bonus dishes as a customer
 * would, then compares the screens with the app's state and with the requests the back end
 * recorded. A test sets up an App, bends answers or settings where it needs to, starts it and taps
 * by visible text or node name. Brand settings must be in the Launch before the App is built,
 * while answers can be replaced, held or failed at any later point to control what a load meets.
 * Singletons are read only after the app has started, and journeys over several brands build a new
 * App for each turn.
 */
#include "account/stories/menu_stories.h"
#include "catalogue/collections/bonus_dishes.h"
#include "catalogue/collections/favourites.h"
#include "catalogue/collections/organisation_page.h"
#include "catalogue/collections/story_menu.h"
#include "catalogue/hub/menu_hub.h"
#include "catalogue/list/list_cosmetics.h"
#include "foundation/server/request.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/tab_bar.h"
#include "journeys/steps.h"
#include "support/contrast.h"

namespace {

// Turns the home screen off, so that a journey begins on the menu in brands that have one. A test
// that needs more settings has to wrap or replace editBrand, and one that wants the home screen
// back sets it to null.
Launch customerOf(const QString& brand)
{
    return {.brand = brand, .token = demo::customerToken, .editBrand = withSetting("hasHomeScreen", false)};
}

// Goes from the dish's title to its parent and looks below that for the card's script. The result
// is -1 when there is no title or no card, so a missing card can't pass for a count of zero.
int countOnCard(App& app, const QString& dish)
{
    const Node* title = app.find(dish);
    const PlateScript* card = title ? title->parentItem()->findChild<PlateScript*>() : nullptr;
    return card ? card->currentCount.value() : -1;
}

// Opens the profile through the tab bar's script and settles before tapping, because the row for
// favourites belongs to the profile page. The profile stays beneath, so one step back from
// favourites lands on it.
void openFavourites(App& app)
{
    LowerPanelScript::instance()->PressProfile();
    app.settle();
    app.tap("Избранное");
}

} // namespace

TEST(OrganisationPage, OrderingAtASecondOneAsksToClearTheCart)
{
    for (const QString brand : {"bistro", "cafe"}) {
        App app(customerOf(brand));
        app.start();
        app.tap("Траттория");
        app.screenshot("organisation-" + brand);
        EXPECT_EQ(app.preferences().integer("currentZelkPolygon"), 201);
        EXPECT_FALSE(app.shows("Суши и вок"));
        const auto& listed = findInScene<ZelkCatalog>()->readyCategoriesDatabase();
        // Asserted rather than expected, because the next check indexes the first category.
        ASSERT_EQ(listed.size(), 3);
        EXPECT_TRUE(std::ranges::none_of(listed[0].childrenPlates, &ResponceGetCatalogPlates::IsPartPizza));

        app.tap("Горячее");
        tapOnCard(app, "Карбонара", "Add");
        // The ordered organisation is 101 once a dish has been added, and becomes 103 at the end,
        // after the cart has been cleared for the other one.
        EXPECT_EQ(app.preferences().integer("zelkOrderedOrg"), 101);
        app.back();
        app.tap("Траттория");
        app.tap("Горячее");
        EXPECT_EQ(countOnCard(app, "Карбонара"), 1) << "the count outlasts the page's copy of the menu";
        // This is the hub's own list, not the organisation page's. The iterator found in it is
        // used again after the page has closed, so the flag compared at the end is the one the hub
        // holds.
        const ReadyPlatesDatabase& hub = MainMenuScript::instance()->catalogue().readyDatabase();
        const auto carbonara =
            std::ranges::find(hub, QString("Карбонара"), [](const PlateRef& dish) { return dish->name; });
        ASSERT_NE(carbonara, hub.end());
        // Remembered so that the test holds whichever way the dish is marked at the start: one tap
        // has to flip it.
        const bool wasFavourite = (*carbonara)->isFavorite;
        app.tap("Карбонара");
        app.tap("Favourite");
        // The first step back leaves the dish, the second the organisation's page, so the mark is
        // read with the page closed.
        app.back();
        app.back();
        EXPECT_NE((*carbonara)->isFavorite, wasFavourite) << "the mark outlasts the page's copy of the menu";

        app.tap("Кофейня");
        app.tap("Выпечка");
        tapOnCard(app, "Круассан", "Add");
        EXPECT_TRUE(app.message().contains("очистить корзину"));
        app.tap("Очистить");
        // One request for each dish. The tap on Круассан and the answer that clears the cart make
        // a single request between them.
        EXPECT_EQ(app.backEnd.requests("AddPlateToCart.php").size(), 2);
        EXPECT_EQ(app.preferences().integer("zelkOrderedOrg"), 103);
    }
}

TEST(OrganisationPage, LinksLeadToACategoryOrADishOfAListedOrganisation)
{
    App app(customerOf("bistro"));
    app.start();
    MenuLinks& links = *findInScene<MenuLinks>();
    // A link with the id 999 in it leads nowhere, and the customer stays on the menu.
    links.OpenPlateByID(101, 999);
    app.settle();
    EXPECT_TRUE(app.showsScreen("MenuScreen"));

    links.OpenCategoryByID(3, 102);
    app.wait(1);
    EXPECT_EQ(links.zelkCatalog->categories->prevCategory(), 1);

    links.OpenPlateByID(101, 101);
    app.wait(1);
    EXPECT_TRUE(app.showsScreen("DishScreen"));
    app.back();
    // The dish reached by a link has its organisation's page beneath it, so the way back passes
    // through that page. Two steps back end on the menu with no entries left, although three links
    // were followed.
    EXPECT_TRUE(app.sees("Маргарита") && app.showsScreen("OrganisationScreen"));
    app.back();
    EXPECT_TRUE(app.showsScreen("MenuScreen"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);
}

TEST(StoryMenu, WaitsUnderItsStoryAndPlaysItAgain)
{
    App app(customerOf("cafe"));
    app.start();
    app.tap("Неделя суши");
    app.wait(1);
    app.back();
    // The story's page lay beneath the viewer, so closing the viewer uncovers it, with the story's
    // dishes and without the rest of the menu.
    EXPECT_TRUE(app.sees("PlayStory") && app.sees("Филадельфия"));
    EXPECT_FALSE(app.sees("Маргарита"));
    app.screenshot("story-menu");

    app.tap("PlayStory");
    EXPECT_TRUE(app.showsScreen("StoryViewerScreen"));
    // Playing again puts the viewer over the page, so the first step closes the viewer and the
    // second the page.
    app.back();
    app.back();
    EXPECT_FALSE(app.showsScreen("StoryMenuScreen"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);

    // Closed before the page has come up.
    findInScene<MenuStories>()->OpenStorieByID(2, false);
    // No frame is run between opening and closing, so the viewer goes while its page is still to
    // come. The page must come up all the same.
    StorieWindowManager::instance()->Close();
    app.wait(1);
    EXPECT_TRUE(app.sees("PlayStory"));
}

TEST(StoryMenu, TheWayBackMovesOntoTheStripOnceTheStripSticks)
{
    // A Launch takes a single editBrand, so both settings are applied inside one function.
    const auto withAdvancedStories = [](BrandFolder& brand) {
        withSetting("hasHomeScreen", false)(brand);
        withSetting("hasAdvancedStories", true)(brand);
    };
    for (const QString brand : {"cafe", "bistro"}) {
        App app({.brand = brand, .token = demo::customerToken, .editBrand = withAdvancedStories});
        app.start();
        app.tap("Неделя суши");
        app.wait(1);
        app.back();
        app.screenshot("story-menu-top-" + brand);
        ASSERT_TRUE(app.node("StripBack"));
        Node& page = *app.node("StoryMenuScreen");
        const CosmeticCategories& strip = *page.componentInChildren<CosmeticCategories>();
        ScrollAdvanced& scroll = *findInScene<StorieCatalogScript>()->categories->list->scroll;
        // The anchor's place within the content is also the scroll offset at which the strip
        // reaches the top. The cases below are offsets from that point.
        const double stickAt = strip.categoryContentAnchor->y();
        const Node& stripBack = *app.node("StripBack")->parentNode();

        // How far the list is past the point where the strip sticks; the strip's button is 36 wide in full.
        const std::tuple<double, bool, double> cases[] = {
            {-60, false, 0}, {-44, false, 14.4}, {-30, false, 36}, {0, false, 36}, {12, true, 36}};
        // At -44 the button has 14.4 of its 36, four tenths of the way, so a button that jumped
        // straight to full width would fail there. By -30 it is at full width, still before the
        // strip sticks.
        for (const auto& [pastStick, isStuck, width] : cases) {
            scroll.SetPosition(0, stickAt + pastStick);
            // Two frames are enough for the scroll to take effect, and the state is read right
            // then, before the app is left to settle.
            app.frames(2);
            const std::string where = brand.toStdString() + " " + std::to_string(pastStick);
            // Sticking is done by moving the strip's scroll area under another parent, so its
            // parent tells which state it is in.
            EXPECT_EQ(strip.categoriesScrollRect->parentNode() == strip.categoryAnchor, isStuck) << where;
            // The page's floating button and the strip's one take turns: when the strip is stuck
            // the floating one is gone, otherwise it shows.
            EXPECT_NE(app.shows("Back"), isStuck) << where;
            EXPECT_EQ(stripBack.isActive(), width > 0) << where;
            EXPECT_NEAR(stripBack.width(), width, 1e-6) << where;
            // The strip makes room for its button before it sticks, but the button stays invisible
            // until then. At 0, for example, the width is already 36 and the opacity still 0.
            EXPECT_EQ(stripBack.opacity(), isStuck ? 1 : 0) << where;
        }
        // The last case left the list 12 past the sticking point, so the strip's button is the one
        // on show from here.
        app.settle();
        EXPECT_TRUE(app.sees("StripBack"));
        app.screenshot("story-menu-stuck-" + brand);
        app.tap("StripBack");
        EXPECT_FALSE(app.showsScreen("StoryMenuScreen"));
        EXPECT_TRUE(app.showsScreen("MenuScreen"));
        EXPECT_EQ(PressBackManager::entryCount(), 0);
    }
}

TEST(StoryMenu, OpensFromEmptyFavouritesAndGivesWayToItsStorysButton)
{
    App app(customerOf("cafe"));
    // An answer without plates gives the empty page, which offers the stories.
    app.backEnd.replace("GetFavoritePlates.php", "{}");
    app.start();
    openFavourites(app);
    app.screenshot("favourites-stories");
    app.tap("Неделя суши");
    app.wait(1);
    // The button's wording is looked up by the story's id, so the test doesn't depend on the text
    // itself.
    const QList<StoryBundle> bundles = MainMenuScript::instance()->catalogue().dataCatalog().storiesBundles;
    app.tap(std::ranges::find(bundles, 2, &StoryBundle::id)->buttonText);
    app.wait(1);
    EXPECT_TRUE(app.sees("Стритфуд") && app.sees("Филадельфия"));
    // One step back reaches the empty favourites, so the story's own menu did not stay beneath the
    // page that its button opened.
    app.back();
    EXPECT_TRUE(app.sees("NoFavourites"));
    EXPECT_FALSE(app.showsScreen("MenuScreen"));
}

TEST(Favourites, AMarkedDishIsListedUntilItsMarkIsRemoved)
{
    for (const QString brand : {"bistro", "cafe"}) {
        App app(customerOf(brand));
        app.start();
        app.tap("Пепперони");
        app.tap("Favourite");
        app.back();
        openFavourites(app);
        app.screenshot("favourites-" + brand);
        // Opened from the list this time. The same button takes the mark off again.
        app.tap("Пепперони");
        app.tap("Favourite");
        app.back();
        // Another favourite is still listed, so the missing dish is not due to an empty or failed
        // list.
        EXPECT_TRUE(app.sees("Маргарита"));
        EXPECT_FALSE(app.shows("Пепперони"));
        app.back();
        EXPECT_TRUE(app.showsScreen("ProfileScreen"));
    }
}

TEST(Favourites, OpenWithoutTheCatalogueAndSayWhenTheyCouldNotBeLoaded)
{
    App app(customerOf("bistro"));
    app.start();
    // The dish made of halves is picked by its property, not by its name, as it has to open a
    // different screen from an ordinary dish.
    const ReadyPlatesDatabase& dishes = MainMenuScript::instance()->catalogue().readyDatabase();
    const auto found = std::ranges::find_if(dishes, &ResponceGetCatalogPlates::IsPartPizza);
    ASSERT_NE(found, dishes.end());
    const PlateRef halves = *found;
    // The mark goes straight to the server and not through the dish's screen, so the list has to
    // learn of it from the server's answer.
    server().post("NewApi/User/SetFavoritePlate.php").field("PlateID", halves->id).field("State", true);
    // Held from here on, so a fresh catalogue can't arrive while the dishes are opened from
    // favourites.
    app.backEnd.hold("GetCatalog.php");
    openFavourites(app);
    app.tap(halves->name);
    EXPECT_TRUE(app.showsScreen("HalvesScreen"));
    app.back();
    app.tap("Маргарита");
    EXPECT_TRUE(app.showsScreen("DishScreen"));

    // Set while a dish is open. Going back to the list loads it again, and that load is the one
    // that fails.
    app.backEnd.fail("GetFavoritePlates.php");
    app.back();
    app.tap("ОК");
    EXPECT_TRUE(app.shows("FavouritesFailed"));
    EXPECT_FALSE(app.shows("NoFavourites")) << "the customer has favourites";
    app.screenshot("favourites-failed");
    app.backEnd.restore("GetFavoritePlates.php");
    app.tap("Повторить");
    EXPECT_TRUE(app.shows("Маргарита"));

    // This answer has both an error flag and a dish. The flag must win: the message is shown and
    // the dish is not listed.
    app.backEnd.replace("GetFavoritePlates.php", R"({"error": true, "plates": [{"id": 104, "values": [{}]}]})");
    app.back();
    app.tap("Избранное");
    EXPECT_EQ(app.message(), "Аккаунт не найден. Пожалуйста, свяжитесь с техподдержкой");
    app.tap("ОК");
    EXPECT_TRUE(app.shows("FavouritesFailed"));
    EXPECT_FALSE(app.shows("DishCard"));
}

TEST(Favourites, AnAnswerOvertakenByALaterLoadIsNotListed)
{
    App app(customerOf("bistro"));
    app.start();
    const QString path = "GetFavoritePlates.php";
    app.backEnd.hold(path);
    app.backEnd.replace(path, R"({"plates":[{"id":102,"name":"Пепперони","values":[{"price":590}]}]})");
    openFavourites(app);
    app.backEnd.replace(path, R"({"plates":[{"id":104,"name":"Гавайская","values":[{"price":520}]}]})");
    // Starts a second load while the first is still waiting, so two answers are outstanding at
    // once.
    FavoritePlatesWindow::instance()->LoadData();
    app.settle();
    // Answers the second load ahead of the first. The settle after it lets the newer list appear
    // before the older answer comes in.
    app.backEnd.releaseOne(path, 1);
    app.settle();
    app.backEnd.release(path);
    app.settle();
    EXPECT_TRUE(app.shows("Гавайская"));
    EXPECT_FALSE(app.shows("Пепперони"));
}

TEST(BonusDishes, PointsAreSpentOnceOnAListLongerThanTheScreen)
{
    Launch launch = customerOf("bistro");
    // The earlier edit is copied into the capture before editBrand is overwritten, so the home
    // screen stays off as well.
    launch.editBrand = [withoutHome = launch.editBrand](BrandFolder& brand) {
        withoutHome(brand);
        brand.settings.settingsColors.prepend({{"bonusCartTopLableColor"}, QColor(0x12, 0x34, 0x56)});
    };
    App app(launch);
    // Points are spent in whole numbers: this one costs 150.
    app.backEnd.edit("GetCartContent.php", [](QJsonObject& cart) {
        // Qt's JSON conversions give copies. A changed dish must therefore be put back into its
        // entry, and the array back into the cart, or the edit would be lost.
        QJsonArray dishes = cart["bonusesPlates"].toArray();
        for (QJsonValueRef entry : dishes) {
            QJsonObject dish = entry.toObject();
            if (dish["name"] == "Пончик в глазури") {
                dish["values"] = QJsonArray{QJsonObject{{"mass", "75 г"}, {"price", 150.6}}};
                entry = dish;
            }
        }
        cart["bonusesPlates"] = dishes;
    });
    app.start();
    app.tap("Горячее");
    tapOnCard(app, "Карбонара", "Add");
    LowerPanelScript::instance()->PressCart();
    app.settle();
    app.tap("BonusPlates");
    // The ordinary Карбонара is already in the cart, so the requests counted at the end are those
    // for bonus dishes alone.
    app.backEnd.forgetRequests();
    tapOnCard(app, "Пончик в глазури", "Add");
    app.screenshot("bonus-dishes");

    for (int i = 0; i < 3; ++i)
        app.drag({187, 750}, {187, 200});
    ASSERT_FALSE(app.shows("Пончик в глазури"));
    tapOnCard(app, "Карбонара", "Add");
    // Rounding the price of 150.6 up to 151 would leave 109 here.
    EXPECT_TRUE(app.textOf("PointsLeft").contains("110"));
    // The brand's colour 12 34 56 is opaque, which gives the FF at the end of the tag.
    EXPECT_TRUE(BonusPlatesScript::instance()->bonusesText.value().startsWith("<color=#123456FF>"));
    tapOnCard(app, "Цезарь с курицей", "Add");
    app.screenshot("bonus-dishes-spent");

    app.tap("ScrollUp");
    app.wait(1);
    // The card had been scrolled out of view, so its count has to survive the trip down the list
    // and back.
    EXPECT_EQ(countOnCard(app, "Пончик в глазури"), 1);
    tapOnCard(app, "Американо", "Add");
    // Four cards were tapped since the requests were forgotten, yet only two requests went out: a
    // tap that the points left can't pay for does not reach the server.
    EXPECT_EQ(app.backEnd.requests("AddPlateToCart.php").size(), 2);
    app.back();
    EXPECT_TRUE(app.showsScreen("CartScreen"));
}

TEST(ScrollUp, LeavesThePlusOfTheLastCardFreeAtTheEndOfEveryList)
{
    struct Page {
        const char* brand;
        QStringList steps;
        int height = 667;
    };
    const Page pages[] = {
        {"bistro", {}}, {"bistro", {"Траттория"}, 812}, {"cafe", {"Неделя суши", "<"}}, {"cafe", {"Delivery"}, 812},
        {"shop", {}},
    };
    for (const auto& [brand, steps, height] : pages) {
        SCOPED_TRACE(brand + (": " + steps.join(' ')).toStdString());
        Launch launch = customerOf(brand);
        launch.windowSize = {375, height};
        // The cafe's home screen leads to its menu.
        if (steps.contains("Delivery"))
            launch.editBrand = nullptr;
        App app(launch);
        app.start();
        ASSERT_EQ(takeSteps(app, steps), "");
        app.settle();
        Node* view = app.find("DishScroll");
        ASSERT_TRUE(view);
        // Flings until the offset stops growing. Starting from -1 makes sure of one fling even at
        // offset 0, and a list too short to scroll ends after it.
        for (double before = -1; view->property("offset").toDouble() > before;) {
            before = view->property("offset").toDouble();
            app.fling({187, 450}, {187, 100}, 3);
            app.settle();
        }
        ASSERT_TRUE(app.sees("ScrollUp"));
        // Taken in scene coordinates, so that it can be compared with cards that lie inside the
        // scrolled content.
        const QRectF button = app.find("ScrollUp")->mapRectToScene(QRectF({}, app.find("ScrollUp")->size()));

        // The card whose lower right corner is lowest, and of two side by side the right one.
        const PlateScript* last = nullptr;
        // Pairs compare by their first member, so height decides and x only breaks a tie: (600,
        // 340) beats (600, 160).
        const auto corner = [](const PlateScript* card) {
            const QPointF point = card->node()->mapToScene({card->node()->width(), card->node()->height()});
            return std::pair(point.y(), point.x());
        };
        for (const PlateScript* card : view->findChildren<PlateScript*>())
            if (card->node()->isVisible()) {
                // The whole card must keep clear of the button, not only its plus.
                EXPECT_FALSE(card->node()->mapRectToScene(QRectF({}, card->node()->size())).intersects(button))
                    << card->titleText.value().toStdString() << " is under the button";
                if (!last || corner(card) > corner(last))
                    last = card;
            }
        ASSERT_TRUE(last);
        Node* plus = last->node()->findChild<Node*>("AddSign");
        ASSERT_TRUE(plus && plus->isVisible());
        app.backEnd.forgetRequests();
        app.tap(plus);
        app.screenshot(QString("scroll-up-end-%1-%2-%3").arg(brand).arg(steps.size()).arg(height));
        // One request shows that the tap landed on the plus, and the button still being there
        // shows that the list did not jump to the top.
        EXPECT_THAT(app.backEnd.requests("AddPlateToCart.php"), testing::SizeIs(1));
        EXPECT_TRUE(app.sees("ScrollUp"));
    }
}

TEST(StoryMenu, TheFloatingWayBackStaysReadableOverWhateverScrollsUnderIt)
{
    const auto withAdvancedStories = [](BrandFolder& brand) {
        withSetting("hasHomeScreen", false)(brand);
        withSetting("hasAdvancedStories", true)(brand);
    };
    for (const QString brand : {"bistro", "cafe", "shop"}) {
        SCOPED_TRACE(brand.toStdString());
        App app({.brand = brand, .token = demo::customerToken, .editBrand = withAdvancedStories});
        app.start();
        app.tap("Неделя суши");
        app.wait(1);
        app.back();
        const Node& back = *app.node("StoryMenuScreen")->findChild<Node*>("Back");
        ScrollAdvanced& scroll = *findInScene<StorieCatalogScript>()->categories->list->scroll;
        // Measured once, before any scrolling, because the button floats over the list and keeps
        // its place.
        const QRectF area = back.mapRectToScene(QRectF({}, back.size()));
        // Inside the disc, above and below the arrow.
        const QPoint discAbove(qRound(area.center().x()), qRound(area.top() + 6));
        const QPoint discBelow(qRound(area.center().x()), qRound(area.bottom() - 6));

        QList<QColor> discs;
        // Over the picture, then over the title and the description.
        for (const double offset : {0.0, app.find("StoryTitle")->mapToItem(scroll.content, {}).y() - 10}) {
            // The second offset brings the title to 10 below the top of the list, so that text
            // passes under the button.
            scroll.SetPosition(0, offset);
            app.settle();
            ASSERT_TRUE(app.sees("Back")) << offset;
            const QImage shot = app.grab();
            app.screenshot(QString("story-menu-back-%1-%2").arg(brand).arg(offset));
            const QColor disc = shot.pixelColor(discAbove);
            EXPECT_EQ(shot.pixelColor(discBelow).name(), disc.name()) << offset;
            // A colour has a contrast of 1 with itself, so this is the lowest possible start. The
            // scan along the middle row keeps the strongest contrast it meets, which is the
            // arrow's.
            double arrow = 1;
            // Leaves out 8 at either side, so the edge of the disc and what lies beyond it can't
            // count as the arrow.
            for (int x = qRound(area.left()) + 8; x < qRound(area.right()) - 8; ++x)
                arrow = std::max(arrow, contrast(shot.pixelColor(x, qRound(area.center().y())), disc));
            EXPECT_GE(arrow, 4.5) << offset;
            discs.append(disc);
        }
        EXPECT_EQ(discs.first().name(), discs.last().name()) << "nothing shows through the disc";
    }
}
