#include "account/sign_in/registration_form.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/toolkit/scroll/scroll_motion.h"
#include "journeys/sign_in_steps.h"
#include "support/contrast.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

void openSignIn(App& app)
{
    app.start();
    app.tap("ProfileTab");
    app.tap("Войти");
}

struct SignIn : testing::Test {
    SignIn() { openSignIn(app); }

    /// What the customer does in the messenger.
    void confirmInBot(const QString& digits = {})
    {
        service<HttpClient>().send({.url = app.opener.opened.last() + digits}, &scene(), [](const HttpAnswer&) {});
        app.wait(2);
    }

    App app;
};

} // namespace

TEST_F(SignIn, BySmsCodeWhichOnlyTheServerJudges)
{
    app.location.position = DevicePosition{55.755831, 37.617299};
    app.screenshot("sign-in-phone");
    askForCode(app, "9001234567");
    EXPECT_EQ(app.backEnd.requests("CheckPhone.php").value(0).body,
              "Phone=%2B79001234567&IsTelegram=0&Lattitude=55.75583&Longitude=37.6173");
    EXPECT_EQ(app.location.status(), Location::Status::Stopped);
    const demo::Request sms = app.backEnd.requests("SendCode.php").value(0);
    EXPECT_EQ(sms.field("hash"), Constaints::instance()->GetHash({"+79001234567", sms.field("temp")}));
    EXPECT_EQ(sms.header("Authorization"), "");

    app.typeText("99");
    app.screenshot("sign-in-code");
    app.typeText("99");
    EXPECT_EQ(app.message(), "Пожалуйста, попробуйте еще раз");
    app.tap("ОК");
    app.screenshot("sign-in-code-again");
    // The next code can be typed at once, without tapping the field or deleting the wrong one.
    app.typeText(demo::smsCode);
    EXPECT_THAT(app.backEnd.requests("LogIn.php").last().fieldNames(), ElementsAre("Phone", "Code"));
    EXPECT_EQ(app.keychain.value("UserToken"), demo::customerToken);
    EXPECT_TRUE(app.sees("HomeTab"));
    EXPECT_FALSE(App::log().join(' ').contains(demo::customerToken));
}

TEST_F(SignIn, NothingIsSentWithoutAFullNumberAndConsentAndAGuestCanLeave)
{
    app.type("PhoneField", "900123456");
    app.tap("Получить код");
    EXPECT_TRUE(app.shows("примите соглашение"));
    app.tap("Consent");
    app.tap("Получить код");
    app.wait(8);
    EXPECT_THAT(app.backEnd.requests("CheckPhone.php"), IsEmpty());
    app.tap("Close");
    EXPECT_TRUE(app.sees("HomeTab"));
}

TEST_F(SignIn, LeavingTheCodeScreenDropsItsAnswerAndNoSecondSmsBeforeTheCountdownEnds)
{
    askForCode(app, "9001234567");
    app.backEnd.hold("LogIn.php");
    app.typeText(demo::smsCode);
    app.back();
    app.backEnd.release("LogIn.php");
    app.settle();
    EXPECT_TRUE(AuthScript::isGuest());
    EXPECT_TRUE(app.showsScreen("PhoneScreen"));

    askForCode(app, "9001234567");
    EXPECT_THAT(app.backEnd.requests("SendCode.php"), SizeIs(1));
    EXPECT_FALSE(app.shows("Отправить код ещё раз"));
    app.wait(60);
    app.backEnd.replace("SendCode.php", R"({"status":"ERROR","status_text":"Слишком много попыток"})");
    app.tap("Отправить код ещё раз");
    EXPECT_THAT(app.backEnd.requests("SendCode.php").last().fieldNames(), ElementsAre("Phone"));
    EXPECT_EQ(app.message(), "Слишком много попыток");
}

TEST_F(SignIn, RefusalsAreShownAndAnEmptyTokenIsOne)
{
    app.backEnd.replace("CheckPhone.php", R"({"outOfAreaTitle":"Увы","outOfAreaMessage":"Мы здесь не работаем"})");
    askForCode(app, "9001234567");
    EXPECT_EQ(app.message(), "Мы здесь не работаем");
    app.tap("ОК");

    app.backEnd.restore("CheckPhone.php");
    app.backEnd.replace("SendCode.php", R"({"status":"ERROR","status_text":"Номер заблокирован"})");
    askForCode(app, "9001234567");
    EXPECT_EQ(app.message(), "Номер заблокирован");
    app.tap("ОК");

    app.backEnd.restore("SendCode.php");
    app.backEnd.replace("LogIn.php", R"({"error":false,"token":""})");
    askForCode(app, "9001234567");
    app.typeText(demo::smsCode);
    EXPECT_NE(app.message(), "");
    EXPECT_TRUE(AuthScript::isGuest());
}

TEST_F(SignIn, ThroughTheBotWhichWaitsWhileTheCustomerIsAway)
{
    app.tap("Consent");
    app.tap("Войти через Telegram");
    app.wait(11);
    EXPECT_TRUE(app.message().startsWith("Авторизация через телеграм отменена"));
    app.tap("ОК");

    app.tap("Войти через Telegram");
    scene().setFocus(false);
    app.wait(30);
    scene().setFocus(true);
    confirmInBot();
    // The bot gives the number without its "+", and the check is the bot road's, without a position.
    EXPECT_THAT(app.backEnd.requests("CheckPhone.php"), SizeIs(1));
    EXPECT_EQ(app.backEnd.requests("CheckPhone.php").value(0).body, "Phone=%2B79001234567&IsTelegram=1");
    EXPECT_THAT(app.backEnd.requests("LogIn.php").value(0).fieldNames(), ElementsAre("Phone", "TelegramToken"));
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
    const QString botToken = app.opener.opened.last().section('/', -1);
    confirmInBot("/79005550011");
    EXPECT_EQ(app.backEnd.requests("CheckPhone.php").value(0).field("Phone"), "+79005550011");
    EXPECT_THAT(app.backEnd.requests("LogIn.php"), IsEmpty());

    fillRegistrationForm(app);
    app.tap("Зарегистрироваться");
    const demo::Request created = app.backEnd.requests("CreateAccount.php").value(0);
    EXPECT_EQ(created.fields.value(8), std::pair(QString("TelegramToken"), botToken));
    EXPECT_FALSE(AuthScript::isGuest());
}

TEST_F(SignIn, NewNumberRegisters)
{
    fillRegistration(app);
    app.tap("Женщина");
    app.tap("У меня есть дети");
    app.screenshot("registration");
    // A refusal keeps everything that was typed for the next try.
    app.backEnd.replace("CreateAccount.php", R"({"error":true})");
    app.tap("Зарегистрироваться");
    EXPECT_EQ(app.message(), "Пожалуйста, попробуйте еще раз");
    app.tap("ОК");
    EXPECT_TRUE(AuthScript::isGuest());
    app.backEnd.restore("CreateAccount.php");
    app.tap("Зарегистрироваться");
    const QList<std::pair<QString, QString>> form{{"Phone", "+79005550011"},  {"Name", "Ольга Петровна "},
                                                  {"Birthday", "1961.03.14"}, {"Email", "Olga@example.org"},
                                                  {"ReferalCode", ""},        {"Gender", "F"},
                                                  {"OS", "Android"},          {"Children", "1"},
                                                  {"Code", demo::smsCode}};
    EXPECT_EQ(app.backEnd.requests("CreateAccount.php").value(1).fields, form);
    EXPECT_FALSE(AuthScript::isGuest());
}

TEST(Registration, ShopAsksForTheAgeAndOffersNoMessenger)
{
    App app({.brand = "shop"});
    openSignIn(app);
    EXPECT_FALSE(app.shows("Telegram"));
    fillRegistration(app);
    app.tap("Зарегистрироваться");
    app.back();
    EXPECT_THAT(app.backEnd.requests("CreateAccount.php"), IsEmpty());
    app.tap("Зарегистрироваться");
    app.tap("Подтвердить");
    EXPECT_FALSE(AuthScript::isGuest());
}

TEST(Registration, CafeAsksForTheCityBeforeTheMainWindow)
{
    App app({.brand = "cafe"});
    openSignIn(app);
    app.screenshot("sign-in-cafe");
    fillRegistration(app);
    app.tap("Зарегистрироваться");
    app.screenshot("city");
    EXPECT_FALSE(app.shows("HomeTab"));
    app.tap("Готово");
    EXPECT_TRUE(app.sees("Delivery"));
}

TEST(Registration, EmailRule)
{
    for (const char* good : {"A.b+c@Mail.example.org", "x@y.z"})
        EXPECT_TRUE(EnterData::isEmail(good)) << good;
    for (const char* bad : {"", "a..b@c.d", "a@b", "a@-b.c", "a@b.c\n", "я@b.c"})
        EXPECT_FALSE(EnterData::isEmail(bad)) << bad;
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
        const auto bands = [&] {
            const QImage shot = app.grab();
            return blankBandsOf(inkedLines(shot, area, shot.pixelColor(area.left() + 2, area.top() + 2)));
        };
        const QPointF middle = App::centreOf(&years);
        const auto pulled = [&](double by) {
            app.press(middle);
            for (int step = 1; step <= 10; ++step)
                app.moveTo(middle + QPointF(0, by * step / 10));
            app.frames(10);
            const BlankBands held = bands();
            app.release();
            app.settle();
            return held;
        };

        scroll.SetPosition(0, 0);
        app.settle();
        const qsizetype atTheFirst = bands().top;
        EXPECT_LE(pulled(150).top, atTheFirst) << "pulled down past 1900";
        scroll.SetPosition(0, scroll.content->height() - years.height());
        app.settle();
        const qsizetype atTheLast = bands().bottom;
        EXPECT_LE(pulled(-150).bottom, atTheLast) << "pulled up past this year";
    }
}
