/*
 * Walks the sign-in from the profile tab to the main window against a scripted back end: by SMS
 * code, through the messenger's bot, and by registering a new number. The SignIn fixture opens the
 * phone screen before the test body; tests that need a brand, a time limit or a new app for each
 * case build their own App. A test spoils, drops or holds an answer under its script's name before
 * the tap that asks for it, then checks requests, messages and the stored token. 9001234567 has an
 * account and 9005550011 has none, which decides between logging in and the form.
 */
#include "account/sign_in/calendar.h"
#include "account/sign_in/code_screen.h"
#include "account/sign_in/phone_screen.h"
#include "account/sign_in/registration_form.h"
#include "engine/text/localisation.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/toolkit/scroll/scroll_motion.h"
#include "journeys/sign_in_steps.h"
#include "support/contrast.h"

#include <QJsonDocument>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Lists everything under an item, each child followed by its own descendants; the item itself is
// left out. The calendar tests use it to find cells by their properties.
QList<QQuickItem*> itemsBelow(QQuickItem* item)
{
    QList<QQuickItem*> items;
    for (QQuickItem* child : item->childItems())
        items << child << itemsBelow(child);
    return items;
}

// Stands outside the fixture so that tests with an App of their own can share it. It starts the
// app itself, so anything that must be in place at the start has to be set before the call.
void openSignIn(App& app)
{
    app.start();
    app.tap("ProfileTab");
    app.tap("Войти");
}

struct SignIn : testing::Test {
    // Members are built before the constructor's body runs, so app is ready here although it is
    // declared last.
    SignIn() { openSignIn(app); }

    /// What the customer does in the messenger.
    void confirmInBot(const QString& digits = {})
    {
        // Asking for the link the app last opened is what tells the back end that the customer
        // confirmed. Digits are added to its path to confirm with another number, as in
        // "/79005550011". A link must have been opened before, as last() needs a list that is not
        // empty. The two seconds after it leave room for several polls.
        service<HttpClient>().send({.url = app.opener.opened.last() + digits}, &scene(), [](const HttpAnswer&) {});
        app.wait(2);
    }

    /// Sends a filled form while neither the account nor a sign-in is answered.
    void registerUnanswered()
    {
        fillRegistration(app);
        // Both are dropped because the app follows a lost account answer with a log-in of its own.
        // If only the first were lost, that log-in would settle whether the account exists.
        app.backEnd.drop("CreateAccount.php");
        app.backEnd.drop("LogIn.php");
        app.tap("Зарегистрироваться");
    }

    App app;
};

} // namespace

TEST_F(SignIn, BySmsCodeWhichOnlyTheServerJudges)
{
    app.location.position = DevicePosition{55.755831, 37.617299};
    app.screenshot("sign-in-phone");
    askForCode(app, "9001234567");
    // The check carries the position in shortened form, 55.755831 as 55.75583 and 37.617299 as
    // 37.6173, and the number's plus sign is escaped as %2B.
    EXPECT_EQ(app.backEnd.requests("CheckPhone.php").value(0).body,
              "Phone=%2B79001234567&IsTelegram=0&Lattitude=55.75583&Longitude=37.6173");
    EXPECT_EQ(app.backEnd.requests("CheckPhone.php").value(0).header("Authorization"), "");
    // The position is wanted for the check alone, so the search must not run on behind the code
    // screen.
    EXPECT_EQ(app.location.status(), Location::Status::Stopped);
    const demo::Request sms = app.backEnd.requests("SendCode.php").value(0);
    // The hash is worked out again from the number with its plus sign and the temp value of the
    // same request, in that order.
    EXPECT_EQ(sms.field("hash"), Constaints::instance()->GetHash({"+79001234567", sms.field("temp")}));
    EXPECT_EQ(sms.header("Authorization"), "");
    EXPECT_EQ(sms.header("lang"), "ru") << "a refusal's text is the customer's to read";

    EXPECT_EQ(app.textOf("CodeNumber"), "+7 (900) 123-45-67");
    app.typeText("99");
    app.screenshot("sign-in-code");
    // The fourth digit sends the code by itself. After the first "99" nothing is asked; the second
    // completes 9999, and the refusal appears with no button pressed.
    app.typeText("99");
    EXPECT_EQ(app.message(), "Пожалуйста, попробуйте еще раз");
    EXPECT_TRUE(findInScene<EnterCode>()->incorrectBorder.value()) << "a refusal without words is a mistyped code";
    app.press(Stage::centreOf(app.find("ОК")));
    app.release();
    app.wait(0.5);
    app.screenshot("sign-in-code-again");
    // The next code can be typed at once, while the message still fades, without tapping the field or deleting the
    // wrong one.
    app.typeText(demo::smsCode);
    EXPECT_EQ(app.backEnd.requests("LogIn.php").last().field("Code"), demo::smsCode);
    EXPECT_THAT(app.backEnd.requests("LogIn.php").last().fieldNames(), ElementsAre("Phone", "Code"));
    EXPECT_EQ(app.keychain.value("UserToken"), demo::customerToken);
    EXPECT_TRUE(app.sees("HomeTab"));
    EXPECT_FALSE(App::log().join(' ').contains(demo::customerToken));
    EXPECT_EQ(app.backEnd.requests("LogIn.php").last().header("Authorization"), "") << "a guest's token proves nothing";
    EXPECT_FALSE(app.showsScreen("CodeScreen"));
    // The sign-in screens have left the back stack too, and the next sign-in starts at the number.
    app.back();
    EXPECT_FALSE(app.showsScreen("PhoneScreen") || app.showsScreen("CodeScreen"));
    EXPECT_TRUE(app.sees("HomeTab"));
    // Deleting the account brings up the sign-in without a tap on the profile tab, so it shows
    // which of its screens a new sign-in begins with.
    AuthScript::instance()->DeleteAccount();
    app.settle();
    EXPECT_TRUE(app.showsScreen("PhoneScreen"));
    EXPECT_FALSE(app.showsScreen("CodeScreen"));
    app.back();
    EXPECT_FALSE(app.showsScreen("PhoneScreen") || app.showsScreen("CodeScreen"));
}

TEST_F(SignIn, ANumberSubmittedAgainWhileThePositionIsSoughtIsCheckedOnce)
{
    app.type("PhoneField", "9001234567");
    app.tap("Consent");
    // The check is slow to come, so the screen stays while the second search for the position ends too.
    app.backEnd.hold("CheckPhone.php");
    for (int press = 0; press < 2; ++press) {
        app.tap("PhoneField");
        // Return submits the number as the button does. The second press comes a second after the
        // first, while the first is still waiting for a position.
        app.pressKey(Qt::Key_Return);
        app.wait(1);
    }
    // A second check, had the second press started one, would wait for its own search to run out.
    // Counting at once would miss it.
    app.wait(8);
    EXPECT_EQ(app.backEnd.heldCount(), 1);
    app.backEnd.release("CheckPhone.php");
    app.settle();
    EXPECT_THAT(app.backEnd.requests("SendCode.php"), SizeIs(1));
    EXPECT_TRUE(app.showsScreen("CodeScreen"));
}

TEST_F(SignIn, NothingIsSentWithoutAFullNumberAndConsentAndAGuestCanLeave)
{
    // Nine digits and no consent: both faults must be shown by the same press, not one after the
    // other.
    app.type("PhoneField", "900123456");
    app.tap("Получить код");
    EXPECT_TRUE(app.shows("примите соглашение"));
    EXPECT_TRUE(findInScene<EnterPhone>()->incorrectBorder.value());
    EXPECT_TRUE(app.sees("10 цифр после +7"));
    app.screenshot("sign-in-phone-fault");
    // The frame goes once the number is whole, and comes back at the next press when it is not.
    app.type("PhoneField", "90012345");
    EXPECT_TRUE(findInScene<EnterPhone>()->incorrectBorder.value());
    app.type("PhoneField", "9001234567");
    EXPECT_FALSE(findInScene<EnterPhone>()->incorrectBorder.value());
    app.type("PhoneField", "900123456");
    app.tap("Consent");
    app.tap("Получить код");
    // The check is sent only after the search for a position, so its absence means something only
    // once that search has had its time.
    app.wait(8);
    EXPECT_THAT(app.backEnd.requests("CheckPhone.php"), IsEmpty());
    app.tap("Пользовательское соглашение");
    EXPECT_THAT(app.opener.opened, ElementsAre(app.backEnd.url() + "NewApi/Misc/Agreement.php"));
    app.tap("Close");
    EXPECT_TRUE(app.sees("HomeTab"));
}

TEST_F(SignIn, LeavingTheCodeScreenDropsItsAnswerAndNoSecondSmsBeforeTheCountdownEnds)
{
    askForCode(app, "9001234567");
    // The pointer is used through the whole test: the screen outlives being left, so its state has
    // to be cleared rather than built anew.
    const EnterCode* codeScreen = findInScene<EnterCode>();
    // A mistyped code's frame goes with the next digit, and with the screen.
    for (const bool isLeft : {false, true}) {
        app.typeText("9999");
        app.tap("ОК");
        ASSERT_TRUE(codeScreen->incorrectBorder.value());
        if (isLeft) {
            app.back();
            askForCode(app, "9001234567");
        } else {
            app.typeText("1");
        }
        EXPECT_FALSE(codeScreen->incorrectBorder.value()) << isLeft;
    }
    app.backEnd.hold("LogIn.php");
    app.typeText(demo::smsCode);
    EXPECT_TRUE(codeScreen->busy.value());
    app.back();
    // This answer would sign the customer in, but it comes after they have gone back. It must be
    // dropped: no token is stored and the phone screen stays.
    app.backEnd.release("LogIn.php");
    app.settle();
    EXPECT_TRUE(AuthScript::isGuest());
    EXPECT_TRUE(app.showsScreen("PhoneScreen"));

    askForCode(app, "9001234567");
    // The number has now been submitted three times, yet one SMS has gone out, because the
    // countdown of the first is still running.
    EXPECT_THAT(app.backEnd.requests("SendCode.php"), SizeIs(1));
    EXPECT_FALSE(app.shows("Отправить код ещё раз"));
    app.wait(60);
    // A refusal that does not say why still says something.
    for (const auto& [answer, message] :
         {std::pair(R"({"status":"ERROR","status_text":"Слишком много попыток"})", "Слишком много попыток"),
          std::pair(R"({"status":"ERROR"})", "Пожалуйста, попробуйте еще раз")}) {
        app.wait(60);
        app.backEnd.replace("SendCode.php", answer);
        app.tap("Отправить код ещё раз");
        // A request for another SMS names the phone alone, without the hash and temp fields that
        // go with the first one.
        EXPECT_THAT(app.backEnd.requests("SendCode.php").last().fieldNames(), ElementsAre("Phone"));
        EXPECT_EQ(app.message(), message);
        app.tap("ОК");
    }
}

TEST_F(SignIn, RefusalsAreShownAndAnEmptyTokenIsOne)
{
    // An answer without the flag is outside the area, and one that does not say why asks to try again. Either way
    // the button is given back.
    for (const auto& [answer, message] :
         {std::pair(R"({"outOfAreaTitle":"Увы","outOfAreaMessage":"Мы здесь не работаем"})", "Мы здесь не работаем"),
          std::pair(R"({"outOfAreaMessage":"Доставляем только в Москве"})", "Доставляем только в Москве"),
          std::pair(R"({"error":"Номер заблокирован","isInArea":true,"isHaveAccount":true})", "Номер заблокирован"),
          std::pair("{}", "Пожалуйста, попробуйте еще раз")}) {
        // askForCode returns on a message as well as on the code screen, so it serves for numbers
        // that are turned away. It also looks at the consent switch before tapping it, so later
        // rounds do not turn it off again.
        app.backEnd.replace("CheckPhone.php", answer);
        askForCode(app, "9001234567");
        EXPECT_EQ(app.message(), message);
        app.tap("ОК");
        EXPECT_FALSE(findInScene<EnterPhone>()->busy.value());
    }

    // The phone check must pass again, or the refusals of the SMS itself would never be reached.
    app.backEnd.restore("CheckPhone.php");
    for (const auto& [answer, message] :
         {std::pair(R"({"status":"ERROR","status_text":"Номер заблокирован"})", "Номер заблокирован"),
          std::pair(R"({"status":"ERROR"})", "Пожалуйста, попробуйте еще раз")}) {
        app.backEnd.replace("SendCode.php", answer);
        askForCode(app, "9001234567");
        EXPECT_EQ(app.message(), message);
        app.tap("ОК");
    }

    app.backEnd.restore("SendCode.php");
    // The refusal comes with a token beside it. The error has to win, or a refused code would sign
    // the customer in.
    app.backEnd.replace("LogIn.php", R"({"error":"Код устарел","token":"t"})");
    askForCode(app, "9001234567");
    app.typeText(demo::smsCode);
    EXPECT_EQ(app.message(), "Код устарел");
    app.tap("ОК");
    EXPECT_TRUE(AuthScript::isGuest());

    // Here the flag says that all is well and only the token is missing. Storing an empty one
    // would leave a sign-in that cannot be used, so it has to end in a message too.
    app.backEnd.replace("LogIn.php", R"({"error":false,"token":""})");
    app.typeText(demo::smsCode);
    EXPECT_NE(app.message(), "");
    EXPECT_TRUE(AuthScript::isGuest());
}

TEST_F(SignIn, ThroughTheBotWhichWaitsWhileTheCustomerIsAway)
{
    app.tap("Consent");
    for (const auto& [answer, message] :
         {std::pair(R"({"isInArea":true,"token":"t","urlToBot":"https://t.me/x"})", "Пожалуйста, попробуйте еще раз"),
          std::pair(R"({"isSuccess":true,"isInArea":true,"token":"","urlToBot":"https://t.me/x"})",
                    "Пожалуйста, попробуйте еще раз"),
          std::pair(R"({"isSuccess":true,"isInArea":true,"token":"t"})", "Пожалуйста, попробуйте еще раз"),
          std::pair(R"({"error":"Бот недоступен","isSuccess":true,"isInArea":true,"token":"t"})", "Бот недоступен"),
          std::pair(R"({"isSuccess":true,"token":"t","urlToBot":"https://t.me/x","outOfAreaTitle":"Увы",)"
                    R"("outOfAreaMessage":"Мы здесь не работаем"})",
                    "Мы здесь не работаем")}) {
        // The first three answers each lack one thing the road needs: the success flag, the token
        // or the link. The fourth adds an error in words, and the last lacks the area flag. None
        // of them may open the messenger.
        app.backEnd.replace("AddTelegramToken.php", answer);
        app.tap("Войти через Telegram");
        EXPECT_EQ(app.message(), message);
        EXPECT_THAT(app.opener.opened, IsEmpty());
        app.tap("ОК");
    }
    app.backEnd.restore("AddTelegramToken.php");

    // Only a poll answer that says it succeeded gives the number.
    app.backEnd.replace("GetTelegramPhone.php", R"({"isSuccess":false,"phone":"79001234567"})");
    // The bot is waited for ten seconds, not less.
    const double asked = scene().clock().time();
    app.tap("Войти через Telegram");
    app.wait(asked + 9.5 - scene().clock().time());
    EXPECT_EQ(app.message(), "");
    EXPECT_LE(app.backEnd.requests("GetTelegramPhone.php").size(), 20) << "the bot is asked about twice a second";
    // This takes the clock to 10.5 seconds, just past the limit.
    app.wait(1);
    EXPECT_TRUE(app.message().startsWith("Авторизация через телеграм отменена"));
    EXPECT_THAT(app.backEnd.requests("CheckPhone.php"), IsEmpty());
    app.tap("ОК");
    app.backEnd.restore("GetTelegramPhone.php");

    app.tap("Войти через Telegram");
    scene().setFocus(false);
    // Thirty seconds is three times the limit, yet the sign-in is still alive afterwards: time
    // spent away from the app is not counted against the customer.
    app.wait(30);
    scene().setFocus(true);
    // Polls do not wait for each other: of several answered with the number, only the first starts the check.
    app.backEnd.hold("GetTelegramPhone.php");
    // The two seconds inside confirmInBot let several polls pile up unanswered, and the release
    // then answers them together. Without the hold the first answer would end the polling and the
    // case would not arise.
    confirmInBot();
    app.backEnd.release("GetTelegramPhone.php");
    app.settle();
    // The bot gives the number without its "+", and the check is the bot road's, without a position.
    EXPECT_THAT(app.backEnd.requests("CheckPhone.php"), SizeIs(1));
    EXPECT_EQ(app.backEnd.requests("CheckPhone.php").value(0).body, "Phone=%2B79001234567&IsTelegram=1");
    // The bot's token stands where the SMS road sends its code.
    EXPECT_THAT(app.backEnd.requests("LogIn.php").value(0).fieldNames(), ElementsAre("Phone", "TelegramToken"));
    EXPECT_EQ(app.keychain.value("UserToken"), demo::customerToken);
    EXPECT_TRUE(app.sees("HomeTab"));
}

TEST_F(SignIn, TheBotsPollStopsAtItsFirstRefusalOrFailure)
{
    // One refusal comes with the server's words, which are repeated as they are. The other is a
    // failure without words, for which the app has its own text.
    const std::pair<std::function<void()>, QString> spoilings[] = {
        {[&] { app.backEnd.replace("GetTelegramPhone.php", R"({"error":"Бот недоступен"})"); }, "Бот недоступен"},
        {[&] { app.backEnd.fail("GetTelegramPhone.php"); }, localised("Errors/Status")},
    };
    app.tap("Consent");
    for (const auto& [spoil, said] : spoilings) {
        SCOPED_TRACE(said.toStdString());
        spoil();
        app.tap("Войти через Telegram");
        app.wait(1);
        EXPECT_EQ(app.message(), said);
        app.tap("ОК");
        // The polls are counted after the message and again two seconds later. At two a second,
        // polling that had not stopped would add about four.
        const qsizetype polls = app.backEnd.requests("GetTelegramPhone.php").size();
        app.wait(2);
        EXPECT_EQ(app.backEnd.requests("GetTelegramPhone.php").size(), polls);
        EXPECT_FALSE(findInScene<EnterPhone>()->busy.value());
    }
}

TEST_F(SignIn, ThePhoneScreenLeftAndShownAgainStartsAfresh)
{
    const EnterPhone* phoneScreen = findInScene<EnterPhone>();
    app.tap("Consent");
    // A bot sign-in that the customer walks away from does not go on behind the screen.
    app.backEnd.hold("AddTelegramToken.php");
    app.tap("Войти через Telegram");
    // The hold makes the moment visible in which the screen waits for the bot's link; answered at
    // once, it would pass before it could be checked.
    EXPECT_TRUE(phoneScreen->busy.value());
    app.backEnd.release("AddTelegramToken.php");
    app.settle();
    app.tap("Close");
    app.tap("ProfileTab");
    app.tap("Войти");
    // Eleven seconds outlast the bot's ten, so a limit still running from the abandoned sign-in
    // would have raised its message by now.
    app.wait(11);
    EXPECT_EQ(app.message(), "") << "the time limit of the sign-in that was left";

    // The number is checked and its SMS sent while the app is in the background.
    app.type("PhoneField", "9001234567");
    app.backEnd.hold("CheckPhone.php");
    app.tap("Получить код");
    // The check goes out only after the search for a position, so the test waits for the request
    // itself before taking the focus away. Otherwise the app might go to the background with
    // nothing asked yet.
    ASSERT_TRUE(app.waitFor([&] { return app.backEnd.heldCount("CheckPhone.php") == 1; }));
    EXPECT_TRUE(phoneScreen->busy.value());
    scene().setFocus(false);
    app.backEnd.release("CheckPhone.php");
    ASSERT_TRUE(app.waitFor([&] { return app.showsScreen("CodeScreen"); }));
    EXPECT_FALSE(app.showsScreen("PhoneScreen"));
    scene().setFocus(true);
    app.back();
    ASSERT_TRUE(app.showsScreen("PhoneScreen"));
    EXPECT_FALSE(phoneScreen->busy.value()) << "the check was answered";
    // Back in the foreground, the bot is asked as the first time.
    app.tap("Войти через Telegram");
    confirmInBot();
    EXPECT_EQ(app.keychain.value("UserToken"), demo::customerToken);
}

TEST_F(SignIn, NewNumberThroughTheBotRegistersWithTheBotsToken)
{
    // A number that comes with its "+" keeps it as it is.
    app.backEnd.edit("GetTelegramPhone.php", [](QJsonObject& answer) {
        if (const QString phone = answer["phone"].toString(); !phone.isEmpty())
            answer["phone"] = '+' + phone;
    });
    app.tap("Consent");
    app.tap("Войти через Telegram");
    // The bot's token is what follows the last slash of the opened link. It is noted here to be
    // compared with the one the registration sends.
    const QString botToken = app.opener.opened.last().section('/', -1);
    confirmInBot("/79005550011");
    EXPECT_EQ(app.backEnd.requests("CheckPhone.php").value(0).field("Phone"), "+79005550011");
    // The number has no account, so there is nothing to log in to. The bot has already vouched for
    // it, so the form comes up with no code asked for.
    EXPECT_THAT(app.backEnd.requests("LogIn.php"), IsEmpty());
    EXPECT_FALSE(app.showsScreen("PhoneScreen"));

    fillRegistrationForm(app);
    app.tap("Зарегистрироваться");
    const demo::Request created = app.backEnd.requests("CreateAccount.php").value(0);
    // Counting from zero, place 8 comes after Phone, Name, Birthday, Email, ReferalCode, Gender,
    // OS and Children. A registration by SMS has its Code there; this one has the bot's token
    // instead.
    EXPECT_EQ(created.fields.value(8), std::pair(QString("TelegramToken"), botToken));
    EXPECT_FALSE(AuthScript::isGuest());
}

TEST_F(SignIn, NewNumberRegistersAndAMistypedCodeIsCorrectedWithoutLosingTheForm)
{
    // Reads the four frames in the order name, middle name, date, email. The arrays compared with
    // it below follow the same order.
    const auto frames = [] {
        const EnterData* form = findInScene<EnterData>();
        return std::array{form->incorrectNameBorder.value(), form->incorrectMiddleBorder.value(),
                          form->incorrectDateBorder.value(), form->incorrectEmailBorder.value()};
    };
    askForCode(app, "9005550011");
    // The code of a new number is judged only with the account.
    app.typeText("4321");
    // Nothing has been filled in yet, so this one press has to mark all four required fields.
    app.tap("Зарегистрироваться");
    EXPECT_EQ(frames(), (std::array{true, true, true, true}));
    app.screenshot("registration-faults");
    EXPECT_TRUE(app.sees("Укажите имя") && app.sees("Укажите адрес почты"));
    // Each frame goes with its fault, not at the next press.
    app.type("NameField", "Ольга");
    // An address with no dot after the @ replaces one fault with another: the field is no longer
    // empty, so its text changes while its frame stays.
    app.type("EmailField", "Olga@example");
    EXPECT_EQ(frames(), (std::array{false, true, true, true}));
    EXPECT_FALSE(app.shows("Укажите имя"));
    EXPECT_TRUE(app.sees("Неверный адрес почты"));
    fillRegistrationForm(app);
    EXPECT_EQ(frames(), (std::array{false, false, false, false}));
    app.tap("Женщина");
    EXPECT_FALSE(findInScene<EnterData>()->male_toggle->isSelected()) << "one gender at a time";
    app.tap("У меня есть дети");
    app.screenshot("registration");

    app.tap("Зарегистрироваться");
    EXPECT_THAT(app.message().toStdString(), testing::HasSubstr("код из SMS"));
    app.screenshot("registration-code-doubted");
    // The doubt about the code can be left in three ways, tried in turn: a tap beside it and
    // "Отмена" both stay on the form, and "Изменить код" goes back to the code screen.
    app.tapAt({10, 10});
    EXPECT_FALSE(app.showsScreen("MessagePopUp")) << "the doubt may be tapped away";
    app.tap("Зарегистрироваться");
    app.tap("Отмена");
    EXPECT_TRUE(app.showsScreen("RegistrationScreen"));
    app.tap("Зарегистрироваться");
    app.tap("Изменить код");
    EXPECT_TRUE(app.showsScreen("CodeScreen"));
    EXPECT_FALSE(app.showsScreen("RegistrationScreen"));
    EXPECT_EQ(app.textOf("CodeNumber"), "+7 (900) 555-00-11");
    app.typeText(demo::smsCode);
    ASSERT_TRUE(app.showsScreen("RegistrationScreen"));
    // The form was filled before the code was corrected, and the customer must find it as it was
    // left.
    EXPECT_EQ(app.textOf("NameField"), "Ольга");
    EXPECT_EQ(app.textOf("EmailField"), "Olga@example.org");
    EXPECT_TRUE(AuthScript::isGuest());
    app.backEnd.forgetRequests();
    app.tap("Зарегистрироваться");
    // The calendar opens in March, today's month, so the year 1961 and the day 14 give 1961.03.14.
    // Each part of the name is followed by a space, the last one too, and the empty ReferalCode is
    // sent all the same.
    const QList<std::pair<QString, QString>> form{{"Phone", "+79005550011"},  {"Name", "Ольга Петровна "},
                                                  {"Birthday", "1961.03.14"}, {"Email", "Olga@example.org"},
                                                  {"ReferalCode", ""},        {"Gender", "F"},
                                                  {"OS", "Android"},          {"Children", "1"},
                                                  {"Code", demo::smsCode}};
    EXPECT_EQ(app.backEnd.requests("CreateAccount.php").last().fields, form);
    EXPECT_FALSE(AuthScript::isGuest());
    app.settle();
    EXPECT_THAT(app.backEnd.requests("CreateRivezodirData.php"), testing::Not(IsEmpty()))
        << "the new account's bonus card";
}

TEST_F(SignIn, EachRequiredFieldAloneKeepsTheAccountBack)
{
    fillRegistration(app);
    EnterData* form = findInScene<EnterData>();
    const auto frames = [form] {
        return std::array{form->incorrectNameBorder.value(), form->incorrectMiddleBorder.value(),
                          form->incorrectDateBorder.value(), form->incorrectEmailBorder.value()};
    };
    // The faults stand in the order of frames(), so a fault's index is also the place of the one
    // frame expected. Spoiling the third, the date, must give false, false, true, false.
    const std::vector<std::function<void(bool)>> faults{
        [&](bool spoil) { app.type("NameField", spoil ? "" : "Ольга"); },
        [&](bool spoil) { app.type("MiddleNameField", spoil ? "" : "Петровна"); },
        [&](bool spoil) {
            // The date is picked in the calendar, not typed, so it is taken back through the
            // form's own object instead of by an empty text.
            if (spoil)
                return form->dateScript->UnselectDate();
            app.tap("BirthdayField");
            app.tap("14");
        },
        [&](bool spoil) { app.type("EmailField", spoil ? "Olga@example" : "Olga@example.org"); },
    };
    for (std::size_t fault = 0; fault < faults.size(); ++fault) {
        faults[fault](true);
        app.tap("Зарегистрироваться");
        // The braces set all four to false, and the next line then marks the one field that was
        // spoilt.
        std::array<bool, 4> expected{};
        expected[fault] = true;
        EXPECT_EQ(frames(), expected) << fault;
        EXPECT_THAT(app.backEnd.requests("CreateAccount.php"), IsEmpty()) << fault;
        // The field is mended before the next round. Otherwise faults would add up and more than
        // one frame would show.
        faults[fault](false);
    }
}

TEST_F(SignIn, TheFormStartsAsAManAndEachGenderRowChoosesItsOwn)
{
    fillRegistration(app);
    const EnterData* form = findInScene<EnterData>();
    // Both switches are read together, so a row that turned its own on without turning the other
    // off would be caught.
    const auto chosen = [form] {
        return std::pair{form->male_toggle->isSelected(), form->female_toggle->isSelected()};
    };
    EXPECT_EQ(chosen(), std::pair(true, false));
    app.tap("Женщина");
    EXPECT_EQ(chosen(), std::pair(false, true));
    app.tap("Мужчина");
    EXPECT_EQ(chosen(), std::pair(true, false));
    app.tap("Зарегистрироваться");
    ASSERT_THAT(app.backEnd.requests("CreateAccount.php"), SizeIs(1));
    EXPECT_THAT(app.backEnd.requests("CreateAccount.php").last().fields,
                testing::Contains(std::pair<QString, QString>("Gender", "M")));
}

TEST_F(SignIn, TheFormIsBusyWhileTheAccountIsMade)
{
    fillRegistration(app);
    // The hold keeps the request unanswered for as long as the checks of the busy form need.
    app.backEnd.hold("CreateAccount.php");
    app.tap("Зарегистрироваться");
    EXPECT_TRUE(findInScene<EnterData>()->busy.value());
    EXPECT_FALSE(app.shows("Зарегистрироваться")) << "no second account is asked for meanwhile";
    app.backEnd.release("CreateAccount.php");
    app.settle();
    EXPECT_FALSE(AuthScript::isGuest());
}

TEST_F(SignIn, TheFormIsBusyWhileItSignsInToAnAccountThatMayHaveBeenMade)
{
    registerUnanswered();
    ASSERT_TRUE(app.message().startsWith("Связь прервалась"));
    // LogIn.php is still set to lose its answers. It is restored before it is held, so that the
    // release delivers an answer the app can use.
    app.backEnd.restore("LogIn.php");
    app.backEnd.hold("LogIn.php");
    app.tap("Войти");
    EXPECT_TRUE(findInScene<EnterData>()->busy.value());
    app.backEnd.release("LogIn.php");
    app.settle();
    EXPECT_FALSE(AuthScript::isGuest()) << "signed in to the account that the lost answer made";
}

TEST_F(SignIn, SigningInAfterALostAnswerThatMadeNoAccountAsksToTryAgain)
{
    fillRegistration(app);
    // A failed request makes no account, while a dropped one makes it and loses only the answer.
    // The first log-in is dropped as well, so the app cannot tell the two apart until the customer
    // asks again.
    app.backEnd.fail("CreateAccount.php");
    app.backEnd.drop("LogIn.php");
    app.tap("Зарегистрироваться");
    ASSERT_TRUE(app.message().startsWith("Связь прервалась"));
    app.backEnd.restore("LogIn.php");
    app.tap("Войти");
    // Now it is known that there is no account: the code is not in doubt.
    EXPECT_EQ(app.message(), "Пожалуйста, попробуйте еще раз");
}

TEST_F(SignIn, TheFormKeepsWhatWasTypedOnlyForTheSameNumberAndCustomer)
{
    const auto reachForm = [this](const QString& number) {
        askForCode(app, number);
        app.typeText(demo::smsCode);
        ASSERT_TRUE(app.showsScreen("RegistrationScreen"));
    };
    // Covers the name, the date, the switch for children and two of the frames, so both what was
    // entered and its faults are looked for.
    const auto isEmpty = [this] {
        const EnterData* form = findInScene<EnterData>();
        return app.textOf("NameField").isEmpty() && form->dateScript->date().isEmpty() &&
               !form->hasChildren->isOn.value() && !form->incorrectMiddleBorder.value() &&
               !form->incorrectEmailBorder.value();
    };
    reachForm("9005550011");
    app.type("NameField", "Ольга");
    // The faults of a form sent half filled are not another number's.
    app.tap("Зарегистрироваться");
    ASSERT_TRUE(findInScene<EnterData>()->incorrectEmailBorder.value());
    app.tap("BirthdayField");
    app.tap("14");
    app.tap("У меня есть дети");
    // Back leads from the form to the phone screen, where reachForm then types the next number.
    app.back();
    reachForm("9005550022");
    EXPECT_TRUE(isEmpty());
    app.type("NameField", "Пётр");
    app.back();
    reachForm("9005550022");
    EXPECT_EQ(app.textOf("NameField"), "Пётр");

    // Another customer signs in and out on this device; the same number then starts afresh.
    app.back();
    askForCode(app, "9001234567");
    // One countdown serves all numbers. The SMS to 9005550011 started it, so the numbers entered
    // since have sent none, and another can go out only after this minute. With the one sent now
    // and the one after the sign-out, that makes the three counted at the end.
    app.wait(60);
    app.tap("Отправить код ещё раз");
    app.type("CodeField", demo::smsCode);
    ASSERT_FALSE(AuthScript::isGuest());
    // Deleting the account is the sign-out here. It has to clear the form's memory as well, or the
    // next person on the device would see "Пётр" under the same number.
    AuthScript::instance()->DeleteAccount();
    app.settle();
    reachForm("9005550022");
    EXPECT_TRUE(isEmpty());
    // Nor does the countdown of the code that signed the other customer in hold back this one's SMS.
    EXPECT_EQ(app.backEnd.requests("SendCode.php").size(), 3);
}

TEST_F(SignIn, ARefusedBotRegistrationAsksToTryAgain)
{
    app.tap("Consent");
    app.tap("Войти через Telegram");
    confirmInBot("/79005550011");
    fillRegistrationForm(app);
    // A bot registration has no typed code that could be wrong, so a bare refusal must not offer
    // to correct one, as it does after an SMS.
    app.backEnd.replace("CreateAccount.php", R"({"error":true})");
    app.tap("Зарегистрироваться");
    EXPECT_EQ(app.message(), "Пожалуйста, попробуйте еще раз");
}

TEST(Registration, ShopAsksForTheAgeAndOffersNoMessenger)
{
    App app({.brand = "shop"});
    openSignIn(app);
    EXPECT_FALSE(app.shows("Telegram"));
    fillRegistration(app);
    app.tap("Зарегистрироваться");
    app.tapAt({10, 10});
    EXPECT_TRUE(app.showsScreen("MessagePopUp")) << "the question is answered, not tapped away";
    // The back button declines the question, so no account may be asked for until the customer
    // confirms.
    app.back();
    EXPECT_THAT(app.backEnd.requests("CreateAccount.php"), IsEmpty());
    app.tap("Зарегистрироваться");
    app.tap("Подтвердить");
    EXPECT_FALSE(AuthScript::isGuest());
}

TEST(Registration, CafeAsksForTheCityBeforeTheMainWindow)
{
    // The city is chosen, or the chooser left with the back button.
    for (const bool isLeft : {false, true}) {
        // Each round needs a guest and a back end that does not know the number yet, hence a new
        // App.
        App app({.brand = "cafe"});
        openSignIn(app);
        app.screenshot("sign-in-cafe");
        fillRegistration(app);
        app.tap("Зарегистрироваться");
        app.screenshot("city");
        EXPECT_TRUE(app.showsScreen("CityScreen") && app.sees("Алматы"));
        EXPECT_FALSE(app.shows("HomeTab"));
        isLeft ? app.back() : app.tap("Готово");
        EXPECT_TRUE(app.sees("Delivery")) << isLeft;
    }
}

TEST(Registration, EmailRule)
{
    for (const char* good : {"A.b+c@Mail.example.org", "x@y.z"})
        EXPECT_TRUE(EnterData::isEmail(good)) << good;
    // In turn: nothing at all, a doubled dot, a domain without a dot, a domain that begins with a
    // hyphen, a line break at the end and a letter outside the Latin alphabet. The line break is
    // worth keeping, because $ in a regular expression also matches just before a final one.
    for (const char* bad : {"", "a..b@c.d", "a@b", "a@-b.c", "a@b.c\n", "я@b.c"})
        EXPECT_FALSE(EnterData::isEmail(bad)) << bad;
}

TEST(Registration, TheCalendarOffersTheDaysOfAMonthInWeeksFromMondayUpToToday)
{
    App app;
    openSignIn(app);
    askForCode(app, "9005550011");
    app.typeText(demo::smsCode);
    ASSERT_TRUE(app.waitFor([&] { return app.showsScreen("RegistrationScreen"); }));
    // The days and years expected below rest on this date, so a change of the test clock is
    // reported here first.
    ASSERT_EQ(scene().clock().now().date(), QDate(2026, 3, 10)) << "a Tuesday";
    app.tap("BirthdayField");
    const Calendar* calendar = findInScene<Calendar>();
    ASSERT_TRUE(calendar);
    const auto shown = [&] {
        QList<int> days;
        for (const QVariant& day : calendar->days.value())
            days.append(day.toInt());
        return std::tuple(calendar->month.value(), calendar->year.value(), days);
    };
    /// Six weeks from the Monday on or before the first, with no day after the last one offered.
    const auto month = [](const QString& name, int year, int daysBefore, int lastOffered) {
        QList<int> days(daysBefore, 0);
        for (int day = 1; day <= lastOffered; ++day)
            days.append(day);
        // Zeros stand for blank cells and fill the list up to 42. March 1996 began on a Friday: 4
        // blanks, 31 days, then 7 more blanks.
        days.resize(6 * 7, 0);
        return std::tuple(name, year, days);
    };

    // A birth date lies some thirty years back.
    EXPECT_EQ(shown(), month("Март", 1996, 4, 31));
    EXPECT_EQ(calendar->weekdays.value(), (QStringList{"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"}));
    // A blank cell chooses nothing, and the first of the month is chosen as any other day.
    const auto cellOf = [&](int day) {
        const QList<QQuickItem*> cells = itemsBelow(app.find("CalendarPopUp"));
        const auto cell = std::ranges::find_if(cells, [day](QQuickItem* item) { return item->property("day") == day; });
        EXPECT_NE(cell, cells.end()) << day;
        // A failed EXPECT does not leave the lambda, so the end is tested again before the cell is
        // used.
        return cell != cells.end() ? App::centreOf(*cell) : QPointF();
    };
    // Day 0 finds the first blank cell, the Monday before the first of March.
    app.tapAt(cellOf(0));
    EXPECT_TRUE(app.showsScreen("CalendarPopUp"));
    EXPECT_EQ(findInScene<EnterData>()->dateScript->date(), "");
    app.tapAt(cellOf(1));
    EXPECT_EQ(findInScene<EnterData>()->dateScript->date(), "1996.03.01");
    app.tap("BirthdayField");
    app.tap("MonthOn");
    EXPECT_EQ(shown(), month("Апрель", 1996, 0, 30));
    app.tap("14");
    EXPECT_EQ(findInScene<EnterData>()->dateScript->date(), "1996.04.14");
    EXPECT_TRUE(app.sees("14.04.1996"));

    // It opens again at the chosen day, which is marked only in its own month.
    app.tap("BirthdayField");
    EXPECT_EQ(shown(), month("Апрель", 1996, 0, 30));
    EXPECT_EQ(calendar->chosenDay.value(), 14);
    // The chosen 14 April is not in March, so no day may be marked there, although March has a
    // 14th too.
    app.tap("MonthBack");
    EXPECT_EQ(shown(), month("Март", 1996, 4, 31));
    EXPECT_EQ(calendar->chosenDay.value(), 0);

    // Every year from 1900 to this one; no month after this one, nor before January 1900.
    app.tap("Year");
    ASSERT_TRUE(calendar->choosingYear.value());
    EXPECT_FALSE(std::ranges::any_of(itemsBelow(app.find("CalendarPopUp")), [](QQuickItem* item) {
        return item->property("day").isValid() && item->isVisible();
    })) << "the years stand in place of the days";
    // Both ends count, which makes 127 years.
    EXPECT_EQ(calendar->years.value().size(), 2026 - 1900 + 1);
    EXPECT_EQ(calendar->years.value().value(0), 1900);
    EXPECT_EQ(calendar->years.value().last(), 2026);
    // Only the year shown is marked.
    QList<int> marked;
    // A year's cell is known by its modelData, and its mark by a visible rectangle among its
    // direct children.
    for (const QQuickItem* cell : itemsBelow(app.find("Years")))
        if (cell->property("modelData").isValid())
            for (const QQuickItem* mark : cell->childItems())
                if (mark->inherits("QQuickRectangle") && mark->isVisible())
                    marked.append(cell->property("modelData").toInt());
    EXPECT_EQ(marked, QList{1996});
    app.tap("2026");
    EXPECT_FALSE(calendar->choosingYear.value());
    // March 2026 began on a Sunday, hence six blanks, and it stops at the 10th because that is
    // today.
    EXPECT_EQ(shown(), month("Март", 2026, 6, 10));
    app.tap("MonthOn");
    EXPECT_EQ(shown(), month("Март", 2026, 6, 10));
    app.tap("Year");
    app.tap("1900");
    // The first two turns go from March to January 1900. The third has nowhere to go and must
    // change nothing.
    for (int turn = 0; turn < 3; ++turn)
        app.tap("MonthBack");
    EXPECT_EQ(shown(), month("Январь", 1900, 0, 31));
    app.tap("Year");
    app.tap("Отмена");
    EXPECT_EQ(findInScene<EnterData>()->dateScript->date(), "1996.04.14") << "nothing else was chosen";

    // Left while the years were shown, it opens again at the days.
    localisation().setLanguage("English");
    app.tap("BirthdayField");
    EXPECT_FALSE(calendar->choosingYear.value());
    EXPECT_EQ(calendar->month.value(), "April");
    EXPECT_EQ(calendar->weekdays.value().value(0), "Mon");
}

TEST(Registration, TheYearGridOpensWithTheShownYearInItsMiddleAndNoEmptyBandAtItsEnds)
{
    enum Place { Middle, Top, Bottom };
    // In 2027 the years fill their last row.
    const std::tuple<QDate, int, Place> cases[] = {{{2026, 3, 10}, 1996, Middle},
                                                   {{2026, 3, 10}, 1900, Top},
                                                   {{2026, 3, 10}, 2026, Bottom},
                                                   {{2027, 1, 5}, 2027, Bottom}};
    for (const auto& [today, shownYear, place] : cases) {
        SCOPED_TRACE(shownYear);
        App app;
        openSignIn(app);
        // Today decides which year is the last on offer, so the clock is set before the calendar
        // is opened.
        scene().clock().setNow(QDateTime(today, {13, 0}));
        askForCode(app, "9005550011");
        app.typeText(demo::smsCode);
        ASSERT_TRUE(app.waitFor([&] { return app.showsScreen("RegistrationScreen"); }));
        app.tap("BirthdayField");
        app.tap("Year");
        app.tap(QString::number(shownYear));
        // Tapping the year has brought it into view; the grid is put back at its top.
        findInScene<Calendar>()->yearScroll->SetPosition(0, 0);
        app.tap("Year");
        Node* years = app.find("Years");
        const QRectF view = years->mapRectToScene(QRectF({}, years->size()));
        QRectF cell;
        for (const QQuickItem* item : itemsBelow(years))
            if (item->property("modelData") == shownYear)
                cell = item->mapRectToScene(QRectF({}, item->size()));
        // A year that was not found would leave the rectangle empty, and its distance would be
        // measured from nowhere.
        ASSERT_FALSE(cell.isEmpty());
        // A middle year is measured from the middle of the grid. The first and last years cannot
        // stand there without empty space beyond them, so 1900 must touch the top edge and this
        // year the bottom one.
        const double off = place == Middle ? cell.center().y() - view.center().y()
                           : place == Top  ? cell.top() - view.top()
                                           : cell.bottom() - view.bottom();
        EXPECT_NEAR(off, 0, 1);
        EXPECT_EQ(findInScene<Calendar>()->yearScroll->content->x(), 0) << "nor is it moved sideways";
    }
}

TEST(SignInLanguages, ThePhoneScreenSaysAFailureInTheChosenLanguage)
{
    for (const auto& [language, signIn, getCode, retry] :
         {std::tuple{"Kazakh", "Кіру", "Код алу", "Сервер сұрауды орындай алмады. Сәл кейінірек қайталап көріңіз."},
          std::tuple{"English", "Sign in", "Get a code",
                     "The server could not carry out the request. Please try again in a moment."}}) {
        SCOPED_TRACE(language);
        App app;
        // Set before the start, so the app comes up in this language instead of being switched to
        // it.
        app.preferences().set("Language", language);
        app.start();
        app.backEnd.fail("CheckPhone.php");
        app.tap("ProfileTab");
        app.tap(signIn);
        app.type("PhoneField", "9001234567");
        // askForCode taps its button by the Russian caption, so its steps are repeated here with
        // the caption of the language under test.
        if (!app.find("Consent")->property("isOn").toBool())
            app.tap("Consent");
        app.tap(getCode);
        ASSERT_TRUE(app.waitFor([&] { return app.showsScreen("MessagePopUp"); }));
        app.settle();
        app.screenshot(QString("sign-in-failure-") + language);
        EXPECT_EQ(app.message(), retry);
        EXPECT_FALSE(findInScene<EnterPhone>()->busy.value());
    }
}

TEST(Registration, TheYearGridOpensNoEmptyBandAtItsEndsWhenPulledPastThem)
{
    for (const QString brand : {"bistro", "cafe"}) {
        SCOPED_TRACE(brand.toStdString());
        App app({.brand = brand});
        app.start();
        app.tap("ProfileTab");
        app.tap("Войти");
        askForCode(app, "9005550011");
        app.typeText(demo::smsCode);
        ASSERT_TRUE(app.waitFor([&] { return app.showsScreen("RegistrationScreen"); }));
        app.settle();
        app.tap("BirthdayField");
        app.tap("Year");
        const Node& years = *app.find("Years");
        ScrollMotion& scroll = *years.findChild<ScrollMotion*>();
        const QRect area = years.mapRectToScene(QRectF({}, years.size())).toRect().adjusted(0, 0, -1, -1);
        // The colour two pixels inside the corner is taken for the background, and lines without
        // anything else on them form the blank bands at the top and bottom.
        const auto bands = [&] {
            const QImage shot = app.grab();
            return blankBandsOf(inkedLines(shot, area, shot.pixelColor(area.left() + 2, area.top() + 2)));
        };
        const QPointF middle = App::centreOf(&years);
        const auto pulled = [&](double by) {
            app.press(middle);
            // Ten small moves make a drag rather than a jump: a pull of 150 goes 15 pixels at a
            // time.
            for (int step = 1; step <= 10; ++step)
                app.moveTo(middle + QPointF(0, by * step / 10));
            app.frames(10);
            // Measured while the finger is still down, because the grid may settle back once it is
            // let go, and a band would be gone.
            const BlankBands held = bands();
            app.release();
            app.settle();
            return held;
        };

        scroll.SetPosition(0, 0);
        app.settle();
        // Even at rest some lines above the first row may be blank, so the pull is compared with
        // this and not with zero.
        const qsizetype atTheFirst = bands().top;
        EXPECT_LE(pulled(150).top, atTheFirst) << "pulled down past 1900";
        // The furthest position is the content's height less the view's: content 1000 high in a
        // view of 300 ends at 700.
        scroll.SetPosition(0, scroll.content->height() - years.height());
        app.settle();
        const qsizetype atTheLast = bands().bottom;
        EXPECT_LE(pulled(-150).bottom, atTheLast) << "pulled up past this year";
    }
}

TEST_F(SignIn, DigitsTypedAsTheCodeScreenComesInAreKept)
{
    askForCode(app, "9001234567");
    // The code is typed in two halves with the screen switched off and on between them. If that
    // cleared the field, the second half alone would not complete a code and no log-in would be
    // sent.
    app.typeText(demo::smsCode.left(2));
    // Coming into view again, as the screen may while the customer types, wipes nothing.
    auto* layer = qobject_cast<Node*>(app.node("CodeScreen")->parentItem());
    ASSERT_TRUE(layer);
    layer->setActive(false);
    layer->setActive(true);
    app.typeText(demo::smsCode.mid(2));
    EXPECT_EQ(app.backEnd.requests("LogIn.php").value(0).field("Code"), demo::smsCode);
}

TEST(Registration, ALostAnswerSignsInWithTheCodeGivenAndNoSecondAccountIsAskedFor)
{
    struct Loss {
        const char* name;
        std::function<void(demo::BackEnd&)> spoil;
        /// Whether the back end made the account before the answer was lost.
        bool made;
    };
    const QString path = "CreateAccount.php";
    for (const auto& [name, spoil, made] :
         {Loss{"dropped", [&](demo::BackEnd& backEnd) { backEnd.drop(path); }, true},
          Loss{"timed out", [&](demo::BackEnd& backEnd) { backEnd.answerLate(path); }, true},
          Loss{"error status", [&](demo::BackEnd& backEnd) { backEnd.fail(path); }, false},
          Loss{"not JSON", [&](demo::BackEnd& backEnd) { backEnd.replace(path, "<html>Bad gateway"); }, false}}) {
        SCOPED_TRACE(name);
        // The time limit is there for the answer that comes late; the other losses are known
        // without it.
        App app({.answerTimeLimit = testTimeLimit});
        openSignIn(app);
        fillRegistration(app);
        spoil(app.backEnd);
        // Held before the form is sent, so that the log-in which follows the loss by itself can be
        // caught under way.
        app.backEnd.hold("LogIn.php");
        app.tap("Зарегистрироваться");
        ASSERT_TRUE(app.waitFor([&] { return app.backEnd.heldCount("LogIn.php") == 1; }));
        EXPECT_TRUE(findInScene<EnterData>()->busy.value()) << "while it signs in instead";
        app.backEnd.release("LogIn.php");
        // Either outcome ends the wait: signed in where the account was made, or a message where
        // it was not.
        ASSERT_TRUE(app.waitFor([&] { return !AuthScript::isGuest() || app.showsScreen("MessagePopUp"); }));
        app.settle();
        if (made) {
            // Signed in to the account that the lost answer would have given, with no second one asked for.
            EXPECT_EQ(app.backEnd.requests("LogIn.php").value(0).field("Code"), demo::smsCode);
            // The back end keeps the answer it made although the app never received it. Its token
            // must equal the stored one, which shows that the log-in reached that very account and
            // not another.
            EXPECT_EQ(app.keychain.value("UserToken"),
                      QJsonDocument::fromJson(app.backEnd.requests("CreateAccount.php").value(0).answer)["token"]);
            EXPECT_TRUE(app.sees("HomeTab"));
            EXPECT_THAT(app.backEnd.requests("CreateAccount.php"), SizeIs(1));
            continue;
        }
        // None was made, as signing in shows: now trying again is what helps, and the form is as it was.
        EXPECT_EQ(app.message(), "Пожалуйста, попробуйте еще раз");
        app.tap("ОК");
        app.backEnd.restore(path);
        // Nothing is filled in again, so this succeeds only if the form still holds all its fields
        // and the code.
        app.tap("Зарегистрироваться");
        EXPECT_FALSE(AuthScript::isGuest());
    }
}

TEST_F(SignIn, WhenNothingCanBeLearntOfTheAccountSigningInIsOfferedAndASecondTryFindsIt)
{
    registerUnanswered();
    EXPECT_TRUE(app.message().startsWith("Связь прервалась, и неизвестно, создан ли аккаунт"));
    app.tapAt({10, 10});
    EXPECT_FALSE(app.showsScreen("MessagePopUp")) << "the message may be tapped away";
    app.tap("Зарегистрироваться");
    EXPECT_TRUE(app.message().startsWith("Связь прервалась, и неизвестно, создан ли аккаунт"));
    // The log-in is still dropped, so asking for it teaches nothing and the same message has to
    // come back.
    app.tap("Войти");
    EXPECT_TRUE(app.message().startsWith("Связь прервалась"));
    app.tapAt({10, 10});
    EXPECT_EQ(app.message(), "") << "a tap beside the question puts it away";
    ASSERT_TRUE(app.showsScreen("RegistrationScreen"));

    // The customer tries again: the server refuses the account it already holds, and the app signs in to it.
    app.backEnd.restore("CreateAccount.php");
    app.backEnd.restore("LogIn.php");
    app.tap("Зарегистрироваться");
    EXPECT_EQ(app.message(), "");
    EXPECT_FALSE(AuthScript::isGuest());
    // The first send, the repeat after the message was tapped away, and the one just made.
    // Choosing "Войти" asked for a log-in alone and adds none.
    EXPECT_THAT(app.backEnd.requests("CreateAccount.php"), SizeIs(3));
    EXPECT_TRUE(app.sees("HomeTab"));
}

TEST(SignInRefusals, TheServersWordsAreSaidOnEveryRoadAndABareRefusalKeepsTheAppsText)
{
    const QString retry = "Пожалуйста, попробуйте еще раз";
    struct Road {
        const char* name;
        QString path;
        /// The steps up to the request, taken before its answer is spoilt.
        std::function<void(App&)> reach;
        // Makes the request whose answer is spoilt by then. An earlier step that uses the same
        // script has already had its normal answer.
        std::function<void(App&)> send;
        /// What a bare refusal says.
        QString bare;
    };
    const auto nothing = [](App&) {};
    const auto askForKnownCode = [](App& app) { askForCode(app, "9001234567"); };
    const auto toTheForm = [](App& app) { fillRegistration(app); };
    const auto signIn = [](App& app) {
        askForCode(app, "9001234567");
        app.typeText(demo::smsCode);
    };
    // The second SMS waits 61 seconds, one more than the countdown. The bot's polls are already
    // running when their answer is spoilt, so that road's last step only waits for the next one.
    const Road roads[] = {
        {"phone check", "CheckPhone.php", nothing, askForKnownCode, retry},
        {"first SMS", "SendCode.php", nothing, askForKnownCode, retry},
        {"SMS again", "SendCode.php", [](App& app) { askForCode(app, "9001234567"), app.wait(61); },
         [](App& app) { app.tap("Отправить код ещё раз"); }, retry},
        {"log-in", "LogIn.php", askForKnownCode, [](App& app) { app.typeText(demo::smsCode); }, retry},
        {"account", "CreateAccount.php", toTheForm, [](App& app) { app.tap("Зарегистрироваться"); },
         "Аккаунт не создан. Возможно, код из SMS введён с ошибкой. Исправьте код, и вы вернётесь к анкете со всем, "
         "что в ней заполнено"},
        {"bot", "AddTelegramToken.php", [](App& app) { app.tap("Consent"); },
         [](App& app) { app.tap("Войти через Telegram"); }, retry},
        {"bot poll", "GetTelegramPhone.php",
         [](App& app) {
             app.tap("Consent");
             app.tap("Войти через Telegram");
         },
         [](App& app) { app.wait(1); }, "Авторизация через телеграм отменена. Пожалуйста повторите попытку"},
        // The server lets a signed-in customer go; a bare refusal does so without a word.
        {"user record", "GetAccountInfo.php", signIn, [](App& app) { app.restart(); }, ""},
    };
    const QString words = "Номер заблокирован до завтра";
    for (const Road& road : roads) {
        for (const auto& [answer, said] : {std::pair(R"({"error":")" + words + R"("})", words),
                                           std::pair(QString(R"({"error":true})"), road.bare)}) {
            SCOPED_TRACE(road.name + (" " + answer).toStdString());
            // Eight roads with two answers each make sixteen runs. Each has its own App, so no
            // countdown, token or typed text passes from one to the next.
            App app;
            openSignIn(app);
            road.reach(app);
            app.backEnd.replace(road.path, answer.toUtf8());
            road.send(app);
            // Where no words are expected no message will come, so there is nothing to wait for,
            // and settle alone gives a wrong one its chance to appear.
            ASSERT_TRUE(app.waitFor([&] { return app.showsScreen("MessagePopUp") || said.isEmpty(); }));
            app.settle();
            EXPECT_EQ(app.message(), said);
            EXPECT_EQ(app.showsScreen("MessagePopUp"), !said.isEmpty()) << "nothing at all pops up without words";
            app.screenshot(QString("sign-in-refused-%1-%2").arg(road.name, said == words ? "words" : "bare"));
            // With or without words, a refused user record signs the customer out and leads to the
            // phone screen.
            if (road.path == "GetAccountInfo.php") {
                EXPECT_TRUE(AuthScript::isGuest() && app.showsScreen("PhoneScreen"));
            }
            // A bare refusal may well be told as a mistyped code, so the checks below hold only
            // for refusals with words.
            if (said != words)
                continue;
            // Words of the server's own are not retold as a mistyped number or code.
            const EnterPhone* phoneScreen = findInScene<EnterPhone>();
            const EnterCode* codeScreen = findInScene<EnterCode>();
            // A screen that is absent on this road counts as one without a frame.
            EXPECT_FALSE(phoneScreen && phoneScreen->incorrectBorder.value());
            EXPECT_FALSE(codeScreen && codeScreen->incorrectBorder.value());
            EXPECT_FALSE(app.shows("Изменить код"));
            app.tap("ОК");
            if (road.path == "CreateAccount.php") {
                EXPECT_TRUE(app.showsScreen("RegistrationScreen"));
            }
        }
    }
}

TEST_F(SignIn, TheSmsRefusalsTextIsFilteredAsARefusalsWordsAre)
{
    // Runs of spaces and line breaks shrink to one space. Text with markup gives way to the app's
    // own message, and so does one that is too long: eleven characters repeated thirty times make
    // 330.
    for (const auto& [text, said] :
         {std::pair(QString("Слишком   много попыток,\nподождите час"),
                    QString("Слишком много попыток, подождите час")),
          std::pair(QString("<b>Номер</b> заблокирован"), QString("Пожалуйста, попробуйте еще раз")),
          std::pair(QString("Подождите. ").repeated(30), QString("Пожалуйста, попробуйте еще раз"))}) {
        // The answer is built by QJsonDocument because the first text contains a line break, which
        // has to be escaped in JSON.
        app.backEnd.replace(
            "SendCode.php",
            QJsonDocument(QJsonObject{{"status", "ERROR"}, {"status_text", text}}).toJson(QJsonDocument::Compact));
        askForCode(app, "9001234567");
        EXPECT_EQ(app.message(), said);
        EXPECT_FALSE(app.sees("10 цифр после +7"));
        app.tap("ОК");
    }
}

TEST_F(SignIn, ALostSmsAnswerWaitsForTheCodeRatherThanAskingForAnother)
{
    app.backEnd.drop("SendCode.php");
    askForCode(app, "9001234567");
    EXPECT_TRUE(app.message().startsWith("Связь прервалась, но SMS с кодом, возможно, уже отправлено"));
    app.screenshot("sign-in-code-may-be-sent");
    app.tap("ОК");
    ASSERT_TRUE(app.showsScreen("CodeScreen"));
    // The countdown shows the whole seconds left, and the next SMS is offered only once they have all passed.
    const int left = app.textOf("Countdown").toInt();
    EXPECT_GT(left, 50);
    app.wait(left);
    EXPECT_FALSE(app.shows("Отправить код ещё раз")) << "less than a second is left";
    EXPECT_TRUE(app.sees("Countdown"));
    app.wait(1);
    EXPECT_FALSE(app.shows("Countdown")) << "in place of the button";
    app.tap("Отправить код ещё раз");
    EXPECT_TRUE(app.message().startsWith("Связь прервалась, но SMS"));
    app.tap("ОК");
    EXPECT_FALSE(app.shows("Отправить код ещё раз")) << "the countdown runs for the SMS that may come";
    EXPECT_THAT(app.backEnd.requests("SendCode.php"), SizeIs(2));
    // Both SMS answers were lost, yet the code is accepted: the code screen does not depend on
    // having received them.
    app.typeText(demo::smsCode);
    EXPECT_FALSE(AuthScript::isGuest());
}

TEST_F(SignIn, WithNoPositionSourceTheNumberIsCheckedAtOnce)
{
    app.location.enabled = false;
    app.type("PhoneField", "9001234567");
    app.tap("Consent");
    // askForCode would wait for a screen to come up and so hide how soon the request went out.
    app.press(App::centreOf(app.find("Получить код")));
    app.release();
    // Well under the second that a customer is given to answer a permission question.
    EXPECT_TRUE(app.waitFor([&] { return !app.backEnd.requests("CheckPhone.php").isEmpty(); }, 0.2));
}
