/*
 * Sends requests to a back end that the test App carries and that can be told to fail, drop, hold,
 * replace or stretch an answer, and checks how they end. Most tests run the same way: choose the
 * answer for a path, send through server(), let app.settle() finish the work, then compare what a
 * callback wrote into a local string with the message on screen and the log. The Requests fixture
 * supplies an app already started with a customer's token. The StartUp tests build their own App,
 * since what they vary has to be in place before start(). Callbacks hold those locals by
 * reference, so settle() must run before they are read or leave scope.
 */
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/toolkit/pictures/picture_loader.h"
#include "platform/map/map_provider.h"
#include "support/app.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <sys/stat.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr auto bonusPath = "CreateRivezodirData.php";

struct Requests : testing::Test {
    Requests()
    {
        app.start();
        // Starting sends requests of its own, such as those for the map and the account. They are
        // forgotten here so that indexes like value(0) and counts like SizeIs(1) begin with what
        // the test sends.
        app.backEnd.forgetRequests();
    }

    /// What became of a request to a path of the test's own.
    QString outcome()
    {
        // Keeps its first value when neither callback runs. That third ending has to stay apart
        // from "failed", because an answer that cannot be parsed ends in just that way unless the
        // request asks for more.
        QString result = "nothing";
        server()
            .post("Probe")
            .then<DefaultServerResponce>(&scene(), [&](const auto& answer) { result = answer.message; })
            .failed([&] { result = "failed"; });
        app.settle();
        return result;
    }

    // Only the token is set here. A test that needs a time limit, another system or a changed
    // brand makes its own App under TEST instead of using this fixture.
    App app{{.token = demo::customerToken}};
};

} // namespace

TEST_F(Requests, CarryTheirFieldsInOrderWithTokenAndLanguage)
{
    localisation().setLanguage("Kazakh");
    app.backEnd.replace("Probe", "{}");
    server()
        .post("Probe")
        .field("Phone", "+7 &=я")
        .field("Count", 0)
        .field("Price", 1234567.5)
        .field("On", true)
        .withLanguage();
    app.settle();
    // value() gives a default record when nothing was sent, so a lost request shows up as failed
    // comparisons below and not as an index out of range.
    const demo::Request sent = app.backEnd.requests("Probe").value(0);
    // Fields keep the order of the field() calls. A plus becomes %2B and a space %20, the
    // separators & and = are escaped too, and я goes out as its two UTF-8 bytes, D1 8F. Zero is
    // still sent, true is written as 1, and the price has neither grouping nor an exponent.
    EXPECT_EQ(sent.body, "Phone=%2B7%20%26%3D%D1%8F&Count=0&Price=1234567.5&On=1");
    EXPECT_EQ(sent.header("Authorization"), demo::customerToken);
    // The header carries a short code and not the name "Kazakh" that setLanguage() takes.
    EXPECT_EQ(sent.header("lang"), "kz");
    server().post("Probe").withoutToken();
    app.settle();
    EXPECT_EQ(app.backEnd.requests("Probe").value(1).header("Authorization"), "");
}

TEST_F(Requests, AnAnswerReachesItsOwnerOnlyWhileItLives)
{
    QString result;
    // The two ways to read an answer, as a record and as raw text. Both take an owner, and both
    // must stay quiet once it is gone.
    const std::pair<const char*, std::function<void(QObject*)>> roads[]{
        {"record",
         [&](QObject* owner) {
             server().post("Probe").then<DefaultServerResponce>(owner, [&](const auto&) { result += "read"; });
         }},
        {"text",
         [&](QObject* owner) {
             server().post("Probe").thenText(owner, [&](const QByteArray&) { result += "read"; }).unreadable([&] {
                 result += "unreadable";
             });
         }},
    };
    // A long answer is read off the main thread, and reaches its owner from there.
    const QByteArray padding(100 << 10, 'x');
    // The short answer has 15 bytes. The long one adds 102400 bytes of padding, which also lets
    // the trace below tell them apart by comparing sizes with the padding alone.
    for (const QByteArray& answer : {QByteArray(R"({"message":"a"})"), R"({"message":"a","pad":")" + padding + "\"}"}) {
        app.backEnd.replace("Probe", answer);
        for (const auto& [name, send] : roads) {
            SCOPED_TRACE(std::string(name) + (answer.size() > padding.size() ? ", long" : ", short"));
            result.clear();
            // Two requests go out, one for a living owner and one for an owner already destroyed
            // when settle() runs. Exactly one "read" is right: "readread" would mean that the dead
            // owner's callback ran, and an empty result that the living one's did not.
            send(&scene());
            {
                // Destroyed at the end of this block, after its request was made and before
                // settle().
                QObject gone;
                send(&gone);
            }
            app.settle();
            EXPECT_EQ(result, "read");
        }
    }
}

TEST_F(Requests, AnswerIsCleanedAndOneThatIsNotJsonIsOnlyLogged)
{
    // Byte order marks are stripped from both ends, however many there are, as JSON parsing would
    // stop at them. The one between a and b belongs to the message and has to survive.
    app.backEnd.replace("Probe", "\uFEFF\uFEFF{\"message\":\"a\uFEFFb\"}\uFEFF\uFEFF");
    EXPECT_EQ(outcome(), "a\uFEFFb");
    // The log names the path and the problem but must not quote the body, which may hold a
    // customer's data. The caller's failed() is not run and nothing is shown.
    app.backEnd.replace("Probe", "<html>secret");
    EXPECT_EQ(outcome(), "nothing");
    EXPECT_EQ(app.message(), "");
    const std::string log = App::log().join('\n').toStdString();
    EXPECT_THAT(log, HasSubstr("Probe is not a JSON object"));
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

TEST_F(Requests, AnswerWithoutEndIsRefusedLikeOneThatIsNotJson)
{
    const QString path = "NewApi/User/GetRivezodirData.php";
    app.backEnd.sendEndlessly(path);
    QString plain = "nothing";
    QString failing = "nothing";
    // By default an endless answer ends like one that is not JSON: neither callback runs, so plain
    // keeps its first value.
    server().post(path).then<DefaultServerResponce>(&scene(), [&](const auto&) { plain = "read"; }).failed([&] {
        plain = "failed";
    });
    // With unreadableFails() the same answer becomes an ordinary failure, which runs failed() and
    // shows the message checked below. One call of sendEndlessly() serves both requests.
    server()
        .post(path)
        .unreadableFails()
        .then<DefaultServerResponce>(&scene(), [&](const auto&) { failing = "read"; })
        .failed([&] { failing = "failed"; });
    app.settle();
    EXPECT_EQ(plain, "nothing");
    EXPECT_EQ(failing, "failed");
    EXPECT_EQ(app.message(), localised("Errors/Unreadable"));
    // The ceiling in the log is 32 * 1024 * 1024 bytes.
    EXPECT_THAT(App::log().join('\n').toStdString(), HasSubstr("GetRivezodirData.php is larger than 33554432 bytes"));
}

TEST_F(Requests, NoAnswerIsAFailureLikeAnErrorStatus)
{
    app.backEnd.fail("Probe");
    EXPECT_EQ(outcome(), "failed");
    app.tap("ОК");
    app.backEnd.drop("Probe");
    EXPECT_EQ(outcome(), "failed");
    // One request for the error status and one for the dropped connection. A silent retry after
    // the drop would make it three, and could carry out the same form twice.
    EXPECT_THAT(app.backEnd.requests("Probe"), SizeIs(2)) << "a form is never sent again";
    app.tap("ОК");
    // Comes last because the back end is not started again, and after the count above has been
    // taken.
    app.backEnd.stop();
    EXPECT_EQ(outcome(), "failed");
    EXPECT_NE(app.message(), "");
}

TEST(LostAnswers, AChangeWhoseAnswerIsLostEndsAsItsCallerChoseAndAnyOtherFailureAsUsual)
{
    App app({.token = demo::customerToken, .answerTimeLimit = testTimeLimit});
    app.start();
    // The flag says whether the server may have acted on the request although no usable answer
    // came. That holds for a drop, a timeout, a 5xx status and a body that is not JSON, and these
    // must reach the callback given to changes(). A 403, a refusal in the answer and a connection
    // never made are known not to have changed anything, so they end as usual. Statuses 500 and
    // 403 stand on either side of the border.
    const auto spoils = std::to_array<std::tuple<const char*, std::function<void()>, bool>>({
        {"dropped", [&] { app.backEnd.drop("Probe"); }, true},
        {"timed out", [&] { app.backEnd.answerLate("Probe"); }, true},
        {"server failed", [&] { app.backEnd.fail("Probe", 502); }, true},
        {"server failed at the first such status", [&] { app.backEnd.fail("Probe", 500); }, true},
        {"not JSON", [&] { app.backEnd.replace("Probe", "<html>Bad gateway"); }, true},
        {"turned away", [&] { app.backEnd.fail("Probe", 403); }, false},
        {"refused", [&] { app.backEnd.replace("Probe", R"({"error":"Нет"})"); }, false},
        // Last, as the back end stays down: a request that never left could not have been carried out.
        {"no connection", [&] { app.backEnd.stop(); }, false},
    });
    for (const auto& [what, spoil, isLost] : spoils) {
        SCOPED_TRACE(what);
        spoil();
        QString result = "nothing";
        server()
            .post("Probe")
            .changes(AfterLoss::ReadAgain, [&] { result = "lost"; })
            .then<DefaultServerResponce>(&scene(), [&](const auto& answer) { result = answer.error.text; })
            .failed([&] { result = "failed"; });
        app.settle();
        // A refusal is a readable answer, so it arrives through then() with its error text, "Нет",
        // and not through failed(). The comparison goes through std::string because what is a
        // const char*, and == on two of those would compare addresses.
        EXPECT_EQ(result, isLost ? "lost" : what == std::string("refused") ? "Нет" : "failed");
        // A refusal is the caller's to tell.
        EXPECT_EQ(app.message().isEmpty(), isLost || result == "Нет") << "a lost answer tells no failure";
        if (app.sees("ОК"))
            app.tap("ОК");
    }
    // The fallback passed to value() differs from the expected choice, so this passes only if
    // changes() really entered "Probe" in the list. Reading the account, which the start of the
    // app does, must not be listed as a change.
    EXPECT_EQ(Request::changingRequests().value("Probe", AfterLoss::SayItMayBeDone), AfterLoss::ReadAgain);
    EXPECT_FALSE(Request::changingRequests().contains("NewApi/User/GetAccountInfo.php"));
}

TEST_F(Requests, AFailureIsToldInPlainWordsAndItsDetailIsLogged)
{
    app.backEnd.fail("Probe", 503);
    EXPECT_EQ(outcome(), "failed");
    EXPECT_EQ(app.message(), localised("Errors/Status"));
    EXPECT_THAT(App::log().join('\n').toStdString(), HasSubstr("Probe failed: status 503"));

    // Written out by hand, so a new HttpFailure has its wording checked only after it is added
    // here.
    const HttpFailure failures[]{HttpFailure::BadRequest, HttpFailure::NoConnection, HttpFailure::TimedOut,
                                 HttpFailure::Untrusted,  HttpFailure::Interrupted,  HttpFailure::TooLarge,
                                 HttpFailure::Redirect,   HttpFailure::Status,       HttpFailure::Disk};
    for (const char* language : {"Russian", "Kazakh", "English"}) {
        localisation().setLanguage(language);
        for (const HttpFailure failure : failures) {
            const QString text = failureText(failure);
            SCOPED_TRACE(text.toStdString());
            // Digits and technical words would give away a status code or an internal term, which
            // belong in the log and not in front of a customer. The pattern is tried on nine
            // failures in three languages, 27 texts in all.
            EXPECT_FALSE(text.contains(QRegularExpression("[0-9]|HTTP|JSON|[Ss]tatus|[Ee]rror")));
            EXPECT_TRUE(text.endsWith('.'));
        }
        // A slow server is not a missing connection, and nothing that a customer could do is left unsaid.
        EXPECT_NE(failureText(HttpFailure::TimedOut), failureText(HttpFailure::NoConnection));
    }
    // The loop ends in English, while the sentence compared next is Russian.
    localisation().setLanguage("Russian");
    EXPECT_EQ(failureText(HttpFailure::TimedOut), "Сервер отвечает слишком долго. Попробуйте ещё раз чуть позже.");
}

TEST_F(Requests, AFailureEndsWhereTheRequestAsked)
{
    const QString words = "Заказ уже закрыт";
    const QString status = localised("Errors/Status");
    const auto refuse = [&] { app.backEnd.fail("Probe", 409, words.toUtf8()); };
    const auto garble = [&] { app.backEnd.replace("Probe", "<html>"); };
    // One way for a request to end: spoil prepares the back end, shape adjusts the request, and
    // the last two fields are the callback's result and the message on screen. The refusal carries
    // its own words in the body, so the standard road also shows that they are not displayed
    // unless failureShowsBody() asks for them.
    struct Road {
        const char* name;
        std::function<void()> spoil;
        std::function<void(Request&, QString&)> shape;
        QString result;
        QString message;
    };
    const Road roads[]{
        {"standard", refuse, [](Request&, QString&) {}, "failed", status},
        {"the server's words", refuse, [](Request& request, QString&) { request.failureShowsBody(); }, "failed", words},
        {"silent", refuse, [](Request& request, QString&) { request.silent(); }, "failed", ""},
        {"in its own place", refuse,
         [](Request& request, QString& result) {
             request.failedWith([&](const QString& text) { result = "told: " + text; });
         },
         "told: " + status, ""},
        {"not JSON", garble,
         [](Request& request, QString& result) { request.unreadable([&] { result = "unreadable"; }); }, "unreadable",
         ""},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        road.spoil();
        // Declared outside the inner block because the callbacks write to it during settle(),
        // after the request object is gone.
        QString result = "nothing";
        {
            // Held by name so that shape can still alter the request after then() and failed() are
            // set. The block ends its life before settle(), as the end of the statement does for
            // the unnamed requests elsewhere.
            Request request = server().post("Probe");
            request.then<DefaultServerResponce>(&scene(), [&](const auto&) { result = "read"; }).failed([&] {
                result = "failed";
            });
            road.shape(request, result);
        }
        app.settle();
        EXPECT_EQ(result, road.result);
        EXPECT_EQ(app.message(), road.message);
        if (app.sees("ОК"))
            app.tap("ОК");
    }
}

TEST_F(Requests, OneBonusRequestAtATimeHoweverTheLastEnded)
{
    // Asks twice without letting the first answer arrive, and returns how many requests went out.
    // One is right each time: the second call is swallowed while the first is under way, and the
    // next round can ask again only if the last ending, whether dropped, unreadable or read,
    // cleared that state.
    const auto askTwice = [this] {
        app.backEnd.forgetRequests();
        Constaints::instance()->CreateBonusesData();
        Constaints::instance()->CreateBonusesData();
        app.settle();
        return app.backEnd.requests(bonusPath).size();
    };
    app.backEnd.drop(bonusPath);
    EXPECT_EQ(askTwice(), 1);
    app.backEnd.replace(bonusPath, "oops");
    EXPECT_EQ(askTwice(), 1);
    // The balance is sent as text here and as a number further down; both have to be read.
    app.backEnd.replace(bonusPath, R"({"bonuses":"12.5"})");
    EXPECT_EQ(askTwice(), 1);
    EXPECT_EQ(Constaints::instance()->GetUserBonusesData()->bonuses, 12.5);
    // Neither answer may touch the stored 12.5. The first names a balance of 5 but comes with an
    // error, and the second has no balance at all.
    for (const char* answer : {R"({"error":"Нет карты","bonuses":5})", R"({"cardLink":"https://card.example"})"}) {
        app.backEnd.replace(bonusPath, answer);
        EXPECT_EQ(askTwice(), 1) << answer;
        EXPECT_EQ(Constaints::instance()->GetUserBonusesData()->bonuses, 12.5) << "a balance that was not named";
    }

    app.backEnd.replace("GetRivezodirData.php", R"({"bonuses":3})");
    Constaints::instance()->LoadBonusesData();
    app.settle();
    EXPECT_EQ(Constaints::instance()->GetUserBonusesData()->bonuses, 3);
}

TEST(RefusedCustomer, IsSignedOutAndToldOnlyTheServersWords)
{
    // A missing token and an empty one are separate cases, hence the optional. told holds the
    // words expected on screen: "1" and true mark a refusal without words, so nothing is shown for
    // them, while a sentence from the server is shown as it stands to a customer who was signed
    // in.
    struct Case {
        std::optional<QString> token;
        const char* answer;
        QString told;
    };
    // A guest's record is dropped too, although nobody signs out.
    for (const auto& [token, answer, told] :
         {Case{demo::customerToken, R"({"error":"1"})", ""},
          Case{demo::customerToken, R"({"error":"Аккаунт заблокирован"})", "Аккаунт заблокирован"},
          Case{"", R"({"error":"Аккаунт заблокирован"})", ""}, Case{{}, R"({"error":true})", ""}}) {
        SCOPED_TRACE(answer);
        App app({.token = token});
        app.start();
        app.backEnd.replace("GetAccountInfo.php", answer);
        // The callback must not run for a refused account, so reaching it fails the test.
        Constaints::instance()->LoadUserData([](bool) { FAIL(); });
        app.settle();
        EXPECT_TRUE(AuthScript::isGuest());
        EXPECT_EQ(Constaints::instance()->GetUserData(), nullptr);
        EXPECT_FALSE(app.showsScreen("TabBar") || app.showsScreen("MenuScreen"));
        // A guest was not signed in, so is not told of signing out (the home screen may say that it has no account).
        if (token && !token->isEmpty()) {
            EXPECT_EQ(app.message(), told);
        }
        EXPECT_EQ(app.showsScreen("MessagePopUp") && app.sees("Вы вышли из аккаунта"), !told.isEmpty());
    }
}

TEST_F(Requests, RecordOfThePreviousCustomerIsDropped)
{
    // Both answers are held back until the account is deleted, so they arrive for a customer who
    // is no longer there. The settle() before the deletion sends the requests out; without it they
    // might start only afterwards, and the test would prove nothing.
    app.backEnd.hold("GetAccountInfo.php");
    app.backEnd.hold(bonusPath);
    Constaints::instance()->LoadUserData();
    Constaints::instance()->CreateBonusesData();
    app.settle();
    AuthScript::instance()->DeleteAccount();
    app.backEnd.release("GetAccountInfo.php");
    app.backEnd.release(bonusPath);
    app.settle();
    EXPECT_EQ(Constaints::instance()->GetUserData(), nullptr);
    EXPECT_EQ(Constaints::instance()->GetUserBonusesData(), nullptr);
    // The last customer's bonus record, which never came, does not keep the next one's from being asked for.
    app.backEnd.forgetRequests();
    Constaints::instance()->CreateBonusesData();
    app.settle();
    EXPECT_THAT(app.backEnd.requests(bonusPath), SizeIs(1));
}

TEST_F(Requests, PushSubscriptionIsSentOnceThereIsOne)
{
    // Called before a subscription exists, so there is nothing to send yet. The single request
    // must come once grant() supplies it, without a second call.
    Constaints::instance()->SavePushTokenToServer();
    app.push.grant("subscription");
    app.settle();
    const QList<demo::Request> sent = app.backEnd.requests("SetFirebaseToken.php");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].field("PushToken"), "subscription");
}

TEST_F(Requests, ReadingTheAccountSendsThePushSubscriptionBeforeAndAfter)
{
    app.push.grant("subscription");
    // Lets whatever the grant itself sends go out now, so that forgetRequests() clears it and it
    // is not counted in the loop.
    app.settle();
    // Before the account is read, with the bonus record it starts, and once it is read; a failed reading, only before.
    for (const auto& [fails, sends] : {std::pair{false, 3}, {true, 1}}) {
        if (fails)
            app.backEnd.fail("GetAccountInfo.php");
        app.backEnd.forgetRequests();
        Constaints::instance()->LoadUserData();
        app.settle();
        EXPECT_THAT(app.backEnd.requests("SetFirebaseToken.php"), SizeIs(sends)) << fails;
    }
}

TEST_F(Requests, SignatureJoinsTheApplicationIdAndTheValues)
{
    // printf 'bistro-push_+_a_+_1_+_' | sha512sum
    EXPECT_EQ(Constaints::instance()->GetHash({"a", "1"}).left(32), "9574525d1525b92b31eaa1774ee204b6");
}

TEST(StartUp, PushPermissionIsAskedAtMostEveryTwoDays)
{
    // The two cases lie an hour on either side of the 48-hour limit. With 49 hours the first start
    // asks and the restart must not, so the total stays at one. The time comes from the scene's
    // clock, the one to use when writing the preference.
    for (const auto& [hoursAgo, requests] : {std::pair{47, 0}, {49, 1}}) {
        App app;
        app.preferences().set("already_asked_push",
                              scene().clock().now().addSecs(-hoursAgo * 3600).toString(Qt::ISODate));
        app.start();
        app.restart();
        EXPECT_EQ(app.push.permissionRequests, requests) << hoursAgo;
        EXPECT_EQ(app.push.appId, "bistro-push");
    }
}

TEST(StartUp, FirstStartMakesAGuestAndAsksForTheMapWithoutAToken)
{
    App app;
    // The map's failure has to stay quiet at start, which the empty message below checks.
    app.backEnd.fail("GetMapData.php");
    app.start();
    EXPECT_EQ(app.keychain.value("UserToken"), "vtvbf_kifox");
    EXPECT_EQ(app.backEnd.requests("GetMapData.php").value(0).header("Authorization"), "");
    EXPECT_EQ(app.message(), "");
    EXPECT_THAT(app.androidPlugins.constructed, ElementsAre("com.morvane.quorin.ColorSettings"));
    EXPECT_EQ(app.backEnd.requests("GetAccountInfo.php").value(0).field("OS"), "Android");
}

TEST(StartUp, TheMapsDrawTheTilesThatTheServerNamesForAType)
{
    // The quotes are escaped because type_settings is a string that itself contains JSON. The
    // braces around it are added where the answer is put together.
    const QString settings = R"(\"template\":\"https://tiles.test/{theme}/{z}/{x}/{y}\")";
    // An answer that names no type leaves the brand's own tiles.
    for (const auto& [type, drawsNamed] : {std::pair("mapbox.map", true), std::pair("", false)}) {
        SCOPED_TRACE(type);
        App app;
        app.backEnd.replace("GetMapData.php",
                            QString(R"({"map_type":"%1","type_settings":"{%2}"})").arg(type, settings).toUtf8());
        app.start();
        // The {theme} placeholder has already been filled in with "day" in the provider's source.
        EXPECT_EQ(service<MapProvider>().source().addressTemplate.startsWith("https://tiles.test/day/"), drawsNamed);
    }
}

TEST(StartUp, TokenAmongThePreferencesLeavesThemOnlyOnceTheKeychainHoldsIt)
{
    for (const bool keychainWrites : {true, false}) {
        SCOPED_TRACE(keychainWrites ? "a keychain that writes" : "a keychain that fails or never answers");
        App app({.system = OperatingSystem::IPhone});
        app.keychain.writes = keychainWrites;
        app.preferences().set("UserToken", QString(demo::customerToken));
        app.start();
        // The copy in the preferences may go only after the keychain has taken the token. Removing
        // it sooner would sign the customer out whenever the keychain fails.
        EXPECT_EQ(app.preferences().has("UserToken"), !keychainWrites);
        EXPECT_EQ(app.backEnd.requests("GetAccountInfo.php").value(0).field("OS"), "iOS");
        EXPECT_THAT(app.androidPlugins.constructed, IsEmpty());

        // The same as a kill between storing it and leaving the preferences.
        app.restart();
        EXPECT_EQ(app.backEnd.requests("GetAccountInfo.php").last().header("Authorization"), demo::customerToken);
        EXPECT_EQ(app.keychain.secrets.value("UserToken"), keychainWrites ? demo::customerToken : "");

        // Deleting the account has to clear the token from wherever it was left. If a copy stayed
        // in the preferences, the restart would sign the customer in again.
        AuthScript::instance()->DeleteAccount();
        app.restart();
        EXPECT_FALSE(app.preferences().has("UserToken"));
        EXPECT_EQ(AuthScript::GetToken(), demo::guestToken);
    }
}

TEST(StartUp, WhatTheAppKeepsOnlyTheCustomersAccountCanRead)
{
    // Under this mask new files would normally get 0644 and folders 0755, so modes of 0600 and
    // 0700 must come from the app and not from a strict mask in the environment. The mask belongs
    // to the whole process, so it is put back at the end.
    const mode_t usualMask = umask(022);
    for (const bool isFromAnEarlierVersion : {false, true}) {
        SCOPED_TRACE(isFromAnEarlierVersion ? "files of an earlier version" : "a first start");
        App app({.token = demo::customerToken});
        const QDir data(app.dataFolder());
        // Files and folders made here carry the looser modes, and start() must tighten what
        // already exists as well as what it creates.
        if (isFromAnEarlierVersion) {
            for (const char* folder : {"mv", "imvoro"})
                data.mkdir(folder);
            for (const char* file : {"preferences.json", "mv/catalog", "imvoro/0123456789ABCDEF0123456789ABCDEF"}) {
                QFile made(data.filePath(file));
                made.open(QIODevice::WriteOnly);
                made.write("{}");
            }
            chmod(qPrintable(data.path()), 0755);
        }
        app.start();
        ASSERT_TRUE(QFile::exists(data.filePath("mv/catalog")) && QFile::exists(data.filePath("preferences.json")));

        const auto modeOf = [](const QString& path) {
            struct stat entry {};
            stat(qPrintable(path), &entry);
            return entry.st_mode & 0777;
        };
        EXPECT_EQ(modeOf(data.path()), 0700u);
        int files = 0;
        // Hidden entries and subfolders are included, so a file left readable deep inside is found
        // too.
        for (QDirIterator entries(data.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDirIterator::Subdirectories);
             entries.hasNext();) {
            const QFileInfo entry = entries.nextFileInfo();
            files += entry.isFile();
            EXPECT_EQ(modeOf(entry.filePath()), entry.isDir() ? 0700u : 0600u) << qPrintable(entry.filePath());
        }
        // Guards against an empty walk, in which the loop would check nothing and still pass.
        EXPECT_GT(files, 5) << "the preferences, the menu and its pictures";
    }
    umask(usualMask);
}

TEST(StartUp, GuestHiderTellsAGuestByTheGuestTokenOrNone)
{
    // An empty token is not the same as none here: nullopt shows the guests' panel and "" does
    // not.
    const std::pair<std::optional<QString>, bool> cases[] = {
        {std::nullopt, true}, {demo::guestToken, true}, {"", false}, {demo::customerToken, false}};
    for (const auto& [token, isGuest] : cases) {
        App app({.token = token});
        // The panel starts inactive, so seeing it proves that GuestUserHider switched it on. The
        // app is only loaded with this scene and not started, which leaves the token as given.
        app.load("Node { GuestUserHider { panel: p } Node { id: p; name: 'ForGuests'; active: false } }");
        EXPECT_EQ(app.shows("ForGuests"), isGuest) << token.value_or("none").toStdString();
    }
}

TEST(StartUp, TestAccountTokenIsTakenAtEveryStart)
{
    App app({.editBrand = [](BrandFolder& brand) { brand.sceneValues["testAccountToken"] = demo::customerToken; }});
    app.start();
    EXPECT_EQ(app.keychain.value("UserToken"), demo::customerToken);
    // Signing out does not outlast a restart, because the brand's value is taken again at the next
    // start.
    AuthScript::instance()->DeleteAccount();
    app.restart();
    EXPECT_EQ(app.keychain.value("UserToken"), demo::customerToken);
}

TEST(StartUp, SplashVideoPlaysToItsEndAndABrokenOneKeepsNobodyOut)
{
    // The first run plays the brand's own video and the second names a file that does not exist.
    // Both must arrive at the tab bar.
    for (const bool broken : {false, true}) {
        App app({.brand = "cafe",
                 .editBrand =
                     [broken](BrandFolder& brand) {
                         if (broken)
                             brand.sceneValues["splashVideo"] = "/no/such/video.mp4";
                     },
                 .realVideo = true});
        app.start();
        EXPECT_TRUE(app.showsScreen("TabBar"));
    }
}

TEST(LargeAnswers, AreToldAsAnswersThatCouldNotBeReadOnEveryRoadAndNeverAsAMissingConnection)
{
    App app({.token = demo::customerToken});
    app.start();
    const QString path = "NewApi/User/GetRivezodirData.php";
    // Each road sends the spoilt answer and says what it made of it.
    const auto roads = std::to_array<std::pair<const char*, std::function<QString()>>>({
        {"told",
         [&] {
             server().post(path).unreadableFails().then<DefaultServerResponce>(&scene(), [](const auto&) {});
             app.settle();
             return app.message();
         }},
        {"silent",
         [&] {
             // Joined with the message on return, so plain "nothing" proves two things at once: no
             // callback ran and nothing was shown.
             QString result = "nothing";
             server()
                 .post(path)
                 .then<DefaultServerResponce>(&scene(), [&](const auto&) { result = "read"; })
                 .failed([&] { result = "failed"; });
             app.settle();
             return result + app.message();
         }},
        {"changing",
         [&] {
             QString result = "nothing";
             server()
                 .post(path)
                 .changes(AfterLoss::SayItMayBeDone, [&] { result = "may be done"; })
                 .then<DefaultServerResponce>(&scene(), [&](const auto&) { result = "read"; });
             app.settle();
             return result + app.message();
         }},
        {"picture",
         [&] {
             QString result = "nothing";
             Imvoro::get(&scene())
                 .load(app.backEnd.url() + "pictures/card/1.png")
                 .into(QImage())
                 .withErrorAction([&](const QString& error) { result = error; })
                 .start(true);
             EXPECT_TRUE(app.waitFor([&] { return result != "nothing"; }));
             // Keeps the first five words, "The file is larger than", and leaves out the size that
             // follows.
             return result.section(' ', 0, 4);
         }},
    });
    // Keyed by std::string so that at() finds a road by its text and not by the address of a
    // literal. A road without an entry here makes at() throw.
    const std::map<std::string, QString> expected{{"told", localised("Errors/Unreadable")},
                                                  {"silent", "nothing"},
                                                  {"changing", "may be done"},
                                                  {"picture", "The file is larger than"}};
    const auto spoils = std::to_array<std::pair<const char*, std::function<void(const QString&)>>>({
        {"without end", [&](const QString& spoilt) { app.backEnd.sendEndlessly(spoilt); }},
        {"inflating past its ceiling", [&](const QString& spoilt) { app.backEnd.sendInflating(spoilt); }},
    });
    for (const auto& [spoilName, spoil] : spoils) {
        for (const auto& [road, outcome] : roads) {
            SCOPED_TRACE(std::string(spoilName) + ", " + road);
            // Both paths are spoilt for every road: the first three ask for the record and the
            // last for the picture.
            spoil(path);
            spoil("card/1.png");
            EXPECT_EQ(outcome(), expected.at(road));
            if (app.sees("ОК"))
                app.tap("ОК");
        }
    }
}
