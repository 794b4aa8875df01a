/*
 * Walks a demo app to each screen in a table, for three brands, two window heights and three
 * languages, and checks what it shows. A stop gives the steps from the first screen and may
 * arrange faults or special answers in the back end before the app starts. The test is crossed
 * with brands and heights, and loops over the languages itself. On arrival it takes a screenshot,
 * then looks for raw text keys, Russian words left in another language, overlapping texts and a
 * way back. The shared texts file serves both to translate the steps and to judge the texts found.
 */
#include "app/brands.h"
#include "journeys/steps.h"
#include "journeys/way_out.h"
#include "places/places_app.h"
#include "platform/storage/files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// A screen and the steps that lead to it from the first one.
struct Stop {
    // Goes into both the test's name and the screenshot's, so it must be unique, also once its
    // dashes have become underscores.
    const char* name;
    // Written in Russian or as object names; inLanguage turns them into the customer's language
    // just before they are taken.
    QStringList steps;
    /// The brands that have it: b for bistro, c for cafe, s for shop.
    const char* brands = "bcs";
    // Starts the app without a token, so that the sign-in screens can be reached.
    bool asGuest = false;
    // Runs after the language is set and before the app starts, so its faults are there from the
    // first request on. Being a plain function pointer, it takes named functions and lambdas that
    // capture nothing.
    void (*prepare)(App&) = nullptr;
    /// A screen that comes once an answer is in, which may take longer than settling.
    const char* awaits = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Stop.
// Without it a failing test would print the parameter as raw bytes.
void PrintTo(const Stop& stop, std::ostream* out)
{
    *out << stop.name;
}

void failOrderDetails(App& app)
{
    // Creating the order is left to succeed; only the question about it afterwards fails. That
    // sets this apart from loseOrder, where the creation itself fails.
    app.backEnd.fail("GetOrderData.php");
}

void loseOrder(App& app)
{
    app.backEnd.fail("CreateOrder.php");
}

/// An online order left unpaid, whose payment page cannot be reached.
void unpaidOrderInHistory(App& app)
{
    // One object serves both the list and the details, so the two answers agree. Its number has to
    // stay 1002, since the stops that use it tap "Заказ №1002" and its translations.
    const QByteArray order = R"({"orderID":1002,"status":"Ожидает оплаты","payType":2,"price":640,"salePrice":640,
        "deliveryType":1,"deliveryAddress":"Почтовая улица, 84","orderDate":"now","dateCreated":"30.12.2026 10:00",
        "plates":[{"name":"Маргарита","count":1,"price":640,"mass":"480 г"}]})";
    app.backEnd.replace("GetOrdersData.php", R"({"orders":[)" + order + "]}");
    app.backEnd.replace("GetOrderData.php", order);
    // The .invalid domain is reserved and never resolves, so the payment page fails to load
    // without depending on any real host.
    app.backEnd.replace("CreateOrderPayment.php", R"({"url":"https://pay.invalid/1002"})");
}

/// An online order left unpaid, whose check after its payment page is lost.
void loseHistoryCheck(App& app)
{
    unpaidOrderInHistory(app);
    // Added on top of the unpaid order, so the steps still get as far as the payment page and only
    // the check that follows it fails.
    app.backEnd.fail("CheckOrderPaymentStatus.php");
}

/// The cash payment type, which asks for the sum to give change from.
void payInCash(App& app)
{
    app.backEnd.edit("GetCartContent.php", [](QJsonObject& cart) {
        // The remembered type has to be one that is offered: 0 is the paymentType of the single
        // entry below.
        cart["lastOrderPaymentType"] = 0;
        // Replaces the whole list, so no other way to pay is left to choose, while the rest of the
        // cart's answer stays as it was.
        cart["orderPaymentTypes"] = QJsonArray{QJsonObject{{"paymentType", 0}, {"isNeedToChangeCash", true}}};
    });
}

/// A dish added whose answer is lost, and the cart that would tell whether it went in cannot be had either.
void loseCartEdit(App& app)
{
    app.backEnd.drop("AddPlateToCart.php");
    // This fault holds from the start and not just after the dish is added. Both stops that fail
    // this request begin with an "ОК" step, before they go on to the dish or the cart.
    app.backEnd.fail("GetCartContent.php");
}

void forgetContacts(App& app)
{
    // Empties just these two fields and keeps the rest of the cart, so the order form can still be
    // opened and "PlaceOrder" tapped with the contacts missing.
    app.backEnd.edit("GetCartContent.php", [](QJsonObject& cart) {
        cart["lastOrderName"] = "";
        cart["lastOrderEmail"] = "";
    });
}

/// An update message far longer than the screen, in the customer's language.
void announceAtLength(App& app)
{
    // The test stores the language before it calls prepare; read any earlier, this would not yet
    // be the language under test.
    const QString language = app.preferences().text("Language");
    // Any value other than Kazakh or English falls through to Russian. Each sentence ends in a
    // space, which keeps its repeats apart.
    const auto [title, sentence] =
        language == "Kazakh"    ? std::pair("Жаңарту шықты", "Біз мәзірді, жеткізуді және төлемді жаңарттық. ")
        : language == "English" ? std::pair("An update is out", "We have renewed the menu, delivery and payment. ")
                                : std::pair("Вышло обновление", "Мы обновили меню, доставку и оплату. ");
    // The English sentence has 48 characters with its space, so 40 repeats make 1920, and trimming
    // the last space leaves 1919.
    const QJsonObject answer{{"isShowUpdateMessage", true},
                             {"updateTitle", title},
                             {"updateMessage", QString(sentence).repeated(40).trimmed()},
                             {"canSkipUpdateMessage", true}};
    app.backEnd.replace("GetPopUpData.php", QJsonDocument(answer).toJson());
}

// This list and the next must be defined above the table: objects at namespace scope are
// initialised in the order they stand in the file, and the table copies from them.
const QStringList booking{"InfoTab", "Забронировать стол"};
// Leads a guest up to the registration form; the stops that go on from there append their own
// steps.
const QStringList registration{"ProfileTab", "Войти",        "PhoneField=9005550011",
                               "Consent",    "Получить код", "CodeField=1234"};

// Fields are filled by position, so a stop that needs a later one must spell out those before it,
// with {} for no preparation, as "support-sent" does to reach its awaited screen. A step is an
// object's name, a text, or a field and its value joined by "=".
const Stop stops[] = {
    {"home", {}, "c"},
    {"menu", {}},
    {"categories", {"AllCategories"}},
    {"search", {"Search"}},
    {"dish", {"Маргарита|Маргарита|Margherita"}},
    {"dish-options", {"Search", "SearchField=Цезарь|Цезарь|Caesar", "Цезарь с курицей|Тауықты цезарь|Chicken Caesar"}},
    {"halves", {"Пицца из половинок|Екі жарты пицца|Half-and-half pizza"}, "b"},
    {"organisation", {"Траттория|Траттория|Trattoria"}, "b"},
    {"story-bundle", {"Неделя суши|Суши апталығы|Sushi week", "<"}, "c"},
    {"story", {"Story"}},
    {"cart-empty", {"CartTab"}},
    {"cart-answer-lost", {"ОК", "490₽", "AddToCart"}, "b", false, loseCartEdit},
    {"cart-failed", {"ОК", "CartTab", "ОК"}, "bcs", false, [](App& app) { app.backEnd.fail("GetCartContent.php"); }},
    {"cart", fillCart},
    {"cart-time", fillCart + QStringList{"OrderTime"}},
    {"cart-delivery-price", fillCart + QStringList{"DeliveryPrice"}, "bc"},
    {"bonus-dishes", fillCart + QStringList{"BonusPlates"}},
    {"order-form", orderForm, "bs"},
    {"pay-types", orderForm + QStringList{"PayType"}, "bs"},
    {"order-result", orderForm + QStringList{"PlaceOrder"}, "bs"},
    {"order-unconfirmed", orderForm + QStringList{"PlaceOrder", "ОК"}, "bs", false, failOrderDetails},
    {"order-answer-lost", orderForm + QStringList{"PlaceOrder", "ОК"}, "bs", false, loseOrder},
    {"order-form-faults", orderForm + QStringList{"PlaceOrder"}, "bs", false, forgetContacts},
    {"order-change-short", orderForm + QStringList{"OrderChange=100", "PlaceOrder"}, "b", false, payInCash},
    {"cutlery", fillCart + QStringList{"OrderButton"}, "c"},
    {"address-confirmation", fillCart + QStringList{"OrderButton", "Продолжить"}, "c"},
    {"order-form-cafe", cafeOrderForm, "c"},
    {"pay-types-cafe", cafeOrderForm + QStringList{"PayType"}, "c"},
    {"order-result-cafe", cafeOrderForm + QStringList{"PlaceOrder"}, "c"},
    {"order-unconfirmed-cafe", QStringList{"Delivery"} + cafeOrderForm + QStringList{"PlaceOrder", "ОК"}, "c", false,
     failOrderDetails},
    {"order-answer-lost-cafe", QStringList{"Delivery"} + cafeOrderForm + QStringList{"PlaceOrder", "ОК"}, "c", false,
     loseOrder},
    {"delivery-sheet", {"DeliveryHeader"}},
    {"pick-up", {"DeliveryHeader", "PickUpTab"}, "bc"},
    {"address-picker", {"DeliveryHeader", "DeliveryTab", "Добавить"}, "b"},
    {"address-search", {"DeliveryHeader", "DeliveryTab", "Добавить", "PinAddress"}, "b"},
    {"address-faults", {"DeliveryHeader", "DeliveryTab", "Добавить", "OrderHere"}, "b"},
    {"profile", {"ProfileTab"}},
    {"info", {"InfoTab"}},
    {"restaurants", {"InfoTab", "Restaurants"}},
    {"restaurants-no-number",
     {"InfoTab", "Restaurants"},
     "bcs",
     false,
     [](App& app) {
         app.backEnd.edit("GetAllOrganisations.php",
                          [](QJsonObject& answer) { answer = withPhones(answer, "organisations", oddPhone); });
     }},
    {"reservation", {"InfoTab", "Забронировать стол"}},
    {"reservation-time", {"InfoTab", "Забронировать стол", "ReservationTime"}},
    {"reservation-faults", booking + QStringList{"Забронировать"}},
    {"reservation-unconfirmed", booking + QStringList{"ReservationTime", "ChooseSlot", "Guests=2", "Забронировать"},
     "bcs", false, [](App& app) { app.backEnd.drop("CreateReservation.php"); }},
    {"reservation-failed",
     {"InfoTab", "Забронировать стол", "ОК"},
     "bcs",
     false,
     [](App& app) { app.backEnd.fail("GetLastData.php"); },
     "ReservationFailed"},
    {"favourites", {"InfoTab", "Избранное"}},
    {"favourites-failed",
     {"InfoTab", "Избранное", "ОК"},
     "bcs",
     false,
     [](App& app) { app.backEnd.fail("GetFavoritePlates.php"); }},
    {"notifications", {"InfoTab", "Уведомления"}},
    {"support", {"InfoTab", "Поддержка"}},
    {"support-not-sent",
     {"InfoTab", "Поддержка", "OrderNumberField=1001", "Отправить"},
     "bcs",
     false,
     [](App& app) { app.backEnd.drop("SendSupportMessage.php"); }},
    {"loyalty-levels", {"InfoTab", "Программа лояльности"}},
    {"article", {"InfoTab", "Доставка и оплата"}},
    {"language", {"InfoTab", "Язык"}},
    {"page-unencrypted",
     {"InfoTab", "Политика конфиденциальности"},
     "bcs",
     false,
     [](App& app) {
         // The address is plain http on purpose: the stop waits for the screen that the app shows
         // in place of such a page.
         app.backEnd.edit("GetUserInfoAndContacts.php",
                          [](QJsonObject& answer) { answer["privacyPolicy"] = "http://pages.invalid/privacy"; });
     },
     "PageUnencrypted"},
    {"loyalty-card", {"ProfileTab", "ProfileBonuses"}},
    {"orders", {"ProfileTab", "Мои заказы"}},
    {"order-unconfirmed-history",
     {"ProfileTab", "Мои заказы", "Заказ №1002|Тапсырыс №1002|Order №1002", "PayAgain", "<", "ОК"},
     "bcs",
     false,
     loseHistoryCheck,
     "PaymentUnconfirmed"},
    {"payment-page-failed",
     {"ProfileTab", "Мои заказы", "Заказ №1002|Тапсырыс №1002|Order №1002", "PayAgain"},
     "bcs",
     false,
     unpaidOrderInHistory,
     "PageFailed"},
    {"orders-failed",
     {"ProfileTab", "Мои заказы", "ОК"},
     "bcs",
     false,
     [](App& app) { app.backEnd.drop("GetOrdersData.php"); }},
    {"addresses", {"ProfileTab", "Мои адреса"}, "bc"},
    {"cards", {"ProfileTab", "Мои карты"}},
    {"new-card", {"ProfileTab", "Мои карты", "Добавить карту"}},
    {"referral", {"ProfileTab", "Пригласить друга"}},
    {"referral-failed",
     {"ProfileTab", "Пригласить друга", "ОК"},
     "bcs",
     false,
     [](App& app) { app.backEnd.fail("GetReferal.php"); },
     "ReferralFailed"},
    {"message", {"ProfileTab", "Удалить аккаунт"}},
    {"message-long", {}, "bcs", false, announceAtLength, "StartUpPopUp"},
    {"request-failed",
     {"ProfileTab", "Мои заказы"},
     "bcs",
     false,
     [](App& app) { app.backEnd.fail("GetOrdersData.php"); },
     "MessagePopUp"},
    {"cards-failed",
     {"ProfileTab", "Мои карты", "ОК"},
     "bcs",
     false,
     [](App& app) { app.backEnd.replace("cardGet.php", R"({"error":true})"); },
     "CardsFailed"},
    {"support-sent", {"InfoTab", "Поддержка", "MessageField=?", "Отправить"}, "bcs", false, {}, "MessagePopUp"},
    {"scanner", {"ScanTab"}, "b"},
    {"bill", {"ScanTab"}, "b", false, holdBillBeforeCamera, "BillSheet"},
    {"bill-answer-lost",
     {"ScanTab", "•••• 4444", "PayBill", "ОК"},
     "b",
     false,
     [](App& app) {
         holdBillBeforeCamera(app);
         // The bill itself still arrives, so its card and pay button can be tapped; only the
         // payment fails.
         app.backEnd.fail("createPayment");
     }},
    {"bill-not-found",
     {"ScanTab"},
     "b",
     false,
     [](App& app) {
         holdBillBeforeCamera(app);
         // Replaces the bill's answer after the scene before the camera is set up, so the code is
         // scanned as in the other bill stops but the answer is an error.
         app.backEnd.replace("getordercrm", R"({"error":1})");
     },
     "MessagePopUp"},
    {"rating", {}, "bcs", false, offerRating},
    {"rating-not-sent",
     {"Star5", "Оценить", "ОК"},
     "bcs",
     false,
     [](App& app) {
         offerRating(app);
         // The rating is offered as usual and fails only when it is sent.
         app.backEnd.fail("RateOrder.php");
     }},
    {"signed-out", {"ProfileTab"}, "bcs", true},
    {"phone", {"ProfileTab", "Войти"}, "bcs", true},
    {"code",
     {"ProfileTab", "Войти", "PhoneField=9005550011", "Consent", "Получить код"},
     "bcs",
     true,
     {},
     "CodeScreen"},
    {"registration",
     {"ProfileTab", "Войти", "PhoneField=9005550011", "Consent", "Получить код", "CodeField=1234"},
     "bcs",
     true,
     {},
     "RegistrationScreen"},
    {"registration-faults",
     registration + QStringList{"EmailField=olga@", "Зарегистрироваться"},
     "bcs",
     true,
     {},
     "RegistrationScreen"},
    {"registration-answer-lost",
     registration + QStringList{"NameField=Olga", "MiddleNameField=Petrovna", "BirthdayField", "Year", "1961", "14",
                                "EmailField=olga@example.org", "Зарегистрироваться"},
     "bc", true,
     [](App& app) {
         app.backEnd.drop("CreateAccount.php");
         app.backEnd.drop("LogIn.php");
     },
     "MessagePopUp"},
    {"calendar-years",
     {"ProfileTab", "Войти", "PhoneField=9005550011", "Consent", "Получить код", "CodeField=1234", "BirthdayField",
      "Year"},
     "bcs",
     true,
     {},
     "CalendarPopUp"},
};

// Parses the file anew on each call. textKeys and inLanguage therefore keep what they derive from
// it in statics, which last for the whole test run.
QJsonObject sharedPhrases()
{
    return QJsonDocument::fromJson(Files(brandsFolder()).read("texts.json").value_or(""))["phrases"].toObject();
}

/// Every key of the shared texts, which no screen may show in place of its text.
const QSet<QString>& textKeys()
{
    static const QSet<QString> keys = [] {
        // The list is held in a variable because both iterators below must come from the same
        // list; two calls of keys() would give two.
        const QStringList list = sharedPhrases().keys();
        return QSet<QString>(list.begin(), list.end());
    }();
    return keys;
}

/// The step as a customer who reads that language takes it. A text of the back end's lists its three forms,
/// "ru|kz|en"; the app's own texts are found by their Russian form.
QString inLanguage(const QString& step, const QString& language)
{
    // Indexed by the Russian text, so if two keys share one, the later insertion replaces the
    // earlier and its translations are used for both.
    static const QHash<QString, QJsonObject> byRussian = [] {
        QHash<QString, QJsonObject> phrases;
        for (const QJsonValue phrase : sharedPhrases())
            phrases.insert(phrase["Russian"].toString(), phrase.toObject());
        return phrases;
    }();
    const auto translated = [&](const QString& text) {
        // The first section() keeps everything from the chosen form to the end, and the second
        // cuts off what follows. For Kazakh "Цезарь с курицей|Тауықты цезарь|Chicken Caesar"
        // becomes "Тауықты цезарь|Chicken Caesar", then "Тауықты цезарь".
        if (text.contains('|'))
            return text.section('|', language == "Russian" ? 0 : language == "Kazakh" ? 1 : 2).section('|', 0, 0);
        const auto phrase = byRussian.constFind(text);
        // Object names such as "CartTab" are not among the Russian texts and pass through
        // unchanged.
        return phrase == byRussian.cend() ? text : (*phrase)[language].toString();
    };
    // The step is split at "=" before any bars are looked at, since the bars belong to the value
    // alone: in English "SearchField=Цезарь|Цезарь|Caesar" becomes "SearchField=Caesar".
    // Translated whole, it would lose the field's name.
    return step.contains('=') ? translated(step.section('=', 0, 0)) + '=' + translated(step.section('=', 1))
                              : translated(step);
}

/// The texts on a screen in Kazakh or English that hold a Cyrillic word which neither the language's own texts, nor
/// the back end, nor the brand gave: a Russian word that the app wrote itself.
QStringList textsInAnotherLanguage(App& app, const QString& brand, const QString& language)
{
    // The range is the Unicode Cyrillic block, which also holds the Kazakh letters that Russian
    // lacks, so a Kazakh word is matched whole.
    static const QRegularExpression cyrillicWord(R"([\x{0400}-\x{04FF}]+)");
    const Files brands(brandsFolder());
    QString told = QString::fromUtf8(brands.read(brand + "/settings.json").value_or("")) +
                   QString::fromUtf8(brands.read(brand + "/scene.json").value_or(""));
    // The space keeps the last word of one phrase from running into the first of the next, which
    // would make one unknown word out of two known ones.
    for (const QJsonValue phrase : sharedPhrases())
        told += ' ' + phrase[language].toString();
    // Counts the answers served in this run, so this must be called after the steps are taken.
    // Names of dishes and messages set up by a stop's preparation are thereby allowed.
    for (const demo::Request& request : app.backEnd.requests())
        told += QString::fromUtf8(request.answer);
    QSet<QString> known;
    // Both sides are compared in lower case, so a word at the start of a sentence or in capitals
    // still matches.
    for (const QRegularExpressionMatch& word : cyrillicWord.globalMatch(told))
        known.insert(word.captured().toLower());
    QStringList foreign;
    for (const QString& text : app.texts()) {
        for (const QRegularExpressionMatch& word : cyrillicWord.globalMatch(text)) {
            if (!known.contains(word.captured().toLower())) {
                foreign << text;
                // One unknown word is enough; stopping here lists the text once however many it
                // holds.
                break;
            }
        }
    }
    return foreign;
}

using Shot = std::tuple<const char*, int, Stop>;

// Each parameter is a brand, a window height and a stop; the language is not among them, as the
// test goes through all three itself.
class Gallery : public testing::TestWithParam<Shot> {};

// GoogleTest allows only letters, digits and underscores in these names, and no duplicates. The
// stop "cart-time" for bistro at 812 becomes "bistro_812_cart_time".
std::string nameOfShot(const testing::TestParamInfo<Shot>& shot)
{
    const auto& [brand, height, stop] = shot.param;
    std::string name = std::string(brand) + '_' + std::to_string(height) + '_' + stop.name;
    std::ranges::replace(name, '-', '_');
    return name;
}

} // namespace

TEST_P(Gallery, EachScreenHoldsItsTextsInEveryLanguageAndSize)
{
    const auto& [brand, height, stop] = GetParam();
    // The brands are told apart by their first letter, so a new brand needs a letter of its own.
    // The parameters are a full product, which is why a stop that a brand lacks is skipped here.
    if (!QString(stop.brands).contains(brand[0]))
        GTEST_SKIP() << brand << " has no such screen";

    for (const QString language : {"Russian", "Kazakh", "English"}) {
        SCOPED_TRACE(language.toStdString());
        // A new app for each language keeps the cart, the sign-in and the faults of one pass out
        // of the next.
        App app({.brand = brand,
                 .token = stop.asGuest ? std::nullopt : std::optional<QString>(demo::customerToken),
                 .windowSize = {375, height}});
        // Has to come before prepare, which may read the language, and before the start.
        app.preferences().set("Language", language);
        if (stop.prepare)
            stop.prepare(app);
        app.start();
        QStringList steps;
        // The cafe opens on its home screen, whose first tile leads to the menu.
        const bool startsOnTheMenu = stop.steps.isEmpty() || !stop.steps.first().endsWith("Tab");
        // Stops with a preparation are left alone here: those that need the menu in the cafe name
        // "Delivery" themselves, as "order-unconfirmed-cafe" does. The comparisons go through
        // std::string because comparing two const char* would compare addresses.
        if (brand == std::string("cafe") && startsOnTheMenu && stop.name != std::string("home") && !stop.prepare)
            steps.append("Delivery");
        for (const QString& step : stop.steps)
            steps.append(inLanguage(step, language));
        // Asserts rather than expects, since the checks below would otherwise judge the wrong
        // screen. A failure ends the whole test, so the remaining languages are not tried; the
        // texts on screen show where the walk stopped.
        ASSERT_EQ(takeSteps(app, steps), "") << app.texts().join(" | ").toStdString();
        if (stop.awaits) {
            // Only an expectation, so a screen that never came still gets its screenshot.
            EXPECT_TRUE(app.waitFor([&] { return app.showsScreen(stop.awaits); }));
        }
        app.settle();

        // Gives names such as "gallery-bistro-812-cart-time-Russian", so no two passes overwrite
        // each other's picture.
        app.screenshot(QString("gallery-%1-%2-%3-%4").arg(brand).arg(height).arg(stop.name, language));
        // The whole text is looked up, so ordinary words that merely contain a key are not
        // reported.
        for (const QString& text : app.texts())
            EXPECT_FALSE(textKeys().contains(text)) << "a key in place of its text";
        // In Russian a Cyrillic word is no sign of a missing translation, so the check would say
        // nothing there.
        if (language != "Russian") {
            EXPECT_THAT(textsInAnotherLanguage(app, brand, language), testing::IsEmpty());
        }
        EXPECT_THAT(app.overlappingTexts(), testing::IsEmpty());
        EXPECT_TRUE(backGetsOut(app));
    }
}

// A plain test beside the parameterised one: the latter runs as suite "Screens/Gallery", so their
// different fixtures do not clash.
TEST(Gallery, SeesTextsDrawnOverEachOtherButNotSideBySide)
{
    Stage stage;
    // The first two labels start 20 apart across and 4 down, so their letters collide. The last
    // two share the line at y 60, and the 200 wide box of "420 г" covers "Хит", but its text is
    // drawn at the right edge, near x 220.
    stage.load(R"(Node {
        Label { text: "Маргарита"; x: 20; y: 20 }
        Label { text: "490 ₽"; x: 40; y: 24 }
        Label { text: "420 г"; x: 20; y: 60; width: 200; align: Text.AlignRight }
        Label { text: "Хит"; x: 20; y: 60 }
    })");
    stage.frames();
    // Exactly one pair may be reported, so comparing the labels' boxes instead of the drawn text
    // would fail here.
    EXPECT_THAT(stage.overlappingTexts(), testing::ElementsAre("Маргарита | 490 ₽"));
}

// The generators must stand in the order of the Shot tuple: brand, height, stop. Each stop thus
// yields six tests, some of them skipped for brands without that screen.
INSTANTIATE_TEST_SUITE_P(Screens, Gallery,
                         testing::Combine(testing::Values("bistro", "cafe", "shop"), testing::Values(812, 667),
                                          testing::ValuesIn(stops)),
                         nameOfShot);
