/*
 * Runs the whole app against a scripted back end and checks the menu: layout and scrolling,
 * search, the cached copy, the choice of address or organisation, and which screens get made. A
 * test alters the server's answers with calls such as `edit`, `replace`, `fail` or `hold`, then
 * starts the app, reopens the menu's tab or calls the hub, and looks at the screen, the recorded
 * requests and what was stored. Where the order of two events matters, `hold` keeps an answer back
 * and `HeldWorkers` keeps the reading of a menu back. The `Menu` fixture is a signed-in customer;
 * tests that need another brand, token or catalogue size build their own `App`.
 */
#include "catalogue/dish/dish_cart.h"
#include "catalogue/hub/menu_hub.h"
#include "engine/scene/on_demand.h"
#include "engine/time/worker.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/back_stack.h"
#include "foundation/toolkit/scroll/scroll_motion.h"
#include "journeys/steps.h"
#include "places/choice/delivery_choice.h"
#include "places/choice/delivery_hub.h"
#include "places/reservation/reservation_window.h"
#include "platform/network/http_limits.h"
#include "support/app.h"
#include "support/contrast.h"
#include "support/waiting.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <private/qquickwindow_p.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace {

constexpr auto catalogPath = "GetCatalog.php";

// Looked up at each call and dereferenced without a check, so it may be used only once the app has
// made its hub.
MainMenuScript& hub()
{
    return *MainMenuScript::instance();
}

// Leaves `app.start()` to the test, so that answers and preferences can be altered before the
// first request goes out.
struct Menu : testing::Test {
    /// Makes the server's menu recognisable by its first dish.
    void renameFirstDish(const QString& name)
    {
        // Qt's JSON arrays and objects are values: the changed dish has to go back into the array
        // and the array into the answer, or the edit would be lost with the copies.
        app.backEnd.edit(catalogPath, [name](QJsonObject& answer) {
            QJsonArray plates = answer["plates"].toArray();
            QJsonObject first = plates[0].toObject();
            first["name"] = name;
            plates[0] = first;
            answer["plates"] = plates;
        });
    }

    void jumpTo(const QString& category)
    {
        app.tap("AllCategories");
        app.tap(category);
    }

    // Pressing Home on the menu makes it load again, which the tests below use to get a new
    // catalogue request.
    void reopenTab()
    {
        LowerPanelScript::instance()->PressHome();
        app.settle();
    }

    // Gives an empty text when nothing is stored, so two missing copies would compare equal; take
    // the first one after a load that succeeded.
    QByteArray cachedText() { return service<Files>().read("mv/catalog").value_or(QByteArray()); }

    App app{{.token = demo::customerToken}};
};

/// Keeps the worker pool's one thread busy until `release`, so that what a worker is given to read waits.
class HeldWorkers {
public:
    // Returns only when the blocking task has the thread. Without the wait on `m_started`, the
    // constructor could end before the thread is taken, and it would not be certain that the reads
    // a test wants to delay are queued behind the gate.
    HeldWorkers()
    {
        m_pool.setMaxThreadCount(1);
        m_pool.start([this] {
            m_started.release();
            m_gate.acquire();
        });
        m_started.acquire();
    }
    // The gate must open first, since `waitForDone` would otherwise wait for ever on the blocked
    // task. Queued work has run by the end of the scope, but the tests still call `settle`
    // afterwards to let its results reach the screen. The pool gets its thread count back last.
    ~HeldWorkers()
    {
        release();
        m_pool.waitForDone();
        m_pool.setMaxThreadCount(m_threads);
    }
    void release()
    {
        // `exchange` lets an early call and the destructor's both come here while the gate is
        // released once.
        if (!std::exchange(m_isReleased, true))
            m_gate.release();
    }

private:
    QThreadPool& m_pool = workerPool();
    // Read during initialisation, before the constructor's body sets the maximum to 1. It has to
    // stay declared after `m_pool`, which it reads.
    const int m_threads = m_pool.maxThreadCount();
    // Both semaphores start at 0, so an `acquire` blocks until the other thread releases.
    QSemaphore m_started;
    QSemaphore m_gate;
    bool m_isReleased = false;
};

/// The demo's customer, as if they had never chosen an address.
void forgetLastAddress(App& app)
{
    // 0 stands for neither a delivery (1) nor a pick-up (2). Call this before `start`, so that the
    // first account answer already carries it.
    app.backEnd.edit("GetAccountInfo.php", [](QJsonObject& user) { user["lastAddressType"] = 0; });
}

} // namespace

TEST(MenuLook, EveryBrandShowsItsMenuItsCategoriesAndItsSearch)
{
    for (const QString brand : {"bistro", "cafe", "shop"}) {
        // The home screen is switched off so that the start lands on the menu in the cafe too,
        // which otherwise opens on its home screen.
        App app({.brand = brand, .token = demo::customerToken, .editBrand = withSetting("hasHomeScreen", false)});
        app.start();
        EXPECT_TRUE(app.sees("Маргарита")) << brand.toStdString();
        app.screenshot("menu-" + brand);
        app.tap("AllCategories");
        app.screenshot("menu-categories-" + brand);
        app.tap("Суши и вок");
        app.screenshot("menu-scrolled-" + brand);
        app.tap("SearchButton");
        EXPECT_TRUE(app.sees("SearchRow"));
        app.screenshot("menu-search-" + brand);
    }
}

TEST_F(Menu, TheStripAndTheListFollowEachOther)
{
    app.start();
    const CategoryTracker& tracker = *hub().categories;
    app.tap("Бургеры и закуски");
    EXPECT_TRUE(app.sees("Чизбургер"));
    // With the list scrolled down, the strip's top edge lies on that of the scrolling area: it is
    // pinned there and does not scroll away with the dishes.
    EXPECT_EQ(app.find("CategoryStrip")->mapToScene({}).y(), app.find("DishScroll")->mapToScene({}).y());

    // Pulls the list down by 30 pixels, which is not enough to give up the tapped category, index
    // 1. The next drag, of 300, goes back into the first one, index 0.
    app.drag({187, 400}, {187, 430});
    EXPECT_EQ(tracker.prevCategory(), 1) << "a small drag keeps the category that was tapped";
    app.drag({187, 300}, {187, 600});
    EXPECT_EQ(tracker.prevCategory(), 0);

    jumpTo("Напитки");
    EXPECT_TRUE(app.sees("Домашний лимонад"));
    EXPECT_EQ(tracker.prevCategory(), 8);
    // The category sheet has taken its own Back entry away on closing; one left behind would use
    // up a later press of Back.
    EXPECT_EQ(PressBackManager::entryCount(), 0);

    app.tap("ScrollUp");
    EXPECT_TRUE(app.sees("Маргарита"));
    EXPECT_FALSE(app.shows("ScrollUp"));
    EXPECT_EQ(tracker.prevCategory(), 0);

    // Lets the animations end and draws once. Anything still marked as dirty ten frames later is
    // being changed while nobody touches the menu.
    app.wait(1);
    app.grab();
    app.frames(10);
    EXPECT_EQ(QQuickWindowPrivate::get(&scene().window())->dirtyItemList, nullptr) << "at rest nothing is drawn";
}

TEST_F(Menu, AfterAFlingAndTheWayUpOnlyTheFirstStripButtonIsExpanded)
{
    app.start();
    for (int fling = 0; fling < 4; ++fling) {
        // The flings come close together, so the selection moves on while strip buttons are still
        // growing or shrinking.
        app.fling({187, 740}, {187, 200}, 3);
        app.frames(8);
    }
    app.tap("ScrollUp");
    QList<double> expansions;
    for (const CategoryScript* button : hub().categories->strip->buttons->rows<CategoryScript>())
        expansions.append(button->expansion);
    ASSERT_THAT(expansions, SizeIs(testing::Gt(2)));
    // `takeFirst` also removes the value, so the next check speaks of the other buttons alone. The
    // size check above keeps it from running on an empty list.
    EXPECT_EQ(expansions.takeFirst(), 1);
    EXPECT_THAT(expansions, testing::Each(0)) << "a button that was moving when the selection left it shrinks after";
}

TEST(LongMenu, HasCardsOnlyNearTheScreenAndEachInItsPlace)
{
    App app({.token = demo::customerToken, .dishes = 303, .categories = 3});
    app.start();
    const DishList& list = *hub().categories->list;
    // 303 dishes in 3 categories make 101 in each, which in two columns take 51 rows, the last
    // with a single card. Cards begin 53 + 20 below a category's top and rows are 276 + 20 apart,
    // so a category is 73 + 51 * 296 = 15169 high and the tops are 0, 15169 and 30338.
    const double category = 53 + 20 + 51 * (276 + 20);
    EXPECT_THAT(list.categoryTops(), ElementsAre(0, category, 2 * category));

    hub().categories->ForceSelectCategory(2);
    app.wait(2);
    // An upper bound on the nodes that exist for 303 dishes, so cards far from the screen cannot
    // all be there.
    EXPECT_LT(list.node()->childNodes().size(), 30);
    const ReadyPlatesDatabase& third = hub().catalogue().readyCategoriesDatabase()[2].childrenPlates;
    int checked = 0;
    // Cards may also belong to the category above; `indexOf` gives -1 for those and they are
    // passed over.
    for (const PlateScript* card : list.cards())
        if (const qsizetype n = third.indexOf(card->plateRef()); n >= 0) {
            // Even positions go to the left column at 14, odd ones to the right at 192. The
            // division is of whole numbers and comes before the multiplication: dish 5 is in row
            // 2, so it stands at x 192 and 73 + 2 * 296 = 665 below the category's top.
            EXPECT_EQ(card->node()->position(), QPointF(n % 2 ? 192 : 14, 2 * category + 73 + n / 2 * 296));
            ++checked;
        }
    // Keeps the loop from passing because no card of the third category was found.
    EXPECT_GE(checked, 6);
}

TEST(LongMenu, MakesTheCardsOfAFlingWhileItRests)
{
    App app({.token = demo::customerToken, .dishes = 303, .categories = 3});
    app.start();
    const DishList& list = *hub().categories->list;
    // Counted at rest after the start, so cards made ahead by then are included.
    const qsizetype made = list.node()->childNodes().size();
    for (int fling = 0; fling < 3; ++fling) {
        app.fling({187, 700}, {187, 340});
        app.frames(40);
    }
    // Shows that the flings really moved the list; an unchanged number of nodes would mean nothing
    // in a list that stood still.
    EXPECT_GT(list.scroll->position().y(), 3000);
    EXPECT_EQ(list.node()->childNodes().size(), made) << "a card made in a fling costs that frame too much";
}

TEST_F(Menu, SubCategoriesNestAndBackLeavesThemOneByOne)
{
    app.start();
    jumpTo("Напитки");
    app.tap("Кофе и чай");
    app.screenshot("menu-sub-category");
    app.tap("Чай");
    EXPECT_TRUE(app.sees("Зелёный чай"));
    // Back, here the system's and below the button on the screen, leaves one level at a time, from
    // the tea to its parent and from there to the main menu.
    app.back();
    EXPECT_TRUE(app.sees("Американо"));
    app.tap("Back");
    EXPECT_TRUE(app.sees("Домашний лимонад"));

    app.tap("Кофе и чай");
    app.tap("Чай");
    // Called with both levels open: it has to close them together and take their Back entries
    // along.
    hub().OpenCatalog();
    app.settle();
    EXPECT_FALSE(app.showsScreen("SubCategoryScreen"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);
}

TEST_F(Menu, ASubCategoryOfStoryOnlyDishesSaysItIsEmpty)
{
    app.backEnd.edit(catalogPath, [](QJsonObject& answer) {
        QJsonArray plates = answer["plates"].toArray();
        // `entry` refers into the array, but `toObject` gives a copy, so the changed dish is
        // assigned back. Parent 992 is the sub-category "Чай", which the test then finds empty.
        for (QJsonValueRef entry : plates)
            if (QJsonObject plate = entry.toObject(); plate["parentID"].toInt() == 992) {
                plate["is_only_for_stories"] = true;
                entry = plate;
            }
        answer["plates"] = plates;
    });
    app.start();
    jumpTo("Напитки");
    app.tap("Кофе и чай");
    EXPECT_FALSE(app.shows("EmptyLevel"));
    app.tap("Чай");
    EXPECT_TRUE(app.shows("EmptyLevel"));
    EXPECT_FALSE(app.shows("Зелёный чай"));
    app.screenshot("menu-sub-category-empty");
    app.back();
    EXPECT_TRUE(app.sees("Американо"));
    // The notice has to go again on returning to a level that has dishes.
    EXPECT_FALSE(app.shows("EmptyLevel"));
}

TEST_F(Menu, TheListFormIsKeptBetweenRuns)
{
    app.start();
    // The width tells the two forms apart: 168 for a card in columns, more than 300 for one in the
    // list. The restart then shows that the form came from storage and not from the running app.
    EXPECT_EQ(app.find("DishCard")->width(), 168);
    app.tap("ListForm");
    EXPECT_GT(app.find("DishCard")->width(), 300);
    app.restart();
    EXPECT_GT(app.find("DishCard")->width(), 300);
}

TEST_F(Menu, SearchWaitsForAPauseAndSaysWhenNothingIsFound)
{
    app.start();
    app.tap("Search");
    const RowPool& rows = *hub().searchPlates->rows;
    // 15 rows are listed for an empty query, and the same number has to return each time the
    // search is cleared or opened again.
    EXPECT_EQ(rows.count, 15);

    // Setting the text and calling the handler directly gives the pause a known beginning: after
    // 0.25 s the old rows still stand, after 0.35 s the new result does. The query is spelt with
    // "е" where the menu's "Зелёный чай" has "ё".
    hub().searchPlates->input->setText("зеленый");
    hub().searchPlates->OnInputChanged();
    app.wait(0.25);
    EXPECT_EQ(rows.count, 15);
    app.wait(0.1);
    EXPECT_EQ(rows.count, 1);

    app.typeText("щщ");
    EXPECT_TRUE(app.shows("NotFound"));
    app.screenshot("menu-search-nothing");
    app.tap("ClearSearch");
    EXPECT_EQ(rows.count, 15);
    app.back();
    EXPECT_FALSE(app.showsScreen("SearchScreen"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);

    // What was typed goes with the search, whether it closes by Back or by a found dish.
    for (const QString way : {"back", "dish"}) {
        SCOPED_TRACE(way.toStdString());
        app.tap("Search");
        app.typeText("цез");
        app.wait(0.5);
        if (way == "back") {
            app.back();
        } else {
            // Opening a found dish closes the search as well, so the single Back that follows
            // leaves the dish and lands on the menu.
            app.tap("Цезарь с курицей");
            app.back();
        }
        EXPECT_TRUE(app.sees("Поиск по меню")) << "the menu's field shows its placeholder";
        app.tap("Search");
        EXPECT_EQ(hub().searchPlates->input->text(), "");
        EXPECT_EQ(rows.count, 15);
        EXPECT_FALSE(app.shows("ClearSearch"));
        app.back();
    }
}

TEST_F(Menu, WithTheServerDownTheCachedMenuShowsWithItsPicturesAndOneMessage)
{
    app.start();
    // Stopped after a complete start, which has filled the cache that the restart depends on.
    app.backEnd.stop();
    app.restart();
    EXPECT_FALSE(app.message().isEmpty());
    // One tap has to be enough: requests that fail together may not leave a queue of messages.
    app.tap("ОК");
    EXPECT_TRUE(app.message().isEmpty());
    EXPECT_TRUE(app.sees("Маргарита"));
    const QList<PlateScript*> cards = hub().categories->list->cards();
    ASSERT_FALSE(cards.isEmpty()) << "the cached menu is listed";
    EXPECT_TRUE(cards.first()->loadImage->targetRaw->hasTexture());
}

TEST_F(Menu, TheServersMessageIsNotShownAgainFromTheCache)
{
    app.backEnd.edit(catalogPath, [](QJsonObject& answer) { answer["messagePopUp"] = "Сегодня закрыты"; });
    app.start();
    EXPECT_EQ(app.message(), "Сегодня закрыты");
    app.tap("ОК");

    // The second start gets an answer without a message, so one that appeared then could have come
    // only from the cache.
    app.backEnd.restore(catalogPath);
    app.restart();
    EXPECT_EQ(app.message(), "");
    EXPECT_TRUE(app.sees("Маргарита"));
}

TEST(MenuFailure, WithNothingCachedAFailedOrUnreadableAnswerLeavesAWayToTryAgain)
{
    const std::pair<const char*, std::function<void(demo::BackEnd&)>> spoilings[] = {
        {"error status", [](demo::BackEnd& backEnd) { backEnd.fail(catalogPath); }},
        {"no answer", [](demo::BackEnd& backEnd) { backEnd.drop(catalogPath); }},
        {"not JSON", [](demo::BackEnd& backEnd) { backEnd.replace(catalogPath, "<html>Bad gateway"); }},
        {"without end", [](demo::BackEnd& backEnd) { backEnd.sendEndlessly(catalogPath); }},
        {"refused",
         [](demo::BackEnd& backEnd) { backEnd.replace(catalogPath, R"({"error":"Кухня закрыта на учёт"})"); }},
    };
    for (const auto& [name, spoil] : spoilings) {
        SCOPED_TRACE(name);
        // A new app for each case, with its answer spoiled before the start, so that no menu from
        // an earlier case can stand in for the failed one.
        App app({.token = demo::customerToken});
        spoil(app.backEnd);
        app.start();
        EXPECT_FALSE(app.message().isEmpty());
        // Only the refusal brings the server's own words, which are shown as they are. `name` is a
        // C string, so it is compared with a `std::string`; two plain pointers would be compared
        // by address.
        EXPECT_EQ(app.message() == "Кухня закрыта на учёт", name == std::string("refused"));
        app.tap("ОК");
        app.screenshot(QString("menu-failed-%1").arg(name).replace(' ', '-'));
        EXPECT_TRUE(app.shows("Меню не загрузилось"));
        // A failed answer must not be stored, or the next start would take it for a menu.
        EXPECT_FALSE(service<Files>().read("mv/catalog"));
        app.backEnd.restore(catalogPath);
        app.tap("Повторить");
        EXPECT_TRUE(app.sees("Маргарита"));
        EXPECT_EQ(app.backEnd.requests(catalogPath).last().header("lang"), "ru");
    }
}

TEST_F(Menu, AMenuOnScreenStaysWhenALaterLoadOfItFails)
{
    app.start();
    const QList<SpoiledAnswer> faults =
        spoiledAnswers(app, catalogPath, {Spoil::ErrorStatus, Spoil::Dropped, Spoil::NotJson, Spoil::Refused});
    // Taken before the faults begin; after each of them the cache has to be the same byte for
    // byte.
    const QByteArray cached = cachedText();
    for (const auto& [fault, spoil] : faults) {
        SCOPED_TRACE(fault);
        spoil();
        // The stored menu shows while the server is slow to answer.
        app.backEnd.hold(catalogPath);
        reopenTab();
        EXPECT_TRUE(app.sees("Маргарита"));
        app.backEnd.release(catalogPath);
        app.settle();
        // Whether a fault brings a message is left open here. One that came is closed, so that it
        // does not cover the menu.
        if (!app.message().isEmpty())
            app.tap("ОК");
        EXPECT_TRUE(app.sees("Маргарита"));
        EXPECT_FALSE(app.shows("MenuFailed"));
        EXPECT_EQ(cachedText(), cached);
        app.backEnd.restore(catalogPath);
    }
}

TEST_F(Menu, AFailureWhileTheStoredMenuIsReadWaitsForItAndShowsOnlyWhereItCannotBeRead)
{
    app.start();
    const QByteArray stored = cachedText();
    // The changed name tells the stored menu from the server's on screen. The other two cases use
    // `chopped(1)`, which drops the last byte and leaves JSON that cannot be read.
    const QByteArray older = QByteArray(stored).replace("Маргарита", "Вчерашняя маргарита");
    // The menu's own request fails, or the customer's record that says which menu to ask for.
    const std::tuple<const char*, QByteArray, QString> cases[] = {
        {"readable", older, catalogPath},
        {"unreadable", stored.chopped(1), catalogPath},
        {"no record", stored.chopped(1), "GetAccountInfo.php"}};
    for (const auto& [what, text, path] : cases) {
        SCOPED_TRACE(what);
        const bool isReadable = text == older;
        service<Files>().write("mv/catalog", text);
        app.backEnd.fail(path);
        const auto failures = [&] { return Stage::log().filter(path + " failed").size(); };
        // Earlier rounds have left lines in the log, so a new failure shows as a count above this
        // one and not above 0.
        const qsizetype before = failures();
        {
            // The stored menu is read only once the server's failure has come.
            HeldWorkers workers;
            hub().reload();
            // Ends the scope only once the failure is logged. If the worker were let go sooner,
            // the stored menu might be read first and the case would not arise.
            ASSERT_TRUE(waitUntil([&] { return failures() > before; }, std::chrono::seconds(30)));
            EXPECT_EQ(hub().state, MainMenuScript::Loading) << "the stored menu may yet show";
        }
        app.settle();
        if (!app.message().isEmpty())
            app.tap("ОК");
        EXPECT_EQ(app.shows("Вчерашняя маргарита"), isReadable);
        EXPECT_EQ(app.shows("MenuFailed"), !isReadable) << "nor does the spinner turn for ever";
        app.backEnd.restore(path);
    }
}

TEST_F(Menu, TheServersMenuFollowsTheStoredOneThatWasStillBeingReadWhenItCame)
{
    app.start();
    service<Files>().write("mv/catalog", cachedText().replace("Маргарита", "Вчерашняя маргарита"));
    const QSignalSpy loads(&hub(), &MainMenuScript::OnLoadMenuFromJson);
    // Looks through the recorded loads for one without the altered name, since the signal alone
    // does not say whether a text came from the server or from the store.
    const auto serversHasCome = [&] {
        return std::ranges::any_of(
            loads, [](const QList<QVariant>& load) { return !load[0].toByteArray().contains("Вчерашняя маргарита"); });
    };
    {
        HeldWorkers workers;
        hub().ClearData();
        hub().reload();
        // The worker stays blocked until the server's text is in, so the stored menu is still
        // unread at that moment, which is the order this test is about.
        ASSERT_TRUE(waitUntil(serversHasCome, std::chrono::seconds(30)));
    }
    app.settle();
    EXPECT_TRUE(app.shows("Маргарита"));
    EXPECT_FALSE(app.shows("Вчерашняя маргарита"));
}

TEST_F(Menu, OfTwoMenusAskedForOneAfterTheOtherOnlyTheLastIsShownThoughTheFirstIsStillBeingRead)
{
    app.start();
    const QSignalSpy applied(&hub(), &MainMenuScript::catalogueApplied);
    const QSignalSpy loads(&hub(), &MainMenuScript::OnLoadMenuFromJson);
    // Makes a condition for `waitUntil`. The returned lambda outlives this call, so it copies
    // `dish`; `loads` belongs to the test and may be captured by reference.
    const auto hasCome = [&](const QString& dish) {
        return [&loads, dish] {
            return std::ranges::any_of(
                loads, [&](const QList<QVariant>& load) { return load[0].toByteArray().contains(dish.toUtf8()); });
        };
    };
    // Another organisation's menu, then a later answer for the same one.
    for (const auto& [first, second] : {std::pair{2, 3}, {4, 4}}) {
        SCOPED_TRACE(second);
        const qsizetype appliedBefore = applied.size();
        {
            // Both menus arrive while the thread is blocked. In the first round they are "Первое
            // 2" and "Второе 3" for organisations 2 and 3; in the second both are for 4, so the
            // organisation's number cannot tell the outdated menu from the current one.
            HeldWorkers workers;
            for (const auto& [organisation, dish] :
                 {std::pair{first, QString("Первое %1").arg(first)}, {second, QString("Второе %1").arg(second)}}) {
                renameFirstDish(dish);
                DeliveryChoice::setOrganisationId(organisation);
                hub().OpenCatalog();
                // The first text must have come before the second is asked for, so that it is its
                // reading, and not its answer, that is overtaken.
                ASSERT_TRUE(waitUntil(hasCome(dish), std::chrono::seconds(30)));
            }
        }
        app.settle();
        EXPECT_TRUE(app.shows(QString("Второе %1").arg(second)));
        EXPECT_EQ(applied.size(), appliedBefore + 1) << "the first never showed";
        EXPECT_TRUE(cachedText().contains(QString("Второе %1").arg(second).toUtf8())) << "and is not what is kept";
        EXPECT_EQ(app.preferences().integer("lastOrg"), second);
    }
}

TEST_F(Menu, OversizedMenuThatAnEarlierVersionCachedIsNeitherReadNorKept)
{
    app.start();
    // JSON may end in spaces, so the text stays readable and its size, now above `largestAnswer`,
    // is the one thing against it.
    service<Files>().write("mv/catalog", cachedText() + QByteArray(largestAnswer, ' '));
    // With the server failing, dishes on screen could come only from the cache.
    app.backEnd.fail(catalogPath);
    app.restart();
    app.tap("ОК");
    EXPECT_FALSE(app.shows("Маргарита"));
    // Looks at the disk itself: the file has to be gone and not merely passed over when it is
    // read.
    EXPECT_FALSE(QFile::exists(app.dataFolder() + "/mv/catalog"));
}

TEST_F(Menu, AnAnswerToAnEarlierRequestIsNeitherShownNorCached)
{
    app.start();
    app.backEnd.hold(catalogPath);
    for (const int organisation : {2, 3}) {
        renameFirstDish(QString("Блюдо %1").arg(organisation));
        DeliveryChoice::setOrganisationId(organisation);
        hub().OpenCatalog();
        app.settle();
    }
    EXPECT_FALSE(app.shows("Маргарита")) << "the cache holds another organisation's menu";
    // The choice moves on to 4 without a request for its menu. `lastOrg` must therefore come from
    // the request that was answered, 3, and not from the choice at the moment the answer arrives.
    DeliveryChoice::setOrganisationId(4);
    // Lets the answer to the second request go first and the other after it, so the outdated menu
    // is the last to arrive.
    app.backEnd.releaseOne(catalogPath, 1);
    app.settle();
    app.backEnd.release(catalogPath);
    app.settle();
    EXPECT_TRUE(app.sees("Блюдо 3"));
    EXPECT_TRUE(cachedText().contains("Блюдо 3"));
    EXPECT_EQ(app.preferences().integer("lastOrg"), 3);
}

TEST_F(Menu, OnlyANewReadableAnswerReplacesTheMenuAndTheCache)
{
    app.start();
    const QByteArray cached = cachedText();
    // Attached after the first load, so it counts later ones alone. It has to stay at 0 through
    // three openings of the tab: with the same answer, with one that is not JSON, and with one
    // that asks for a reload.
    const QSignalSpy applied(&hub(), &MainMenuScript::catalogueApplied);
    reopenTab();
    app.backEnd.replace(catalogPath, "<html>");
    reopenTab();
    EXPECT_TRUE(app.sees("Маргарита"));

    // The first answer asks for a reload and the next does not, so one opening makes two requests.
    // The flag sits behind a shared pointer because the lambda is not `mutable` and copies of it
    // must share the same flag.
    app.backEnd.edit(catalogPath, [isFirst = std::make_shared<bool>(true)](QJsonObject& answer) {
        answer["isReload"] = std::exchange(*isFirst, false);
    });
    app.backEnd.forgetRequests();
    reopenTab();
    EXPECT_THAT(app.backEnd.requests(catalogPath), SizeIs(2));
    EXPECT_EQ(applied.size(), 0);
    EXPECT_EQ(cachedText(), cached);

    // Readable JSON without dishes counts as a new menu, unlike "<html>": it empties the list and
    // replaces the cached text.
    app.backEnd.replace(catalogPath, R"({"messagePopUp": "Мы закрыты"})");
    reopenTab();
    EXPECT_EQ(app.message(), "Мы закрыты");
    EXPECT_TRUE(app.shows("Меню пока пусто"));
    EXPECT_NE(cachedText(), cached);
}

TEST_F(Menu, FollowsTheLanguageAndForgetsThePreviousCustomer)
{
    app.start();
    localisation().setLanguage("English");
    app.settle();
    EXPECT_TRUE(app.sees("Margherita"));
    EXPECT_TRUE(app.textOf("DeliveryType").startsWith("Delivery"));

    EXPECT_TRUE(app.shows("FavouriteMark"));
    // Held so that no new catalogue can explain the change: the mark has to go with the previous
    // customer's token, before the server answers.
    app.backEnd.hold(catalogPath);
    AuthScript::instance()->SaveToken(demo::guestToken);
    reopenTab();
    EXPECT_FALSE(app.shows("FavouriteMark"));
}

TEST_F(Menu, TheUserRecordsChoiceReplacesTheStoredOneAndNamesTheMenu)
{
    // Differs from the user record below in kind, address, organisation, name and city, so a field
    // kept from the stored choice would show.
    DeliveryChoice::set(DeliveryChoice::PickUp, 0, 4, "Бистро Экспресс");
    DeliveryChoice::setCityName("Казань");
    app.backEnd.edit("GetAccountInfo.php", [](QJsonObject& user) {
        user["lastAddressType"] = 1;
        user["lastAddressID"] = 2;
        user["lastAddressOrgID"] = 3;
        user["lastAddressName"] = "Лесная улица, 34";
        user["lastCityName"] = "Москва";
    });
    app.start();
    EXPECT_EQ(DeliveryChoice::type(), DeliveryChoice::Delivery);
    EXPECT_EQ(DeliveryChoice::addressId(), 2);
    EXPECT_EQ(DeliveryChoice::organisationId(), 3);
    EXPECT_EQ(app.textOf("DeliveryAddress"), "Лесная улица, 34");
    EXPECT_TRUE(app.textOf("DeliveryType").contains("Москва"));
    // The very first request already names organisation 3: the menu waited for the user record and
    // was not asked for with the stored 4.
    EXPECT_EQ(app.backEnd.requests(catalogPath).value(0).field("OrganisationID"), "3");
}

TEST_F(Menu, AChosenPlaceIsSavedBeforeItsMenuIsAskedFor)
{
    app.start();
    app.backEnd.forgetRequests();
    app.backEnd.hold("SaveLastAddress.php");
    // A city other than the place's own, so that the check for "Москва" below can fail.
    DeliveryChoice::setCityName("Казань");
    app.tap("DeliveryHeader");
    EXPECT_TRUE(app.sees("Лесная улица, 34")) << "the sheet opens on the kind that was chosen";
    app.tap("PickUpTab");
    app.tap("Бистро у театра");
    app.tap("OrderHere");
    EXPECT_EQ(app.textOf("DeliveryAddress"), "Бистро у театра");
    EXPECT_EQ(hub().state, MainMenuScript::Loading) << "the last place's dishes are not offered meanwhile";
    EXPECT_EQ(DeliveryChoice::cityName(), "Москва") << "a pick-up takes the place's city";
    ASSERT_THAT(app.backEnd.requests("SaveLastAddress.php"), SizeIs(1));
    EXPECT_THAT(app.backEnd.requests("SaveLastAddress.php")[0].fields,
                ElementsAre(Pair("LastAddressType", "2"), Pair("LastAddressID", "0"), Pair("LastAddressOrgID", "2"),
                            Pair("LastAddressName", "Бистро у театра")));
    // The held save keeps the catalogue waiting. Once it is released, the first request names the
    // new place.
    EXPECT_THAT(app.backEnd.requests(catalogPath), IsEmpty());

    app.backEnd.release("SaveLastAddress.php");
    app.settle();
    EXPECT_EQ(app.backEnd.requests(catalogPath).value(0).field("OrganisationID"), "2");
    EXPECT_EQ(app.preferences().integer("lastOrg"), 2);
    EXPECT_TRUE(app.sees("Маргарита"));
    app.tap("DeliveryHeader");
    EXPECT_FALSE(app.sees("Лесная улица, 34"));
}

TEST_F(Menu, AChosenAddressOrPlaceBecomesTheChoiceAndItsOrganisationsMenu)
{
    app.backEnd.replace("GetUserAddresses.php", R"({"data": [
        {"id": 5, "organisationID": 3, "street": "Лесная улица", "houseNumber": "34"},
        {"id": 7, "organisationID": 4, "street": "Почтовая улица", "houseNumber": "1"}]})");
    app.start();
    // `id` is an address for a delivery and an organisation for a pick-up. Address 7 gives address
    // 7 and organisation 4, while place 3 gives address 0 and organisation 3. Address 99 is not in
    // the list, so the first entry, 5 with organisation 3, is expected.
    const struct {
        int id;
        bool isDelivery;
        int addressId;
        int organisation;
        QString name;
    } cases[] = {{7, true, 7, 4, "Почтовая улица, 1"},
                 {99, true, 5, 3, "Лесная улица, 34"}, // gone from the list meanwhile: the first stands in
                 {3, false, 0, 3, "Бистро в парке"}};
    for (const auto& [id, isDelivery, addressId, organisation, name] : cases) {
        SCOPED_TRACE(id);
        app.backEnd.forgetRequests();
        findInScene<DeliveryHub>()->SaveAddress(id, isDelivery);
        app.settle();
        EXPECT_EQ(DeliveryChoice::type(), isDelivery ? DeliveryChoice::Delivery : DeliveryChoice::PickUp);
        EXPECT_EQ(DeliveryChoice::addressId(), addressId);
        EXPECT_EQ(DeliveryChoice::organisationId(), organisation);
        EXPECT_EQ(app.textOf("DeliveryAddress"), name);
        EXPECT_EQ(app.backEnd.requests(catalogPath).value(0).field("OrganisationID"), QString::number(organisation));
    }
}

TEST_F(Menu, AChoiceThatTheServerDidNotTakeSaysSoAndGivesWayToTheOneItHolds)
{
    constexpr auto saving = "SaveLastAddress.php";
    const QString retry = "Пожалуйста, попробуйте еще раз";
    // An answer that may have been lost after the server acted is checked against the account, which tells.
    const std::tuple<int, std::function<void()>, QString> spoilings[] = {
        {1, [&] { app.backEnd.fail(saving); }, retry},
        {3, [&] { app.backEnd.replace(saving, R"({"success": false})"); }, retry},
        {4, [&] { app.backEnd.replace(saving, R"({"success": true, "error": true})"); }, retry},
        {1, [&] { app.backEnd.replace(saving, R"({"success": true, "error": "Адрес не сохранён"})"); },
         "Адрес не сохранён"},
        {2, [&] { app.backEnd.replace(saving, "<html>"); }, retry},
        // Taken, so the next refusal gives way to this one.
        {2, [&] { app.backEnd.restore(saving); }, ""},
        {3, [&] { app.backEnd.fail(saving, 403); }, localised("Errors/Status")},
        {4, [&] { app.backEnd.drop(saving); }, ""},
        // The account said the lost one was taken, so this refusal gives way to it.
        {1, [&] { app.backEnd.replace(saving, R"({"success": false})"); }, retry},
    };
    app.start();
    // What the server should hold by now. It moves on only in the cases with an empty message, so
    // the order of the cases counts: the 403 for place 3 falls back to 2, which was taken just
    // before, and the last refusal, for place 1, falls back to 4.
    DeliveryChoice::Whole held = DeliveryChoice::whole();
    for (const auto& [place, spoil, message] : spoilings) {
        SCOPED_TRACE(place);
        spoil();
        app.backEnd.forgetRequests();
        findInScene<DeliveryHub>()->SaveAddress(place, false);
        app.settle();
        EXPECT_EQ(app.message(), message);
        if (!message.isEmpty())
            app.tap("ОК");
        else
            held = {DeliveryChoice::PickUp, 0, place, app.textOf("DeliveryAddress"), held.cityName};
        EXPECT_EQ(DeliveryChoice::organisationId(), held.organisationId);
        EXPECT_EQ(DeliveryChoice::type(), held.type);
        EXPECT_EQ(app.textOf("DeliveryAddress"), held.addressName);
        const QList<demo::Request> menus = app.backEnd.requests(catalogPath);
        // The last request decides, since one for the refused place may come before it. Without
        // any request, `value(-1)` gives a default one and the comparison fails.
        EXPECT_EQ(menus.value(menus.size() - 1).field("OrganisationID"), QString::number(held.organisationId));
        EXPECT_TRUE(app.sees("Маргарита"));
    }
}

TEST_F(Menu, AUserRecordFromBeforeANewChoiceDoesNotUndoIt)
{
    app.start();
    // The request for the record goes out with the reopened tab and is answered after the new
    // choice, so it is the older of the two though it arrives last.
    app.backEnd.hold("GetAccountInfo.php");
    reopenTab();
    findInScene<DeliveryHub>()->SaveAddress(2, true);
    app.settle();
    app.backEnd.release("GetAccountInfo.php");
    app.settle();
    EXPECT_EQ(app.textOf("DeliveryAddress"), "Лесная улица, 34");
}

TEST_F(Menu, ANewCustomerGetsTheNearestPlaceAndMayLeaveTheAddressPicker)
{
    forgetLastAddress(app);
    app.backEnd.replace("GetOrganisations.php", R"({"data": [
        {"id": 1, "address": "Далеко", "lattitude": 50, "longitude": 30},
        {"id": 2, "address": "Рядом", "lattitude": 55, "longitude": 37},
        {"id": 3, "address": "Там же", "lattitude": 55, "longitude": 37}]})");
    // Places 2 and 3 share one position, nearer to this than place 1 is. Distance cannot decide
    // between them, and the first in the list is expected.
    app.location.position = DevicePosition{55.75, 37.61};
    app.start();
    EXPECT_TRUE(app.showsScreen("AddressPickerScreen"));
    EXPECT_FALSE(app.showsScreen("MenuScreen"));
    EXPECT_EQ(app.backEnd.requests("SaveLastAddress.php").value(0).field("LastAddressOrgID"), "2");

    // The nearest place was already saved when the picker opened, so leaving it without choosing
    // still gives a menu.
    app.back();
    EXPECT_TRUE(app.sees("Маргарита"));
    EXPECT_EQ(app.textOf("DeliveryAddress"), "Рядом");
    EXPECT_TRUE(AuthScript::instance()->GetLowPanelObject()->isShown());
}

TEST_F(Menu, AChoiceMadeWhileThePositionIsStillSoughtIsNotUndoneByItsLaterReadings)
{
    forgetLastAddress(app);
    app.location.position = DevicePosition{55.75, 37.61};
    app.backEnd.hold("GetOrganisations.php");
    app.start();
    app.backEnd.release("GetOrganisations.php");
    // Stops as soon as the nearest place is set instead of settling, so that the customer's own
    // choice falls while the position is still being sought.
    ASSERT_TRUE(app.waitFor([] { return DeliveryChoice::type() == DeliveryChoice::PickUp; }));
    findInScene<DeliveryHub>()->SaveAddress(3, false);
    // Time for further readings to come in, which must not bring the nearest place back.
    app.wait(2);
    EXPECT_EQ(DeliveryChoice::addressName(), "Бистро в парке");
    EXPECT_EQ(DeliveryChoice::organisationId(), 3);
}

TEST_F(Menu, ANewCustomerIsToldWhenThereIsNoPlaceToChooseAndIsGivenNone)
{
    forgetLastAddress(app);
    app.backEnd.replace("GetOrganisations.php", R"({"data": []})");
    app.start();
    EXPECT_EQ(app.message(), "Организации не найдены");
    app.tap("ОК");
    app.back();
    // Leaving the picker with nothing to choose sets no kind of delivery, and no empty choice is
    // sent to the server.
    EXPECT_FALSE(DeliveryChoice::hasType());
    EXPECT_THAT(app.backEnd.requests("SaveLastAddress.php"), IsEmpty());
}

TEST(SlidingDishMenu, ComingBackFromAnotherTabAfterTheDishPanelShowsTheServersCounts)
{
    App app({.brand = "cafe", .token = demo::customerToken, .editBrand = withSetting("hasHomeScreen", false)});
    app.start();
    hub().OpenPlate(104);
    app.settle();
    app.tap("AddToCart");
    app.back();
    // Without these two the last check could pass for the wrong reason: because the panel still
    // covered the menu or because the dish had not been added.
    ASSERT_FALSE(app.showsScreen("DishSheet"));
    ASSERT_TRUE(app.shows("Minus"));

    // The menu stayed on screen under the panel; meanwhile the cart changes on its own tab.
    LowerPanelScript::instance()->PressCart();
    findInScene<DishCart>()->ClearCart();
    app.settle();
    LowerPanelScript::instance()->PressHome();
    app.settle();
    EXPECT_FALSE(app.shows("Minus"));
}

TEST(PickUpOnly, ForgetsAStoredDeliveryBeforeTheUserRecordComesAndKeepsAPickUp)
{
    for (const int stored : {DeliveryChoice::Delivery, DeliveryChoice::PickUp}) {
        App app({.brand = "shop", .token = demo::customerToken});
        app.preferences().set(DeliveryChoice::typeKey, stored);
        // Not released in this test, so the checks see what the app makes of the stored kind
        // alone.
        app.backEnd.hold("GetAccountInfo.php");
        app.start();
        EXPECT_EQ(DeliveryChoice::hasType(), stored == DeliveryChoice::PickUp) << stored;
        EXPECT_FALSE(app.textOf("DeliveryType").startsWith("Доставка")) << stored;
    }
}

TEST(FirstChoice, StartsWithTheSubBrandsAndIsSkippedWhereThereIsOnlyPickUp)
{
    {
        App app({.brand = "cafe", .token = demo::customerToken, .editBrand = withSetting("hasHomeScreen", false)});
        forgetLastAddress(app);
        app.start();
        app.screenshot("menu-first-brand");
        app.tap("BrandTile");
        EXPECT_TRUE(app.showsScreen("AddressPickerScreen"));
        EXPECT_FALSE(app.showsScreen("FirstBrandScreen"));
    }
    {
        // With a home screen, the customer chooses there.
        App app({.brand = "cafe", .token = demo::customerToken});
        forgetLastAddress(app);
        app.start();
        EXPECT_TRUE(app.showsScreen("HomeScreen"));
        EXPECT_FALSE(app.showsScreen("FirstBrandScreen"));
        EXPECT_FALSE(app.showsScreen("AddressPickerScreen"));
    }
    // A shop that only hands orders over needs a pick-up, whatever the record says instead.
    for (const int recorded : {DeliveryChoice::None, DeliveryChoice::Delivery}) {
        App app({.brand = "shop", .token = demo::customerToken});
        app.backEnd.edit("GetAccountInfo.php", [recorded](QJsonObject& user) { user["lastAddressType"] = recorded; });
        app.start();
        app.wait(2);
        EXPECT_TRUE(app.sees("Маргарита")) << recorded;
        // The app settles on a pick-up by itself, without a tap, and saves it as type 2 in both
        // cases.
        EXPECT_EQ(app.backEnd.requests("SaveLastAddress.php").value(0).field("LastAddressType"), "2") << recorded;
        EXPECT_FALSE(app.textOf("DeliveryAddress").isEmpty()) << recorded;
    }
}

TEST(MenuLook, TheCategorySheetFadesOutTheRowCutUnderItsTitle)
{
    for (const QString brand : {"bistro", "cafe"}) {
        SCOPED_TRACE(brand.toStdString());
        App app({.brand = brand, .token = demo::customerToken, .editBrand = withSetting("hasHomeScreen", false)});
        app.start();
        app.tap("AllCategories");
        const Node& rows = *app.find("CategoryRows");
        ScrollMotion& scroll = *rows.findChild<ScrollMotion*>();
        const QRect area = rows.mapRectToScene(QRectF({}, rows.size())).toRect();
        // A row's height in steps, so that a row is cut at every depth.
        for (double offset = 0; offset < 52; offset += 4) {
            // Thirteen positions from 40 to 88, four apart. Starting at 40 keeps the list scrolled
            // in each of them, so there is something above the visible edge.
            scroll.SetPosition(0, 40 + offset);
            app.frames(2);
            const QImage shot = app.grab();
            // The background to compare with, read two pixels inside the area's corner.
            const QColor sheet = shot.pixelColor(area.left() + 2, area.top() + 2);
            // 1 is the contrast of a colour with itself. The loops keep the strongest contrast in
            // the top three lines of pixels; text cut off there without fading would stand out
            // from the sheet.
            double edge = 1;
            for (int y = area.top(); y < area.top() + 3; ++y)
                for (int x = area.left(); x < area.right(); ++x)
                    edge = std::max(edge, contrast(shot.pixelColor(x, y), sheet));
            EXPECT_LT(edge, 2) << "a row sliced at " << offset;
        }
        app.screenshot("category-sheet-scrolled-" + brand);
    }
}

TEST(MenuStart, HoldsTheMenuAloneAndThenMakesOnlyTheScreensOpenedNext)
{
    struct Start {
        const char* brand;
        std::optional<QString> token;
        QStringList made;
    };
    // Next to the menu: its dish window, the cart with its gift sheet and the order form, and in the cafe its home
    // screen and the pages of its advanced stories, which take the menu's stories.
    const QStringList orderFlow{"CartScreen", "GiftSheet", "OrderFormSheet"};
    const QStringList bistro = QStringList{"DishScreen"} + orderFlow;
    const Start starts[] = {
        {"bistro", {}, bistro},
        {"bistro", demo::customerToken, bistro},
        {"shop", demo::customerToken, bistro},
        {"cafe", demo::customerToken,
         QStringList{"DishSheet", "FavouritesScreen", "HomeScreen", "StoryMenuScreen"} + orderFlow},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(std::string(start.brand) + (start.token ? " customer" : " guest"));
        App app({.brand = start.brand, .token = start.token});
        app.start();
        // Screens are also made after the start has settled, so the list is taken two seconds
        // later, when superfluous ones would have shown up as well.
        app.wait(2);
        QStringList made;
        for (OnDemand* holder : scene().screensOnDemand())
            if (holder->ifMade())
                made.append(holder->screenName());
        // Both lists are sorted because the order in which the screens are made is not part of the
        // check.
        made.sort();
        QStringList expected = start.made;
        expected.sort();
        EXPECT_EQ(made, expected);
    }
}

namespace {
QStringList screensMade()
{
    QStringList made;
    for (OnDemand* holder : scene().screensOnDemand())
        if (holder->ifMade())
            made.append(holder->screenName());
    made.sort();
    return made;
}
} // namespace

TEST(MenuStart, AScreenOpenedMakesItselfAndNotTheSheetsItMayOpen)
{
    struct Opening {
        const char* what;
        std::function<void(App&)> open;
        QStringList made;
    };
    // Carries out the openings one after the other in the same app, so an entry may build on the
    // one before it: the sheets for times and places are opened from the booking screen.
    const auto walk = [](App& app, std::initializer_list<Opening> openings) {
        app.start();
        app.wait(2);
        for (const Opening& opening : openings) {
            SCOPED_TRACE(opening.what);
            const QStringList before = screensMade();
            opening.open(app);
            app.settle();
            QStringList made = screensMade();
            // Takes away what existed before, so that only this opening's additions are compared.
            // For the booking that is `ReservationScreen` alone; its sheets may appear only at
            // their own steps.
            for (const QString& screen : before)
                made.removeOne(screen);
            EXPECT_EQ(made, opening.made);
        }
    };
    {
        // The scope ends the guest's app before the customer's is made: `scene()` and the
        // `instance()` calls take no app, so they could not tell two of them apart.
        App guest;
        walk(guest, {
                        {"profile", [](App& app) { app.tap("ProfileTab"); }, {"ProfileScreen"}},
                        {"sign-in", [](App& app) { app.tap("Войти"); }, {"PhoneScreen"}},
                    });
    }
    App customer({.token = demo::customerToken});
    walk(customer, {
                       {"booking", [](App&) { ReservationWindow::instance()->Open(); }, {"ReservationScreen"}},
                       {"its times",
                        [](App& app) {
                            app.tap("ReservationTime");
                            app.tap("ChooseSlot");
                        },
                        {"ReservationTimeSheet"}},
                       {"its places", [](App& app) { app.tap("ReservationPlace"); }, {"ReservationPlaceSheet"}},
                   });
}
