#include "journeys/steps.h"
#include "journeys/way_out.h"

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
    {"Bill", QStringList{"ScanTab", "PayBill"} + newCard, "bistro", {}, holdBillBeforeCamera},
    {"BillSavedCard", {"ScanTab", "•••• 4444", "PayBill", "CloseResult"}, "bistro", {}, holdBillBeforeCamera},
    {"Registration",
     {"PhoneField=9005550011", "Consent", "Получить код", "CodeField=1234", "NameField=Ольга",
      "MiddleNameField=Петровна", "BirthdayField", "14", "EmailField=olga@example.org", "Зарегистрироваться", "Готово"},
     "cafe",
     {"ProfileTab", "Выйти из аккаунта", "Да"}},
};

enum class Fault { ErrorStatus, Dropped, NotJson, EmptyObject, WrongKinds };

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
    }
}

/// Starts the app and takes the tour; `spoil` runs when its own steps begin.
QString take(App& app, const Tour& tour, const std::function<void()>& spoil)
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
    return takeSteps(app, tour.steps);
}

QStringList requestsOf(const Tour& tour)
{
    App app({.brand = tour.brand, .token = demo::customerToken});
    QStringList known;
    const auto paths = [&] {
        QStringList found;
        for (const demo::Request& request : app.backEnd.requests())
            if (request.path.contains("NewA") && !known.contains(request.path) && !found.contains(request.path))
                found.append(request.path);
        return found;
    };
    EXPECT_EQ(take(app, tour, [&] { known = paths(); }), "") << app.texts().join(" | ").toStdString();
    return paths();
}

class FaultSweep : public testing::TestWithParam<std::tuple<Tour, Fault>> {};

std::string nameOfCase(const testing::TestParamInfo<FaultSweep::ParamType>& test)
{
    constexpr std::array faults{"ErrorStatus", "Dropped", "NotJson", "EmptyObject", "WrongKinds"};
    return std::string(std::get<Tour>(test.param).name) + '_' + faults[int(std::get<Fault>(test.param))];
}

} // namespace

TEST_P(FaultSweep, EachRequestInTurnFailsAndTheAppRecovers)
{
    const auto& [tour, fault] = GetParam();
    const QStringList paths = requestsOf(tour);
    EXPECT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        App app({.brand = tour.brand, .token = demo::customerToken});
        take(app, tour, [&, fault = fault] { inject(app.backEnd, path, fault); });
        app.backEnd.restore(path);

        ASSERT_TRUE(backGetsOut(app));
        if (!tour.before.contains("Выйти из аккаунта")) {
            EXPECT_EQ(app.keychain.value("UserToken"), demo::customerToken);
        }
        app.tap("HomeTab");
        EXPECT_TRUE(app.shows("Маргарита")) << app.texts().join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tours, FaultSweep,
                         testing::Combine(testing::ValuesIn(tours),
                                          testing::Values(Fault::ErrorStatus, Fault::Dropped, Fault::NotJson,
                                                          Fault::EmptyObject, Fault::WrongKinds)),
                         nameOfCase);
