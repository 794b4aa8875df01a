/*
 * Walks through the info and profile tabs, the pages and forms they open, signing out and deleting
 * the account, and then the pop-ups and links that lead out of the app. The back end belongs to
 * the test: a path can be held, dropped, replaced or edited, and restore brings back its usual
 * answer. Such a change has to be made before the step that sends the request. The tests then tap
 * texts or node names and check the screen, the requests received, or what reached the opener and
 * the share sheet. Tests that need another brand, system or time limit build their own App instead
 * of using the fixture.
 */
#include "account/stories/stories_strip.h"
#include "account/tabs/loyalty_card.h"
#include "account/tabs/referral_window.h"
#include "account/web/content_windows.h"
#include "engine/text/rich_text.h"
#include "engine/widgets/input_field.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/message_pop_up.h"
#include "journeys/sign_in_steps.h"
#include "journeys/steps.h"
#include "platform/web/web_view.h"
#include "support/renderers.h"
#include "support/waiting.h"
#include <QJsonDocument>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

// One answer carries the contacts, the privacy policy and the delivery article, so spoiling this
// path takes all three away at once.
constexpr auto contactsPath = "GetUserInfoAndContacts.php";

struct Account : testing::Test {
    // Starts the app as well, so it is called once in a test, and after any change to the answers
    // that are asked for at the start.
    void open(const QString& tab)
    {
        app.start();
        app.tap(tab);
    }

    // The token makes the app start signed in; a test for a guest can't use this fixture.
    App app{{.token = demo::customerToken}};
};

} // namespace

TEST_F(Account, ChangingTheLanguageChangesTextsAndRequests)
{
    open("InfoTab");
    app.screenshot("info");
    app.tap("Язык");
    app.tap("English");
    app.tap("Подтвердить");
    EXPECT_TRUE(app.shows("Restaurants"));
    // The last request is the one that counts: the contacts have to be asked for again in the new
    // language, since their texts come from the server.
    EXPECT_EQ(app.backEnd.requests(contactsPath).last().header("lang"), "en");
}

TEST_F(Account, EveryEntryOpensItsScreenAndBackReturns)
{
    // The first word serves twice: "Info" gives the tab to tap, InfoTab, and the screen to return
    // to, InfoScreen. Several entries stand under both tabs and have to lead to the same screen
    // from either.
    const std::tuple<const char*, const char*, const char*> entries[] = {
        {"Info", "Restaurants", "RestaurantsScreen"},
        {"Info", "Забронировать стол", "ReservationScreen"},
        {"Info", "Избранное", "FavouritesScreen"},
        {"Info", "Уведомления", "NotificationsScreen"},
        {"Info", "Поддержка", "SupportScreen"},
        {"Info", "Программа лояльности", "LoyaltyLevels"},
        {"Info", "Доставка и оплата", "ArticleScreen"},
        {"Info", "Политика конфиденциальности", "WebPageScreen"},
        {"Info", "Язык", "LanguagePopUp"},
        {"Profile", "ProfileBonuses", "LoyaltyCardScreen"},
        {"Profile", "Мои заказы", "OrdersScreen"},
        {"Profile", "Мои адреса", "AddressesScreen"},
        {"Profile", "Мои карты", "CardsScreen"},
        {"Profile", "Избранное", "FavouritesScreen"},
        {"Profile", "Пригласить друга", "ReferralScreen"},
        {"Profile", "Доставка и оплата", "ArticleScreen"},
        {"Profile", "Политика конфиденциальности", "WebPageScreen"},
        {"Profile", "Удалить аккаунт", "MessagePopUp"}};
    app.start();
    EXPECT_EQ(app.textOf("MenuBalance"), "750");
    // One app goes through all the entries, so a screen that back left open would get in the way
    // of the next. Deleting the account opens only its question, which back dismisses without an
    // answer.
    for (const auto& [tab, entry, screen] : entries) {
        SCOPED_TRACE(entry);
        app.tap(tab + QString("Tab"));
        app.tap(entry);
        app.screenshot(QString("entry-") + screen);
        EXPECT_TRUE(app.showsScreen(screen));
        app.back();
        EXPECT_FALSE(app.showsScreen(screen));
        EXPECT_TRUE(app.showsScreen(tab + QString("Screen")));
    }
}

TEST_F(Account, TheProfileShowsTheBalanceInTheBrandsColourBeforeTheInfoTabIsOpened)
{
    open("ProfileTab");
    std::vector<std::string> shown;
    // A label's text keeps its markup, so the colour can be read from the string itself. A balance
    // in plain text, or in a colour set elsewhere, would not match.
    for (const Label* label : app.find("ProfileBonuses")->findChildren<Label*>())
        shown.push_back(label->text().toStdString());
    EXPECT_THAT(shown, testing::Contains(HasSubstr("<color=#D5371FFF>750</color>")));
}

TEST_F(Account, ABalanceThatTheServerHasNotNamedShowsNoNumber)
{
    // The field is taken out rather than set to 0, because a balance of 0 is a number the server
    // did name.
    app.backEnd.edit("CreateRivezodirData.php", [](QJsonObject& card) { card.remove("bonuses"); });
    const auto labels = [this](const QString& holder) {
        QStringList shown;
        for (const Label* label : app.find(holder)->findChildren<Label*>())
            shown.append(label->text());
        return shown.join('|');
    };
    for (const auto& [tab, holder] : {std::pair{"ProfileTab", "ProfileBonuses"}, {"InfoTab", "Balance"}}) {
        SCOPED_TRACE(tab);
        // Only the first tab goes through open(), which starts the app; the second is tapped in
        // the app already running.
        tab == std::string("ProfileTab") ? open(tab) : app.tap(tab);
        ASSERT_TRUE(app.find(holder));
        // No digit at all may appear, so a 0 fails just as a failed calculation printed as nan or
        // inf does.
        EXPECT_THAT(labels(holder).toStdString(), testing::Not(testing::ContainsRegex("nan|inf|[0-9]")));
        app.screenshot(QString("balance-unnamed-%1").arg(tab));
    }
}

TEST(Articles, OneAskedForFromTheProfileOpensWhenItsTextComesOrSaysWhyNot)
{
    // The profile is opened first, so the info tab, which holds the articles, has asked nothing yet.
    {
        App app({.token = demo::customerToken});
        // Held before the start, so the article's text can't have arrived when the entry is
        // tapped. The tap has to be remembered, and the screen opens once the answer is let go,
        // without a second tap.
        app.backEnd.hold(contactsPath);
        app.start();
        app.tap("ProfileTab");
        app.tap("Доставка и оплата");
        EXPECT_FALSE(app.showsScreen("ArticleScreen"));
        app.backEnd.release(contactsPath);
        app.settle();
        EXPECT_TRUE(app.showsScreen("ArticleScreen"));
    }

    // The last column is a part of the message expected: the server's own words when it refuses
    // with a text, and the app's words when the answer can't be read or the connection breaks.
    const std::tuple<const char*, std::function<void(demo::BackEnd&)>, const char*> spoilt[] = {
        {"refused", [](demo::BackEnd& server) { server.replace(contactsPath, R"({"error":"Раздел недоступен"})"); },
         "Раздел недоступен"},
        {"not JSON", [](demo::BackEnd& server) { server.replace(contactsPath, "<html>"); }, "Ответ сервера"},
        {"dropped", [](demo::BackEnd& server) { server.drop(contactsPath); }, "Связь прервалась"},
    };
    for (const auto& [what, spoil, told] : spoilt) {
        SCOPED_TRACE(what);
        App app({.token = demo::customerToken});
        spoil(app.backEnd);
        app.start();
        app.tap("ProfileTab");
        app.tap("Политика конфиденциальности");
        // Unlike the held answer above, a failed one must end the wait with a message, and closing
        // that message must not open an empty page.
        EXPECT_THAT(app.message().toStdString(), HasSubstr(told));
        app.tap("ОК");
        EXPECT_FALSE(app.showsScreen("WebPageScreen"));
        // Asked for again, it is asked of the server again.
        app.backEnd.restore(contactsPath);
        app.tap("Политика конфиденциальности");
        EXPECT_TRUE(app.showsScreen("WebPageScreen"));
    }
}

TEST_F(Account, ContactsFollowTheAnswer)
{
    app.backEnd.replace(contactsPath,
                        R"({"contacts":[{"type":0,"data":"+7 701 123-45-67"},{"type":4,"data":"https://old"},
        {"type":4,"data":"https://new"},{"type":7,"data":"https://unknown"}]})");
    open("InfoTab");
    app.tap("+7 701 123-45-67");
    app.tap("VK");
    EXPECT_THAT(app.opener.opened, ElementsAre("tel://+7 701 123-45-67", "https://new"));
    // The answer names no Telegram contact, so its row has to be gone rather than stay without an
    // address.
    EXPECT_FALSE(app.shows("Telegram"));
}

TEST_F(Account, OnlyAWebAddressOpensAsAPageAndLinksGoToTheBrowser)
{
    // The policy's value is no web address, so it is shown as the text of an article and never
    // handed to the web view or the opener.
    app.backEnd.replace(contactsPath, R"({"privacyPolicy":"file:///etc/passwd",
        "deliveryAndPayment":"<link=\"https://terms.example\">Условия</link>"})");
    open("InfoTab");
    app.tap("Политика конфиденциальности");
    EXPECT_EQ(app.textOf("ArticleBody"), "file:///etc/passwd");
    app.back();
    app.tap("Доставка и оплата");
    const Node* body = app.find("ArticleBody");
    // The first tap lands on the same line but to the right of the word, and must open nothing.
    // Only the second is on the link, hence exactly one address in the opener.
    app.tapAt(body->mapToScene({200, 8}));
    app.tapAt(body->mapToScene({20, 8}));
    EXPECT_THAT(app.opener.opened, ElementsAre("https://terms.example"));
}

TEST_F(Account, AnArticleThatAsksForAHugeSizeGetsATitlesSize)
{
    app.backEnd.replace(contactsPath, R"({"deliveryAndPayment":"<size=300>Доставка бесплатно</size>"})");
    open("InfoTab");
    app.tap("Доставка и оплата");
    app.screenshot("article-huge-size");
    // The two words share a line of a title's height, rather than a letter taking the screen.
    EXPECT_LT(app.find("ArticleBody")->height(), 2 * richText::largestTitle);
}

TEST_F(Account, PageHeaderNamesTheHostOfThePageShown)
{
    open("InfoTab");
    app.tap("Политика конфиденциальности");
    auto* view = app.find("WebPageScreen")->findChild<WebView*>();
    const auto* page = app.find("WebPageScreen")->findChild<WebViewWindow*>();
    // The page loads in the web engine's own time and not with the app's frames, so this has to
    // wait for it rather than count frames.
    ASSERT_TRUE(waitUntil([&] { return !page->loading; }));
    app.settle();
    EXPECT_TRUE(app.sees("127.0.0.1"));

    // Leads the view to the same page under another host name, keeping the port. The header has to
    // follow where the page really is, not the address that was first opened.
    view->runScript("location.href = location.href.replace('//127.0.0.1:', '//localhost:')");
    ASSERT_TRUE(waitUntil([&] { return app.shows("localhost"); }));
    app.settle();
    EXPECT_FALSE(app.shows("127.0.0.1"));

    // The .invalid ending is reserved and never resolves, so no outside server is reached. The
    // page is refused for being unencrypted: the view goes blank, but the header still names the
    // host that was asked for.
    view->runScript("location.href = 'http://pages.invalid/privacy'");
    ASSERT_TRUE(waitUntil([&] { return app.shows(localised("Web/Cleartext")); }));
    app.settle();
    app.screenshot("web-page-unencrypted");
    EXPECT_TRUE(view->isBlank());
    EXPECT_TRUE(app.sees("pages.invalid"));
}

TEST(ContentPage, OneThatDoesNotOpenInTimeOrDiesSaysSoInWordsAndGoesBack)
{
    // The first page loads as usual and loses its renderer afterwards, the second gets no answer
    // at all, and the third gets one that comes too slowly to finish. All three must end in the
    // same words.
    const std::pair<const char*, std::function<void(App&)>> ends[]{
        {"died", [](App&) {}},
        {"held", [](App& app) { app.backEnd.hold("pages/privacy"); }},
        {"trickled", [](App& app) { app.backEnd.trickle("pages/privacy"); }},
    };
    App app({.token = demo::customerToken, .answerTimeLimit = testTimeLimit});
    app.start();
    app.tap("InfoTab");
    for (const auto& [end, spoil] : ends) {
        SCOPED_TRACE(end);
        spoil(app);
        app.tap("Политика конфиденциальности");
        const auto* page = app.find("WebPageScreen")->findChild<WebViewWindow*>();
        // Compared as strings, since two char pointers would be compared by address.
        if (end == std::string("died")) {
            // The page has to be loaded before its renderer is killed, or running out of time
            // could cause the failure instead. At least one process must have been killed, or this
            // case would prove nothing.
            ASSERT_FALSE(page->loading);
            ASSERT_GT(killPageRenderers(), 0);
            // The engine hears of the death in its own time.
            ASSERT_TRUE(waitUntil([&] { return page->failed.value(); }));
        }
        ASSERT_TRUE(app.waitFor([&] { return app.shows("PageFailed"); }, 10));
        EXPECT_FALSE(page->loading);
        EXPECT_TRUE(app.find("WebPageScreen")->findChild<WebView*>()->isBlank());
        EXPECT_TRUE(app.sees("Страница не открылась"));
        app.screenshot(QString("content-page-") + end);
        // The same app opens the page again on the next turn, so the path is restored, and the
        // failure shown now must not linger when the screen opens afresh.
        app.backEnd.restore("pages/privacy");
        app.tap("PageFailedBack");
        EXPECT_FALSE(app.showsScreen("WebPageScreen"));
        EXPECT_TRUE(app.showsScreen("InfoScreen"));
    }
}

TEST(ContentPage, OneLeftWhileItLoadedAndOpenedAgainOutlivesTheFirstOnesLimit)
{
    // Long enough for the page to be left and opened again within it.
    constexpr std::chrono::seconds limit(5);
    App app({.token = demo::customerToken, .answerTimeLimit = limit});
    app.start();
    app.tap("InfoTab");
    // The first opening stays without an answer, so its time limit is still running when the
    // customer goes back. The second opening is answered at once and loads.
    app.backEnd.hold("pages/privacy");
    app.tap("Политика конфиденциальности");
    app.back();
    app.backEnd.release("pages/privacy");
    app.tap("Политика конфиденциальности");
    const auto* page = app.find("WebPageScreen")->findChild<WebViewWindow*>();
    ASSERT_TRUE(waitUntil([&] { return !page->loading; }));

    // Waits a whole limit after the second page has loaded, by when the first opening's limit has
    // surely passed. A timer left over from it would mark the loaded page as failed and blank it.
    app.wait(limit.count());
    EXPECT_FALSE(page->failed);
    EXPECT_FALSE(app.shows("PageFailed"));
    EXPECT_FALSE(app.find("WebPageScreen")->findChild<WebView*>()->isBlank());
}

TEST(ContentPage, OneThatFailsToLoadSaysSoAtOnceAndNotAtTheLimit)
{
    // The limit is 120 seconds and the wait below is at most 20, so a message seen in time can
    // only come from the dropped connection and not from the limit.
    App app({.token = demo::customerToken, .answerTimeLimit = std::chrono::seconds(120)});
    app.start();
    app.tap("InfoTab");
    app.backEnd.drop("pages/privacy");
    app.tap("Политика конфиденциальности");
    EXPECT_TRUE(app.waitFor([&] { return app.shows("PageFailed"); }, 20));
    EXPECT_TRUE(app.sees("Страница не открылась"));
    EXPECT_TRUE(app.find("WebPageScreen")->findChild<WebView*>()->isBlank()) << "nor the engine's own page behind";
}

TEST_F(Account, NotificationsAreSeenOnceTheServerKnows)
{
    open("InfoTab");
    EXPECT_EQ(app.textOf("NotificationsCount"), "2") << "only those not yet seen";
    // A refusal in words, one without, an answer that isn't JSON, and a mark, "500", which stands
    // for a failed request and is not sent as a body. After each the badge must keep its 2, as the
    // server hasn't confirmed anything.
    const auto failures = {R"({"error":"Попробуйте позже"})", R"({"error":1})", "<html>Bad gateway", "500"};
    for (const QString failure : failures) {
        SCOPED_TRACE(failure.toStdString());
        if (failure == "500")
            app.backEnd.fail("SetNotificationsSeen.php");
        else
            app.backEnd.replace("SetNotificationsSeen.php", failure.toUtf8());
        app.tap("Уведомления");
        app.back();
        EXPECT_EQ(app.textOf("NotificationsCount"), "2");
    }
    app.backEnd.restore("SetNotificationsSeen.php");
    app.tap("Уведомления");
    app.screenshot("notifications");
    // The opening that marks them as seen still shows them as new; the heading is gone only at the
    // next opening.
    EXPECT_TRUE(app.shows("Новые"));
    ASSERT_FALSE(app.backEnd.requests("GetAccountInfo.php").isEmpty());
    EXPECT_EQ(app.backEnd.requests("GetAccountInfo.php").last().header("lang"), "ru")
        << "the notifications are the customer's to read";
    app.back();
    EXPECT_FALSE(app.shows("NotificationsCount")) << "no badge, not a 0";
    app.tap("Уведомления");
    EXPECT_FALSE(app.shows("Новые"));
    app.back();

    for (const auto& [unseen, shown] : {std::pair(99, "99"), std::pair(100, "99+")}) {
        app.backEnd.edit("GetAccountInfo.php", [unseen](QJsonObject& user) {
            // One seen notification is added to the unseen ones, so a badge that counted them all
            // would reach 100 and show "99+" already in the first case.
            QJsonArray notifications{QJsonObject{{"text", "Прочитано"}, {"isSeen", true}}};
            for (int each = 0; each < unseen; ++each)
                notifications.append(QJsonObject{{"text", "Новое"}, {"isSeen", false}});
            user["notifications"] = notifications;
        });
        // Has the edited answer fetched without starting the app again.
        Constaints::instance()->LoadUserData();
        app.settle();
        EXPECT_EQ(app.textOf("NotificationsCount"), shown);
    }
}

TEST_F(Account, ASupportMessageThatIsNotTakenSaysSoAndKeepsTheForm)
{
    open("InfoTab");
    app.tap("Поддержка");
    app.type("OrderNumberField", "17");
    app.type("MessageField", "Cold");
    app.screenshot("support");
    // Both are plain refusals without any words to show: a 403, and an error that is only true.
    // The app may say that the message was not sent, and the form has to stay open with what was
    // typed.
    const QList<std::function<void()>> faults{
        [&] { app.backEnd.fail("SendSupportMessage.php", 403); },
        [&] { app.backEnd.replace("SendSupportMessage.php", R"({"error":true})"); }};
    for (const auto& spoil : faults) {
        spoil();
        app.tap("Отправить");
        EXPECT_EQ(app.message(), "Не удалось отправить сообщение. Попробуйте ещё раз.");
        app.tap("ОК");
        EXPECT_TRUE(app.showsScreen("SupportScreen"));
        EXPECT_EQ(app.textOf("MessageField"), "Cold");
    }
    // The server's own words for its refusal are shown in place of the form's.
    app.backEnd.replace("SendSupportMessage.php", R"({"error":"Заказ №17 не найден"})");
    app.tap("Отправить");
    EXPECT_EQ(app.message(), "Заказ №17 не найден");
    app.tap("ОК");
    EXPECT_EQ(app.textOf("MessageField"), "Cold");

    app.backEnd.restore("SendSupportMessage.php");
    // Forgets the earlier attempts, so that the first request kept is the one that succeeds.
    // value(0) gives an empty request when there is none, which fails the comparison without
    // reading past the list's end.
    app.backEnd.forgetRequests();
    app.tap("Отправить");
    EXPECT_EQ(app.backEnd.requests("SendSupportMessage.php").value(0).body, "OrderNumber=17&Comment=Cold");
    EXPECT_FALSE(app.showsScreen("SupportScreen"));
    EXPECT_EQ(app.message(), "Мы ответим вам, как только прочитаем его.");
    app.screenshot("support-sent");
    app.tap("ОК");

    // A lost answer may follow a message that arrived: it goes again only when the customer says so.
    for (const SpoiledAnswer& lost :
         spoiledAnswers(app, "SendSupportMessage.php", {Spoil::Dropped, Spoil::ErrorStatus, Spoil::NotJson})) {
        SCOPED_TRACE(lost.name);
        app.tap("Поддержка");
        app.type("MessageField", "Cold");
        lost.spoil();
        app.backEnd.forgetRequests();
        app.tap("Отправить");
        EXPECT_EQ(app.textOf("PopUpTitle"), "Сообщение, возможно, отправлено");
        EXPECT_FALSE(app.message().contains("Не удалось"));
        // The path works again before any button is tapped, so a count of 1 shows that the app did
        // not repeat the request by itself.
        app.backEnd.restore("SendSupportMessage.php");
        EXPECT_EQ(app.backEnd.requests("SendSupportMessage.php").size(), 1);
        // Only this case chooses to send again and expects a second request; the others close the
        // pop-up. The form is left in both.
        if (lost.name == std::string("dropped")) {
            app.tap("Повторить отправку");
            EXPECT_EQ(app.backEnd.requests("SendSupportMessage.php").size(), 2);
            EXPECT_EQ(app.message(), "Мы ответим вам, как только прочитаем его.");
            app.tap("ОК");
        } else {
            app.tap("Закрыть");
        }
        EXPECT_FALSE(app.showsScreen("SupportScreen"));
    }

    // An answer that comes after the customer has left leaves the next form alone.
    app.backEnd.hold("SendSupportMessage.php");
    app.tap("Поддержка");
    app.type("MessageField", "Late");
    app.tap("Отправить");
    app.back();
    app.tap("Поддержка");
    app.type("MessageField", "Another");
    app.backEnd.release("SendSupportMessage.php");
    app.settle();
    EXPECT_TRUE(app.showsScreen("SupportScreen"));
    EXPECT_EQ(app.textOf("MessageField"), "Another");
}

TEST_F(Account, ReferralCodeIsShared)
{
    open("ProfileTab");
    app.screenshot("profile");
    app.tap("Пригласить друга");
    app.tap("Поделиться кодом");
    app.screenshot("referral");
    // The end of the shared text is compared with what the screen shows, so the code shared and
    // the code seen can't differ.
    EXPECT_THAT(app.shareSheet.shared,
                ElementsAre("Мой реферальный код для приложения Бистро Томат - " + app.textOf("FRIEND")));
    EXPECT_TRUE(app.shows("скопировано"));
}

TEST_F(Account, AReferralCodeThatCouldNotBeHadOffersARetryAndOnlyACodeOnScreenIsShared)
{
    constexpr auto path = "GetReferal.php";
    // A code of a single space counts as no code, even though the answer has the right shape. The
    // element type is written out so that each lambda turns into the same std::function.
    const auto spoils = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"refused", [&] { app.backEnd.replace(path, R"({"error":true})"); }},
        {"without a code", [&] { app.backEnd.replace(path, R"({"referalCode":" ","bonusScore":"100"})"); }},
        {"failed", [&] { app.backEnd.fail(path); }},
        {"dropped", [&] { app.backEnd.drop(path); }},
        {"not JSON", [&] { app.backEnd.replace(path, "<html>"); }},
    });
    open("ProfileTab");
    for (const auto& [what, spoil] : spoils) {
        SCOPED_TRACE(what);
        // The previous turn ended by sharing a code, which would spoil the check below that
        // nothing was shared.
        app.shareSheet.shared.clear();
        spoil();
        app.tap("Пригласить друга");
        // Some of the failures may bring a pop-up as well. It is closed first, as it would lie
        // over the screen whose own failure note is checked next.
        if (!app.message().isEmpty())
            app.tap("ОК");
        app.screenshot(QString("referral-failed-") + what);
        EXPECT_FALSE(app.shows("скопировано")) << "the note of the previous opening";
        EXPECT_TRUE(app.sees("ReferralFailed"));
        // The loading state has to end on failure too, or the screen would go on waiting beside
        // its retry button.
        EXPECT_FALSE(findInScene<ReferalWindow>()->loading.value());
        app.tap("Поделиться кодом");
        EXPECT_THAT(app.shareSheet.shared, testing::IsEmpty());

        app.backEnd.restore(path);
        app.tap("Повторить");
        EXPECT_FALSE(app.shows("ReferralFailed"));
        app.tap("Поделиться кодом");
        // Exactly one share, and it must be there before the next line reads the first element.
        ASSERT_EQ(app.shareSheet.shared.size(), 1);
        EXPECT_TRUE(app.shareSheet.shared[0].endsWith(" - " + app.textOf("FRIEND")));
        app.back();
    }

    // The code of an earlier opening is not on screen while the next one loads, and is not shared.
    app.shareSheet.shared.clear();
    // Codes have been loaded and shared several times by now, so the window could still hold one.
    // With the answer held back the share button must do nothing.
    app.backEnd.hold(path);
    app.tap("Пригласить друга");
    app.tap("Поделиться кодом");
    EXPECT_THAT(app.shareSheet.shared, testing::IsEmpty());
    app.backEnd.release(path);
}

TEST(Profile, TheBonusRowLooksAsItActsAndTheQuestionsCanBeAnsweredNo)
{
    // The two brands differ in what the row does and in how the titles are aligned. The row's icon
    // and chevron have to agree with whether tapping it opens the card.
    struct Case {
        const char* brand;
        bool opensCard;
        Qt::Alignment titles;
    };
    for (const auto& [brand, opensCard, titles] :
         {Case{"bistro", true, Qt::AlignLeft}, Case{"cafe", false, Qt::AlignHCenter}}) {
        SCOPED_TRACE(brand);
        App app({.brand = brand, .token = demo::customerToken});
        app.start();
        app.tap("ProfileTab");
        app.screenshot(QString("profile-") + brand);
        const Node* name = app.find("Анна Смирнова");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->property("align").toInt(), int(titles));
        const Node* bonuses = app.find("ProfileBonuses");
        ASSERT_TRUE(bonuses);
        EXPECT_EQ(bonuses->property("icon").toString() == "qr_code_2", opensCard);
        EXPECT_EQ(bonuses->property("chevron").toBool(), opensCard);
        app.tap("ProfileBonuses");
        EXPECT_EQ(app.showsScreen("LoyaltyCardScreen"), opensCard);
        // The questions are tried only with the second brand, whose buttons say "Нет" and "Да";
        // the fixture's brand words them differently, and its own tests cover those.
        if (opensCard)
            continue;

        // "Нет" has to leave the customer signed in after each question, otherwise the next entry
        // would not be there to tap. "Да" comes last because it ends the session.
        for (const char* entry : {"Выйти из аккаунта", "Удалить аккаунт"}) {
            SCOPED_TRACE(entry);
            app.tap(entry);
            app.screenshot(QString("profile-question-") + brand);
            app.tap("Нет");
            EXPECT_FALSE(AuthScript::isGuest());
            EXPECT_TRUE(app.showsScreen("ProfileScreen"));
        }
        app.tap("Удалить аккаунт");
        app.tap("Да");
        EXPECT_TRUE(AuthScript::isGuest());
    }
}

TEST_F(Account, NothingOfTheCustomerIsLeftAfterSigningOut)
{
    // Each screen that holds something of the customer is visited first: the card, the referral
    // and the booking form. Without these visits there would be nothing to leave behind, and the
    // checks at the end would pass for no reason.
    open("ProfileTab");
    app.tap("ProfileBonuses");
    app.screenshot("loyalty-card");
    EXPECT_EQ(app.textOf("CardBalance"), "750");
    app.back();
    app.tap("Пригласить друга");
    app.back();
    app.tap("InfoTab");
    app.tap("Забронировать стол");
    app.back();

    // No account answer arrives from here on, so what the labels show afterwards is only what the
    // app itself kept or cleared.
    app.backEnd.hold("GetAccountInfo.php");
    app.tap("ProfileTab");
    app.tap("Выйти из аккаунта");
    app.tap("Выйти");
    app.tap("Close");
    // The phone number is looked for both with and without dashes. "750<" matches the balance
    // inside its colour tag, as in "750</color>", and not some other 750, such as a price.
    const QStringList traces{"Анна", "123-45-67", "1234567", "750<", "FRIEND"};
    // findChildren goes through the whole tree whether or not an item is visible, so texts left on
    // closed screens are found too.
    for (const Label* label : scene().canvas()->findChildren<Label*>())
        for (const QString& trace : traces)
            EXPECT_FALSE(label->text().contains(trace)) << label->text().toStdString();
    for (const InputField* field : scene().canvas()->findChildren<InputField*>())
        for (const QString& trace : traces)
            EXPECT_FALSE(field->text().contains(trace)) << field->text().toStdString();
    // These values are read from the window itself, as they could outlive the labels that show
    // them.
    const ReferalWindow* referral = findInScene<ReferalWindow>();
    EXPECT_EQ(referral->yourBonusText.value() + referral->friendBonusText.value(), "");
    EXPECT_EQ(findInScene<QRCodeWindow>()->qrImage->urlTarget(), "") << "the card's code is the customer's";
}

TEST_F(Account, DeletingTheAccountSignsOutHereAndSaysSoAndCancelKeepsTheCustomer)
{
    // Cancelling comes first and has to keep the session, since the second half of the test needs
    // an account to delete.
    open("ProfileTab");
    app.tap("Удалить аккаунт");
    app.tap("Отмена");
    EXPECT_FALSE(AuthScript::isGuest());
    EXPECT_TRUE(app.showsScreen("ProfileScreen"));

    app.tap("Удалить аккаунт");
    app.screenshot("delete-account");
    EXPECT_THAT(app.message().toStdString(), HasSubstr("На этом устройстве вы выйдете из аккаунта"));
    app.tap("Удалить");
    EXPECT_TRUE(AuthScript::isGuest());
    EXPECT_TRUE(app.showsScreen("PhoneScreen"));

    // What the message says: the same number finds the account again, bonuses and all.
    askForCode(app, "9001234567");
    app.typeText(demo::smsCode);
    app.tap("ProfileTab");
    EXPECT_TRUE(app.shows("Анна"));
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"Анна Смирнова", "750"}));
}

TEST(Loyalty, BonusCardButtonNeedsTheBrandAndALink)
{
    // A null in the third column keeps the server's usual answer, which has a card link. The last
    // case allows the button in the brand but empties the link, and the button has to go, as it
    // would lead nowhere.
    const struct {
        const char* name;
        bool offered;
        const char* bonuses;
        bool shown;
    } cases[] = {{"offered", true, nullptr, true},
                 {"not offered", false, nullptr, false},
                 {"no link", true, R"({"bonuses":5,"cardLink":""})", false}};
    for (const auto& [name, offered, bonuses, shown] : cases) {
        SCOPED_TRACE(name);
        App app({.token = demo::customerToken, .editBrand = withSetting("offersBonusCard", offered)});
        if (bonuses)
            app.backEnd.replace("CreateRivezodirData.php", bonuses);
        app.start();
        app.tap("InfoTab");
        EXPECT_EQ(app.shows("Получить бонусную карту"), shown);
        if (shown) {
            app.tap("Получить бонусную карту");
            // The address opened is the one the server gave, so the button doesn't build a link of
            // its own.
            EXPECT_THAT(app.opener.opened, ElementsAre(app.backEnd.url() + "pages/loyalty-card"));
        }
    }
}

TEST(Loyalty, TheCardFetchesItsCodeOnlyFromTheWeb)
{
    // A local file, a path without a host and a script: none is a web address, so the image must
    // get no target at all. The card's screen opens all the same, since the balance can be shown
    // without a code.
    for (const char* link : {"file:///etc/passwd", "pictures/card/1.png", "javascript:alert(1)"}) {
        SCOPED_TRACE(link);
        App app({.token = demo::customerToken});
        app.backEnd.replace("CreateRivezodirData.php",
                            QString(R"({"bonuses":5,"qrCodeLink":"%1"})").arg(link).toUtf8());
        app.start();
        app.tap("ProfileTab");
        app.tap("ProfileBonuses");
        EXPECT_TRUE(app.showsScreen("LoyaltyCardScreen"));
        EXPECT_EQ(findInScene<QRCodeWindow>()->qrImage->urlTarget(), "");
    }
}

TEST(Loyalty, CardLeadsToBonusDishesOnlyWhenTheCartOffersThem)
{
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered);
        App app({.token = demo::customerToken});
        // Takes the whole list of bonus dishes out of the cart's answer. The same button then must
        // not open the screen, which would have nothing to offer.
        if (!offered)
            app.backEnd.edit("GetCartContent.php", [](QJsonObject& cart) { cart.remove("bonusesPlates"); });
        app.start();
        app.tap("ProfileTab");
        app.tap("ProfileBonuses");
        app.tap("Блюда за бонусы");
        EXPECT_EQ(app.showsScreen("BonusDishesScreen"), offered);
    }
}

TEST(StartUpPopUp, ForcedUpdateSurvivesBackATapOutsideAndAnError)
{
    // The system decides which version counts: on an iPhone it is 2.0, which asks for an update,
    // while the Android number in the same answer would not.
    App app({.system = OperatingSystem::IPhone});
    // Nothing here says that the update can be skipped, which makes it forced. A start-up
    // announcement is allowed too, but the update has to take its place.
    app.backEnd.replace("GetPopUpData.php", R"({"isShowUpdateMessage":true,"latestVersionAndroid":"1.0.0",
        "latestVersionIOS":"2.0","updateTitle":"Вышло обновление","updateMessage":"Эта версия больше не работает.",
        "appStoreLink":"https://store","isShowStartupPopUp":true})");
    app.start();
    app.screenshot("forced-update");
    app.back();
    app.tapAt({10, 10});
    // The error comes while the update is showing, and the back that follows may close only the
    // error. The update is still there even after its store link has been opened.
    showError("failed");
    app.back();
    app.tap("Скачать");
    EXPECT_THAT(app.opener.opened, ElementsAre("https://store"));
    EXPECT_TRUE(app.sees("Вышло обновление"));
}

TEST(StartUpPopUp, AnnouncementShowsWhenTheVersionIsTheLatest)
{
    App app;
    // Updates are switched on, but the version named is no newer than the app's, so the
    // announcement gets its turn. It can be skipped, so its button closes it.
    app.backEnd.replace("GetPopUpData.php", R"({"isShowUpdateMessage":true,"latestVersionAndroid":"1.0.0",
        "isShowStartupPopUp":true,"startupPopUpTitle":"Новости","canSkipStartupPopUp":true})");
    app.start();
    EXPECT_TRUE(app.sees("Новости"));
    app.tap("ОК");
    EXPECT_FALSE(app.showsScreen("StartUpPopUp"));
    // Stops the test unless there was exactly one request, which the next line then reads.
    ASSERT_THAT(app.backEnd.requests("GetPopUpData.php"), SizeIs(1));
    EXPECT_EQ(app.backEnd.requests("GetPopUpData.php")[0].header("lang"), "ru")
        << "its texts are the customer's to read";
}

TEST(MessagePopUp, ALongTextScrollsToItsEndAndTheButtonsStayInReach)
{
    // Thirty sentences are longer than either screen. The short last word marks the end that has
    // to be reachable.
    const QString sentence = "Мы обновили меню, доставку и оплату, и эта версия приложения их уже не знает. ";
    const QString text = sentence.repeated(30) + "Конец.";
    // The same text on a tall and on a short screen, since the room left between the title and the
    // buttons differs.
    for (const int height : {812, 667}) {
        SCOPED_TRACE(height);
        App app({.system = OperatingSystem::IPhone, .windowSize = {375, height}});
        app.backEnd.replace("GetPopUpData.php", QJsonDocument(QJsonObject{{"isShowUpdateMessage", true},
                                                                          {"latestVersionIOS", "2.0"},
                                                                          {"updateTitle", "Вышло обновление"},
                                                                          {"updateMessage", text},
                                                                          {"canSkipUpdateMessage", true}})
                                                    .toJson());
        app.start();
        // Where the text ends, against the bottom of the part of the pop-up that shows it.
        const auto endBelowView = [&] {
            const QQuickItem* body = app.find("PopUpBody");
            const QQuickItem* view = body->parentItem()->parentItem();
            return body->mapToScene({0, body->height()}).y() - view->mapToScene({0, view->height()}).y();
        };
        // Drags by 200 until the end is within half a unit. The limit of 20 drags lets a text that
        // doesn't scroll fail the check instead of looping for ever.
        const auto readToTheEnd = [&] {
            const QQuickItem* view = app.find("PopUpBody")->parentItem()->parentItem();
            const QPointF middle = view->mapToScene({view->width() / 2, view->height() / 2});
            for (int drag = 0; drag < 20 && endBelowView() > 0.5; ++drag)
                app.drag(middle, middle - QPointF(0, 200));
            return endBelowView();
        };
        // The helpers use the body without checking that it was found, so the pop-up has to be
        // there before they are called.
        ASSERT_TRUE(app.showsScreen("StartUpPopUp"));
        EXPECT_GT(endBelowView(), 100) << "a text longer than the screen";
        EXPECT_TRUE(app.sees("Скачать"));
        EXPECT_TRUE(app.sees("Позже"));
        EXPECT_LE(readToTheEnd(), 0.5);
        app.screenshot(QString("long-update-%1").arg(height));
        app.tap("Позже");

        // The same long text as an error. The helpers look up the body on each call, so they now
        // measure this pop-up and not the one just closed.
        showError(text);
        app.settle();
        EXPECT_TRUE(app.sees("ОК"));
        EXPECT_LE(readToTheEnd(), 0.5);
        app.tap("ОК");
        EXPECT_FALSE(app.showsScreen("MessagePopUp"));
    }
}

TEST(OutsideLinks, ALinkThatNothingOnTheDeviceOpensIsSaidToBeSo)
{
    const QString notOpened = "Не удалось открыть ссылку";
    // Each road starts the app itself, because its answers have to be in place before the start.
    // told is the message expected: a call has its own wording and the pages share one.
    struct Road {
        const char* name;
        bool asGuest;
        std::function<void(App&)> follow;
        QString told;
    };
    const Road roads[]{
        {"a call to the restaurant", false,
         [](App& app) {
             app.backEnd.replace(contactsPath, R"({"contacts":[{"type":0,"data":"+7 701 000"}]})");
             app.start();
             app.tap("InfoTab");
             app.tap("+7 701 000");
         },
         "Не удалось начать звонок"},
        {"a social page", false,
         [](App& app) {
             app.backEnd.replace(contactsPath, R"({"contacts":[{"type":4,"data":"https://social.example"}]})");
             app.start();
             app.tap("InfoTab");
             app.tap("VK");
         },
         notOpened},
        {"the store's page of an update", false,
         [](App& app) {
             // No latest version is named, and the update is offered all the same. It can be
             // skipped, so only the message about the link is of interest here.
             app.backEnd.replace("GetPopUpData.php", R"({"isShowUpdateMessage":true,"canSkipUpdateMessage":true,
                 "googlePlayLink":"https://store.example","appStoreLink":"https://store.example"})");
             app.start();
             app.tap("Скачать");
         },
         notOpened},
        {"the user agreement", true,
         [](App& app) {
             // Only a guest is offered the way to sign in, and the agreement's link stands on that
             // screen, so this road runs without a token.
             app.start();
             app.tap("ProfileTab");
             app.tap("Войти");
             app.tap("Пользовательское соглашение");
         },
         notOpened},
        {"a story's button", false,
         [](App& app) {
             app.start();
             // The story at index 3 is the one taken because it has a button to follow.
             app.tap(app.node("MenuScreen")->componentInChildren<StoriesStrip>()->thumbnails->rows<Node>().value(3));
             app.tap("Подробнее");
         },
         notOpened},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        App app({.token = road.asGuest ? std::nullopt : std::optional<QString>(demo::customerToken)});
        // The opener still notes each address but reports that nothing opened it. This is set
        // before the road is followed, as the link is handed on within it.
        app.opener.opens = false;
        road.follow(app);
        // One entry shows that the app tried the link exactly once before saying that it could not
        // be opened.
        EXPECT_THAT(app.opener.opened, SizeIs(1)) << "the link was handed on";
        EXPECT_EQ(app.message(), road.told);
        app.tap("ОК");
        EXPECT_FALSE(app.showsScreen("MessagePopUp"));
    }
}
