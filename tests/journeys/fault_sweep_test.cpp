#include "journeys/steps.h"
#include "journeys/way_out.h"

#include "foundation/server/request.h"

#include <QJsonDocument>

using testing::IsEmpty;

namespace {

/// A short way through the app, in the steps of `takeSteps`.
struct Tour {
    const char* name;
    QStringList steps;
    const char* brand = "bistro";
    /// Steps taken while the back end is still well.
    QStringList before;
    /// Sets the scene before the app starts.
    void (*prepare)(App&) = nullptr;
};

void PrintTo(const Tour& tour, std::ostream* out)
{
    *out << tour.name;
}

const QStringList fillCart{"Search", "Маргарита", "Добавить за", "<", "CartTab"};
const QStringList newCard{"CardNumberField=4242424242424242", "CardDateField=0939", "CardCodeField=737", "CardNext"};
const QStringList placeOrder = fillCart + QStringList{"Plus", "OrderButton", "Пропустить", "PlaceOrder", "<", "Готово"};

const Tour tours[] = {
    {"Start", {}},
    {"Home", {"Story"}, "cafe"},
    {"Dish", {"Search", "Маргарита", "Добавить за", "<", "CartTab", "Plus", "OrderTime", "ChooseSlot"}},
    {"PromoCode", {"PromoCodeField=TIFFIN10", "ApplyPromoCode", "DeletePromoCode", "BonusToggle"}, "bistro", fillCart},
    {"Gift",
     {"Plus", "Plus", "OrderButton", "Выбрать", "ChooseGift", "Пончик в глазури", "ChooseGift", "DeleteGift"},
     "bistro",
     fillCart},
    {"CartLine",
     {"CartLine>LineComment", "LineCommentField=Без лука", "Counter Палочки>Plus", "Counter Соевый соус>Plus",
      "OrderComment=Позвоните", "CartLine>Minus", "Да"},
     "bistro",
     fillCart},
    {"Order", {"OrderButton", "Пропустить", "PlaceOrder", "RepeatOrder"}, "bistro", fillCart + QStringList{"Plus"}},
    {"Places",
     {"InfoTab", "Restaurants", "<", "Забронировать стол", "Guests=2", "ReservationTime", "ChooseSlot",
      "Забронировать"}},
    {"Account",
     {"ProfileTab", "Пригласить друга", "<", "Мои адреса", "DeleteAddress", "Да", "<", "InfoTab", "Уведомления"}},
    {"SignIn",
     {"PhoneField=9001234567", "Consent", "Получить код", "CodeField=1234"},
     "bistro",
     {"ProfileTab", "Выйти из аккаунта", "Выйти"}},
    {"Address",
     {"DeliveryHeader", "DeliveryTab", "Добавить", "PinAddress", "Clear", "AddressInput=Парковая 70",
      "Парковая улица, 70", "Apartment=12", "Entrance=3", "Floor=5", "OrderHere"}},
    {"PickUp", {"DeliveryHeader", "PickUpTab", "Бистро у театра", "OrderHere"}},
    {"Cards", QStringList{"ProfileTab", "Мои карты", "Добавить карту"} + newCard},
    {"SavedCards", {"ProfileTab", "Мои карты", "•••• 4444", "Да", "Добавить карту", "<"}},
    {"History", {"ProfileTab", "Мои заказы", "Заказ №", "Повторить заказ"}, "bistro", placeOrder},
    {"Favourites", {"Пепперони", "Favourite", "<", "ProfileTab", "Избранное", "Пепперони", "Favourite"}},
    {"Rating", {"Star4", "Вкусно", "Оценить", "Больше не показывать"}, "bistro", {}, offerRating},
    {"Support", {"InfoTab", "Поддержка", "OrderNumberField=17", "MessageField=Холодная пицца", "Отправить"}},
    {"Bill", QStringList{"ScanTab", "PayBill"} + newCard, "bistro", {}, holdBillBeforeCamera},
    {"BillSavedCard", {"ScanTab", "•••• 4444", "PayBill", "CloseResult"}, "bistro", {}, holdBillBeforeCamera},
    {"Registration",
     {"PhoneField=9005550011", "Consent", "Получить код", "CodeField=1234", "NameField=Ольга",
      "MiddleNameField=Петровна", "BirthdayField", "14", "EmailField=olga@example.org", "Зарегистрироваться", "Готово"},
     "cafe",
     {"ProfileTab", "Выйти из аккаунта", "Да"}},
};

enum class Fault { ErrorStatus, Dropped, NotJson, EmptyObject, WrongKinds, RefusedInWords, TimedOut };
constexpr std::array faultNames{"ErrorStatus", "Dropped",        "NotJson", "EmptyObject",
                                "WrongKinds",  "RefusedInWords", "TimedOut"};

/// The back end carried these out, and only their answers did not come.
bool isLost(Fault fault)
{
    return fault == Fault::Dropped || fault == Fault::TimedOut;
}

/// Whether the screens must end showing what they showed before the tap that sent that request: it changes something,
/// and the back end did not carry it out. A refusal says so; after an error status or an answer that is not JSON,
/// which count as lost, the screen reads back what the server holds, unless it says that the thing may have been done
/// and is judged by its words.
bool endsAsItWas(Fault fault, const QString& path)
{
    const QMap<QString, AfterLoss> changing = Request::changingRequests();
    const bool isLost = fault == Fault::ErrorStatus || fault == Fault::NotJson;
    return changing.contains(path) &&
           (fault == Fault::RefusedInWords || (isLost && changing.value(path) == AfterLoss::ReadAgain));
}

/// The sweep's own refusal, which no screen has among its texts.
const QString refusal = "Повар ушёл на обед до восьми";

/// Requests that make a thing of which a second copy would be a second order, booking, account and so on.
const QStringList makers{"AddPlateToCart.php",     "CreateOrder.php", "CreateReservation.php",  "CreateAccount.php",
                         "AddUserAddress.php",     "cardAdd.php",     "SendSupportMessage.php", "RateOrder.php",
                         "CreateOrderPayment.php", "RepeatOrder.php", "createPayment"};

/// Requests sent by POST that only read: whatever comes of them, the server holds what it held.
const QStringList reads{"GetCartContent.php",
                        "CheckPromocode.php",
                        "GetAccountInfo.php",
                        "CreateRivezodirData.php",
                        "GetRivezodirData.php",
                        "GetMapData.php",
                        "GetCatalog.php",
                        "GetFavoritePlates.php",
                        "GetAllStories.php",
                        "GetPopUpData.php",
                        "GetOrderData.php",
                        "GetOrdersList.php",
                        "GetUnratedOrders.php",
                        "CheckOrderPaymentStatus.php",
                        "CheckPhone.php",
                        "PlaceAutocomplete.php",
                        "GetPlaceByID.php",
                        "GetOrganisationsByAddress.php",
                        "getordercrm",
                        "checkPayment",
                        "GetTelegramPhone.php",
                        "GetDeliveryPrice.php",
                        "GetOrganisationByAddress.php",
                        "ReverseGeocoding.php",
                        "LogIn.php"};

/// Requests whose refusal the customer is not told of, with the reason.
const QMap<QString, const char*> quietRefusals{
    {"GetMapData.php", "the map keeps the tiles it has"},
    {"GetPopUpData.php", "a start-up pop-up that is refused is not shown"},
    {"GetAllStories.php", "the home screen shows no stories"},
    {"GetOrdersData.php", "the menu shows no strip of recent orders"},
    {"GetUserAddresses.php", "read at start, before anything is asked of it"},
    {"GetOrganisations.php", "read at start, before anything is asked of it"},
    {"CreateRivezodirData.php", "the balance shows no number"},
    {"SetStorieSeen.php", "a mark the customer does not see"},
    {"SetNotificationsSeen.php", "a mark the customer does not see"},
    {"DontShowOrderRateProposal.php", "the sheet has closed already, and the order is offered again"},
};

/// Requests whose refusal in words ends the customer's sign-in, which the words then explain.
const QStringList signingOut{"GetAccountInfo.php"};

/// Lists at the top stay lists, so that their entries are spoilt too.
QJsonValue spoilt(const QJsonValue& value, int depth = 0)
{
    if (value.isObject() && depth != 1 && depth < 3) {
        QJsonObject object = value.toObject();
        for (auto field = object.begin(); field != object.end(); ++field)
            // Any `error` but a plain false is a refusal, so a no stays a no, in another kind.
            *field = field.key() == u"error" && !field->toBool() ? QJsonValue(0) : spoilt(*field, depth + 1);
        return object;
    }
    if (value.isArray() && depth == 1) {
        QJsonArray list{QJsonValue(), 7};
        for (const QJsonValue& entry : value.toArray())
            list.append(spoilt(entry, depth + 1));
        return list;
    }
    return value.isString()   ? QJsonValue(QJsonArray{1})
           : value.isDouble() ? QJsonValue(QJsonObject())
                              : QJsonValue("many");
}

void inject(demo::BackEnd& backEnd, const QString& path, Fault fault)
{
    switch (fault) {
    case Fault::ErrorStatus:
        return backEnd.fail(path);
    case Fault::Dropped:
        return backEnd.drop(path);
    case Fault::NotJson:
        return backEnd.replace(path, "<html>Bad gateway");
    case Fault::EmptyObject:
        return backEnd.replace(path, "{}");
    case Fault::WrongKinds:
        return backEnd.edit(path, [](QJsonObject& answer) { answer = spoilt(answer).toObject(); });
    case Fault::RefusedInWords:
        return backEnd.replace(path, QJsonDocument(QJsonObject{{"error", refusal}}).toJson());
    case Fault::TimedOut:
        return backEnd.answerLate(path);
    }
}

/// The requests to that path that the back end carried out and took.
int taken(const demo::BackEnd& backEnd, const QString& path)
{
    const QList<demo::Request> sent = backEnd.requests(path);
    return int(std::ranges::count_if(sent, [](const demo::Request& request) {
        const QJsonValue error = QJsonDocument::fromJson(request.answer).object().value("error");
        return !request.answer.isEmpty() && (error.isUndefined() || error.isNull() || error == false || error == 0);
    }));
}

/// The message and the blurred backdrop behind it, which are not the screen.
const QStringList aboveTheScreen{"MessagePopUp", "Backdrop"};

/// What a tap took from a screen or put on it before its answer came, and that is still so after the answer.
QString stillChanged(const QStringList& before, const QStringList& pending, const QStringList& after)
{
    QStringList gone;
    QStringList come;
    for (const QString& look :
         QSet<QString>(before.begin(), before.end()) + QSet<QString>(pending.begin(), pending.end())) {
        const qsizetype was = before.count(look);
        if (pending.count(look) < was && after.count(look) < was)
            gone.append(look);
        if (pending.count(look) > was && after.count(look) > was)
            come.append(look);
    }
    if (gone.isEmpty() && come.isEmpty())
        return {};
    gone.sort();
    come.sort();
    return "gone " + gone.join(" | ") + "; come " + come.join(" | ");
}

/// What the customer read along the way: the messages, the errors among them that the steps which sent the spoilt
/// request showed, and every text on screen after each step.
struct Reading {
    QString path;
    QStringList messages;
    QStringList errors;
    QStringList screens;
    /// The steps after which, once the message was closed, a change that the tap had shown before its answer stayed.
    QStringList altered;
    qsizetype sent = 0;

    void look(App& app)
    {
        const QString message = app.message();
        const qsizetype sentNow = app.backEnd.requests(path).size();
        if (!message.isEmpty()) {
            messages.append(message);
            if (std::exchange(sent, sentNow) < sentNow && app.textOf("PopUpTitle") == localised("Comon/Error"))
                errors.append(message);
        }
        screens.append(app.texts().join(" | "));
    }
    /// Closes the message that the step brought, and looks for what the tap changed on a screen before the answer
    /// came and what is still so: a screen that the tap opened or closed is no change to what the server holds.
    void compare(App& app, const QString& step, const QList<Stage::Looks>& before, const QList<Stage::Looks>& pending)
    {
        for (int closed = 0; closed < 3 && app.sees("MessagePopUp") && app.sees("ОК"); ++closed)
            app.tap("ОК");
        const QList<Stage::Looks> after = app.looks(aboveTheScreen);
        const auto of = [](const QList<Stage::Looks>& looks, const QQuickItem* screen) {
            const auto found =
                std::ranges::find(looks, screen, [](const Stage::Looks& shown) { return shown.screen.data(); });
            return found != looks.end() ? found->shown : QStringList();
        };
        for (const Stage::Looks& was : before) {
            const QStringList meanwhile = of(pending, was.screen);
            const QStringList now = of(after, was.screen);
            if (const QString kept = stillChanged(was.shown, meanwhile, now);
                was.screen && !now.isEmpty() && !kept.isEmpty())
                altered.append(step + ": " + kept);
        }
    }
    bool contains(const QString& text) const { return !whereIs(text).isEmpty(); }
    /// The message or screen that holds the text, for a failure's report.
    QString whereIs(const QString& text) const
    {
        for (const QStringList* read : {&messages, &screens})
            for (const QString& seen : *read)
                if (seen.contains(text))
                    return seen;
        return {};
    }
};

/// Whether requests after the first `since` changed something else too, so that what changed on screen may be theirs.
bool changesMore(const demo::BackEnd& backEnd, const QString& path, qsizetype since)
{
    const QList<demo::Request> sent = backEnd.requests().mid(since);
    return std::ranges::any_of(sent, [&](const demo::Request& request) {
        return request.path != path && Request::changingRequests().contains(request.path);
    });
}

/// Starts the app and takes the tour, spoiling `path` when the tour's own steps begin. After a lost answer, the step
/// that sent the request is taken once more, as a customer who is unsure would.
Reading take(App& app, const Tour& tour, const std::function<void()>& spoil, const QString& path = {},
             bool retakes = false, bool compares = false)
{
    const bool isAboutTheStart = tour.before.isEmpty() && (tour.steps.isEmpty() || tour.brand != std::string("bistro"));
    app.frameTime = 1.0 / 20;
    if (tour.prepare)
        tour.prepare(app);
    if (isAboutTheStart)
        spoil();
    app.start();
    EXPECT_EQ(takeSteps(app, tour.before), "");
    if (!isAboutTheStart)
        spoil();
    Reading reading{path};
    reading.look(app);
    for (const QString& step : tour.steps) {
        const qsizetype sent = app.backEnd.requests(path).size();
        const qsizetype sentInAll = app.backEnd.requests().size();
        // What the tap itself changes shows while its answer is held.
        const QList<Stage::Looks> before = compares ? app.looks(aboveTheScreen) : QList<Stage::Looks>();
        if (compares)
            app.backEnd.hold(path);
        const bool isTaken = takeSteps(app, {step}).isEmpty();
        const QList<Stage::Looks> pending = compares ? app.looks(aboveTheScreen) : QList<Stage::Looks>();
        if (compares) {
            app.backEnd.release(path);
            app.settle();
        }
        reading.look(app);
        if (!isTaken)
            break;
        if (compares && app.backEnd.requests(path).size() > sent && !changesMore(app.backEnd, path, sentInAll))
            reading.compare(app, step, before, pending);
        if (retakes && !path.isEmpty() && app.backEnd.requests(path).size() > sent && !step.contains('=') &&
            step != "<") {
            retakes = false;
            if (app.sees("ОК"))
                app.tap("ОК");
            if (app.sees(step) && takeSteps(app, {step}).isEmpty())
                reading.look(app);
        }
    }
    return reading;
}

/// The paths of the back end's requests that the tour's own steps sent, and how many of each it took.
QMap<QString, int> requestsOf(const Tour& tour)
{
    App app({.brand = tour.brand, .token = demo::customerToken});
    QStringList known;
    const auto paths = [&] {
        QMap<QString, int> found;
        for (const demo::Request& request : app.backEnd.requests())
            if (request.path.contains("NewA") && !known.contains(request.path))
                found.insert(request.path, taken(app.backEnd, request.path));
        return found;
    };
    const Reading reading = take(app, tour, [&] { known = paths().keys(); });
    EXPECT_EQ(takeSteps(app, {}), "") << reading.screens.join('\n').toStdString();
    return paths();
}

/// A text that no customer should read: a number the app could not make sense of, or a count below zero.
QStringList absurdities(const QString& texts)
{
    static const QRegularExpression absurd(
        R"((\b(nan|NaN|inf|Infinity|undefined|null)\b)|(\d[eE][+-]?\d)|((^|\| )-\d+( \||$)))");
    QStringList found;
    for (auto match = absurd.globalMatch(texts); match.hasNext();)
        found.append(match.next().captured());
    return found;
}

/// The texts by which an app says that a thing failed, or should be tried again.
QStringList failureTexts()
{
    QStringList texts;
    for (const HttpFailure failure : {HttpFailure::NoConnection, HttpFailure::TimedOut, HttpFailure::Interrupted,
                                      HttpFailure::Status, HttpFailure::TooLarge})
        texts.append(failureText(failure));
    return texts + QStringList{localised("Errors/NoAccount"), localised("Errors/CheckAndRetry"),
                               localised("Vantrel/PlsTryAgain"), localised("EnterData/CodeMayBeWrong")};
}

/// Requests after whose loss the money may have moved.
const QStringList payments{"CreateOrder.php", "CreateOrderPayment.php", "createPayment", "CheckOrderPaymentStatus.php",
                           "checkPayment"};

/// The texts by which an app says that a thing that may have been done was not.
QStringList untruthsAfterLoss(const QString& file)
{
    QStringList untruths =
        failureTexts() + QStringList{"попробуйте еще раз",   "попробуйте ещё раз",   "Попробуйте ещё раз",
                                     "Не удалось отправить", "Не удалось сохранить", "Не удалось забронировать"};
    if (payments.contains(file))
        untruths += {localised("Vantrel/NotPaid"), localised("Vantrel/IsNotPaidFor"), localised("Bill/NotPaid")};
    return untruths;
}

/// What the back end took of that path when the tour went well and the step that sent it was taken twice: a screen
/// that offers the same step after a success may offer it after a loss too, as it then shows the same.
int takenWhenRetaken(const Tour& tour, const QString& path)
{
    App app({.brand = tour.brand, .token = demo::customerToken});
    take(
        app, tour, [] {}, path, true);
    return taken(app.backEnd, path);
}

QStringList saidOf(const Reading& reading, const QStringList& untruths)
{
    QStringList said;
    for (const QString& untruth : untruths)
        if (reading.contains(untruth))
            said.append(untruth + " — in: " + reading.whereIs(untruth));
    return said;
}

class FaultSweep : public testing::TestWithParam<std::tuple<Tour, Fault>> {};

std::string nameOfCase(const testing::TestParamInfo<FaultSweep::ParamType>& test)
{
    return std::string(std::get<Tour>(test.param).name) + '_' + faultNames[int(std::get<Fault>(test.param))];
}

} // namespace

TEST_P(FaultSweep, EachRequestInTurnFailsAndTheCustomerIsToldTheTruth)
{
    const auto& [tour, fault] = GetParam();
    const QMap<QString, int> clean = requestsOf(tour);
    EXPECT_FALSE(clean.isEmpty());
    for (const QString& path : clean.keys()) {
        SCOPED_TRACE(path.toStdString());
        const QString file = path.section('/', -1);
        const bool changes = Request::changingRequests().contains(path);
        const bool isMade = isLost(fault) && makers.contains(file);
        const int retaken = isMade ? takenWhenRetaken(tour, path) : 0;
        App app({.brand = tour.brand, .token = demo::customerToken, .answerTimeLimit = testTimeLimit});
        const Reading reading = take(
            app, tour, [&, fault = fault] { inject(app.backEnd, path, fault); }, path, isLost(fault),
            endsAsItWas(fault, path));
        app.backEnd.restore(path);
        const QString told = reading.messages.join('\n');

        if (!changes && app.backEnd.requests(path).value(0).method == "POST") {
            EXPECT_TRUE(reads.contains(file)) << "a request that changes something says so where it is built";
        }

        EXPECT_THAT(absurdities(reading.screens.join('\n') + '\n' + told), IsEmpty());
        if (fault == Fault::RefusedInWords) {
            if (!quietRefusals.contains(file)) {
                EXPECT_TRUE(reading.contains(refusal)) << "the server's words are not shown: " << told.toStdString();
            }
            for (const QString& error : reading.errors)
                EXPECT_TRUE(error.contains(refusal)) << "an error after a refusal in words: " << error.toStdString();
            EXPECT_THAT(saidOf(reading, failureTexts()), IsEmpty());
        }
        EXPECT_THAT(reading.altered, IsEmpty()) << "a change shown before the answer stays after a refusal";
        if (isLost(fault) && (changes || isMade)) {
            EXPECT_THAT(saidOf(reading, untruthsAfterLoss(file)), IsEmpty());
            if (isMade) {
                EXPECT_LE(taken(app.backEnd, path), retaken) << "a second copy of what it made";
            }
        }

        ASSERT_TRUE(backGetsOut(app));
        if (!tour.before.contains("Выйти из аккаунта") &&
            !(fault == Fault::RefusedInWords && signingOut.contains(file))) {
            EXPECT_EQ(app.keychain.value("UserToken"), demo::customerToken);
        }
        app.tap("HomeTab");
        EXPECT_TRUE(app.shows("Маргарита")) << app.texts().join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tours, FaultSweep,
                         testing::Combine(testing::ValuesIn(tours),
                                          testing::Values(Fault::ErrorStatus, Fault::Dropped, Fault::NotJson,
                                                          Fault::EmptyObject, Fault::WrongKinds, Fault::RefusedInWords,
                                                          Fault::TimedOut)),
                         nameOfCase);
