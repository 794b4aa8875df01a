/*
 * Drives the running app's shell from outside: back presses, messages, the language chooser, the
 * tab bar and the item pool. The fixture starts one app for each of its tests, which then act
 * through taps, back presses or the shell's static entry points and read the outcome from the
 * screen, the back stack or the requests the demo server received. The tab bar tests build their
 * own App, because a brand has to be set before the start, and the pool test needs no app.
 */
#include "foundation/shell/back_stack.h"
#include "foundation/shell/backdrop.h"
#include "foundation/shell/language_chooser.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/shell/pool.h"
#include "foundation/shell/tab_bar.h"
#include "support/app.h"

#include <QQuickWindow>
#include <QSignalSpy>

namespace {

struct Shell : testing::Test {
    Shell() { app.start(); }

    /// A bare window that closes the way the app's do.
    Node* openWindow()
    {
        Node* window = app.load("Node {}");
        // The callback does both halves of a close: it hides the node and takes its entry off the
        // stack. The tests below rely on that when they expect the stack to be empty at the end.
        PressBackManager::OpenWindow(window, [window] {
            window->hide();
            PressBackManager::CloseLastWindow(window);
        });
        return window;
    }

    LanguageChooseScript& chooserIn(const QString& name) { return *app.node(name)->component<LanguageChooseScript>(); }

    App app;
};

} // namespace

TEST_F(Shell, BackAsksBeforeQuittingAndForgetsThatItAsked)
{
    // The spy is there before the first press, so a quit that came too early would be counted too.
    const QSignalSpy quits(&scene(), &Scene::quitRequested);
    app.back();
    EXPECT_TRUE(app.shows("чтобы выйти"));
    // Three seconds let the first press lapse. The second press therefore only asks again, and the
    // third, which follows at once, quits.
    app.wait(3);
    app.back();
    EXPECT_EQ(quits.size(), 0);
    app.back();
    EXPECT_EQ(quits.size(), 1);
}

TEST_F(Shell, BackClosesTheTopWindowThatIsShown)
{
    Node* lowest = openWindow();
    Node* closedByItself = openWindow();
    Node* middle = openWindow();
    // This entry stays on the stack although its window is hidden, while the next line drops an
    // entry from the middle although its window is still shown. The first back press has to pass
    // over the hidden one and reach `middle`, the second `lowest`.
    openWindow()->hide();
    PressBackManager::CloseLastWindow(closedByItself);

    app.back();
    EXPECT_FALSE(middle->isActive());
    EXPECT_TRUE(lowest->isActive());
    app.back();
    EXPECT_FALSE(lowest->isActive());
    EXPECT_EQ(PressBackManager::entryCount(), 0);
}

TEST_F(Shell, PlainMessageIsLocalisedAndOnlyItsButtonOrBackClosesIt)
{
    localisation().setLanguage("English");
    // The title goes in as Russian and comes out as "Error 5", so the number has to survive the
    // translation.
    ShowMessage::instance()->Show("No connection", "Ошибка 5");
    app.settle();
    EXPECT_EQ(app.textOf("PopUpTitle"), "Error 5");
    // A tap near the corner, away from the button, has to leave the message up.
    app.tapAt({20, 20});
    EXPECT_EQ(app.message(), "No connection");
    app.tap("OK");
    EXPECT_FALSE(app.showsScreen("Backdrop"));
}

TEST_F(Shell, SecondMessageReplacesTheFirstAndACallbackMayShowTheNext)
{
    showError("first");
    // The button's callback shows a third message while the second is on its way out. That third
    // one has to stay up and still answer to back.
    ShowMessage::instance()->Show(
        "Очистить корзину?", "Другой ресторан", "Очистить", "Отмена", [] { showError("third"); }, {}, true);
    app.settle();
    app.screenshot("message");
    // Two messages were shown, but the second took the first one's place, so a single back press
    // is enough.
    EXPECT_EQ(PressBackManager::entryCount(), 1);
    app.tap("Очистить");
    EXPECT_EQ(app.message(), "third");
    app.back();
    EXPECT_FALSE(app.showsScreen("Backdrop"));
    EXPECT_EQ(PressBackManager::entryCount(), 0);
}

TEST_F(Shell, MessageOverAPopUpReturnsToItWhateverHappensBeneath)
{
    // The parent is noted before the pop-up opens, since the last check wants it back in the same
    // place after all the moves.
    const QQuickItem* home = app.node("LanguagePopUp")->parentItem();
    chooserIn("LanguagePopUp").OpenAsPopup(false);
    showError("failed");
    // Going home and opening a window happen beneath the message. Neither may disturb the way
    // back: the first press returns to the pop-up, the second closes it, and the window opened
    // last is still shown.
    LowerPanelScript::instance()->PressHome();
    Node* window = openWindow();
    app.settle();
    EXPECT_FALSE(app.showsScreen("LanguagePopUp"));

    app.back();
    EXPECT_TRUE(app.sees("Қазақша"));
    app.back();
    EXPECT_TRUE(window->isActive());
    EXPECT_EQ(app.node("LanguagePopUp")->parentItem(), home);
}

TEST_F(Shell, BackdropBlursWhatLiesBehind)
{
    // The left half is black and the right half white, with the edge at x = 100. Unblurred, 60 and
    // 94 would be equally dark and 106 and 140 equally light, so a strict rise over all four
    // samples proves the blur.
    Node* edge = app.load(
        "Node { Rectangle { width: 100; height: 60; color: 'black' } Rectangle { x: 100; width: 100; height: 60 } }");
    edge->moveUnder(app.node("TabBar")->parentItem());
    showError("blurred");
    app.wait(2);
    const QImage shot = app.grab();
    const auto grey = [&](int x) { return qGray(shot.pixel(x, 25)); };
    EXPECT_LT(grey(60), grey(94));
    EXPECT_LT(grey(94), grey(106));
    EXPECT_LT(grey(106), grey(140));
}

TEST_F(Shell, LanguageChangesOnConfirmAndIsRemembered)
{
    // The menu is fetched with the language in a header, so this list is the history of languages
    // it was asked for in.
    const auto menuLanguages = [&] {
        QStringList languages;
        for (const demo::Request& request : app.backEnd.requests("GetCatalog.php"))
            languages.append(request.header("lang"));
        return languages;
    };
    // Requests from the start are dropped, so what is listed later comes from the choices made
    // here.
    app.backEnd.forgetRequests();
    chooserIn("LanguagePopUp").OpenAsPopup(false);
    app.settle();
    app.tap("English");
    app.screenshot("language");
    // Back gives the choice up: the tab still reads as before, although English was tapped.
    app.back();
    EXPECT_TRUE(app.shows("Корзина"));

    chooserIn("LanguagePopUp").OpenAsPopup(false);
    app.settle();
    app.tap("Подтвердить");
    EXPECT_THAT(menuLanguages(), testing::IsEmpty()) << "the same language again changes nothing";

    chooserIn("LanguagePopUp").OpenAsPopup(false);
    app.settle();
    app.tap("Қазақша");
    app.tap("Подтвердить");
    EXPECT_TRUE(app.shows("Себет"));
    EXPECT_THAT(menuLanguages(), testing::ElementsAre("kz"));
    // The restart adds one fetch, already in the remembered language. A fetch in another language
    // first, or a second one after it, would break the list.
    app.restart();
    EXPECT_TRUE(app.shows("Себет"));
    EXPECT_THAT(menuLanguages(), testing::ElementsAre("kz", "kz")) << "the remembered language is not a change";
}

TEST_F(Shell, LanguageWindowAppliesAtOnceAndLeadsOn)
{
    LanguageChooseScript& chooser = chooserIn("LanguageScreen");
    chooser.nextObject = app.load("Node { active: false }");
    chooser.node()->show();
    chooser.OpenAsWindow(true);
    app.settle();
    app.tap("English");
    // The button already reads "Next" in English, although nothing was confirmed yet.
    app.tap("Next");
    EXPECT_TRUE(chooser.nextObject->isActive());
    EXPECT_FALSE(app.showsScreen("LanguageScreen"));
}

TEST_F(Shell, BadgeCountsUpToNinetyNine)
{
    for (const auto& [count, text] : {std::pair{1, "1"}, {99, "99"}, {100, "+99"}, {0, ""}}) {
        LowerPanelScript::instance()->SetCartEmptyState(count);
        EXPECT_EQ(app.textOf("CartBadge"), text);
    }
}

TEST(TabBars, EveryStyleSwitchesTabsAndColoursTheSelectedOne)
{
    for (int style = 0; style < 5; ++style) {
        App app({.editBrand = [style](BrandFolder& brand) {
            withSetting("tabBarStyle", style)(brand);
            withSetting("hasCartBadge", false)(brand);
        }});
        app.start();
        const auto colourOf = [&](const char* tab) { return app.find(tab)->component<TabColours>()->image->color(); };
        // Home is selected at the start, so its colour is the reference that the cart tab has to
        // take over.
        const QColor selected = colourOf("HomeTab");
        app.tap("CartTab");
        EXPECT_EQ(colourOf("CartTab"), selected);
        EXPECT_NE(colourOf("HomeTab"), selected);

        LowerPanelScript::instance()->SetCartEmptyState(3);
        EXPECT_TRUE(app.shows("CartDot"));
        EXPECT_FALSE(app.shows("CartBadge"));
        app.screenshot(QString("tab-bar-%1").arg(style));
    }
}

TEST(TabBars, PlacesTabIsATopLevelScreenThatBackDoesNotClose)
{
    App app({.brand = "shop"});
    app.start();
    app.tap("PlacesTab");
    EXPECT_TRUE(app.showsScreen("RestaurantsScreen"));
    app.back();
    EXPECT_TRUE(app.showsScreen("RestaurantsScreen"));
    EXPECT_TRUE(app.shows("чтобы выйти"));
}

TEST(Pools, ReturnedItemsAreResetAndTakenFirst)
{
    int made = 0;
    Pool<int> pool([&] { return ++made; }, [](int& item) { item = -item; }, 1);
    pool.Return(7);
    // The returned 7 was turned into -7 and comes out first; the maker's counter supplies 1 and 2.
    // Braces evaluate their elements from left to right, so the order of the takes is fixed.
    EXPECT_THAT((std::array{pool.Take(), pool.Take(), pool.Take()}), testing::ElementsAre(-7, 1, 2));
}
