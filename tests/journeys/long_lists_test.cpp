#include "account/tabs/notification_history.h"
#include "checkout/history/orders_list.h"
#include "checkout/payment/saved_cards.h"
#include "foundation/toolkit/all_below.h"
#include "journeys/steps.h"
#include "places/address/saved_addresses.h"
#include "places/choice/place_list.h"
#include "places/places_app.h"
#include "places/restaurants/restaurants_list.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <ranges>

namespace {

constexpr int entries = 3000;

/// A screen whose list the server fills, as the customer opens it.
struct LongScreen {
    const char* name;
    QString path;
    QString key;
    /// The n-th entry, and the words its row shows.
    std::function<QJsonObject(int)> entry;
    std::function<QString(int)> words;
    std::function<void(App&)> open;
    std::function<VirtualRows*(App&)> rows;
    /// How many of the entries that list holds.
    int listed = entries;
};

/// Opens an entry of a tab.
std::function<void(App&)> entry(const QString& tab, const QString& row)
{
    return [tab, row](App& app) {
        app.tap(tab + "Tab");
        app.tap(row);
    };
}

const std::vector<LongScreen> screens{
    {"orders", "GetOrdersData.php", "orders",
     [](int n) {
         return QJsonObject{{"orderID", 1 + n},
                            {"status", "Принят"},
                            {"salePrice", 100},
                            {"dateCreated", "10.03.2026"},
                            {"deliveryAddress", n % 2 ? QString("Улица %1").arg(n) : QString()}};
     },
     [](int n) { return QString("Заказ №%1").arg(1 + n); }, entry("Profile", "Мои заказы"),
     [](App& app) { return app.node("OrdersScreen")->componentInChildren<OrdersList>()->rows.get(); }},
    {"places", "GetAllOrganisations.php", "organisations",
     [](int n) {
         return QJsonObject{{"title", QString("Место %1").arg(n)}, {"phone", "+79005550101"}};
     },
     [](int n) { return QString("Место %1").arg(n); }, entry("Info", "Restaurants"),
     [](App&) { return AllOrganisationsScript::instance()->cards.get(); }},
    {"addresses", "GetUserAddresses.php", "data",
     [](int n) {
         return QJsonObject{{"id", 1 + n}, {"street", QString("Улица %1").arg(n)}, {"houseNumber", "1"}};
     },
     [](int n) { return QString("Улица %1, 1").arg(n); }, entry("Profile", "Мои адреса"),
     [](App&) { return AddressesList::instance()->rows.get(); }},
    {"cards", "cardGet.php", "data",
     [](int n) {
         return QJsonObject{{"id", 1 + n}, {"cardType", "Visa"}, {"cardMask", QString("•••• %1").arg(n)}};
     },
     [](int n) { return QString("Visa •••• %1").arg(n); }, entry("Profile", "Мои карты"),
     [](App& app) { return app.node("CardsScreen")->componentInChildren<CardsList>()->rows.get(); }},
    // The same addresses, to choose from.
    {"delivery sheet", "GetUserAddresses.php", "data",
     [](int n) {
         return QJsonObject{{"id", 1 + n}, {"street", QString("Улица %1").arg(n)}, {"houseNumber", "1"}};
     },
     [](int n) { return QString("Улица %1, 1").arg(n); },
     [](App& app) {
         app.tap("HomeTab");
         openDeliveryList(app, "DeliveryTab");
     },
     [](App& app) {
         const auto lists = allBelow<PlaceList>(*app.node("DeliverySheet"));
         const auto shown = std::ranges::find_if(lists, &PlaceList::isShown);
         return shown != lists.end() ? (*shown)->rows.get() : nullptr;
     }},
    // The new ones come first, in a list of their own.
    {"notifications", "GetAccountInfo.php", "notifications",
     [](int n) {
         return QJsonObject{{"id", 1 + n}, {"text", QString("Весть %1").arg(n)}, {"isSeen", n >= 10}};
     },
     [](int n) { return QString("Весть %1").arg(n); }, entry("Info", "Уведомления"),
     [](App& app) {
         return app.node("NotificationsScreen")->componentInChildren<NotificationsHistoryWindow>()->contentSeen.get();
     },
     entries - 10},
};

void lengthen(App& app, const LongScreen& screen)
{
    QJsonArray list;
    for (int n = 0; n < entries; ++n)
        list.append(screen.entry(n));
    app.backEnd.edit(screen.path, [&screen, list](QJsonObject& answer) { answer[screen.key] = list; });
}

} // namespace

TEST(LongLists, EveryScreenMakesRowsOnlyNearTheScreenAndShowsTheLastEntryAtTheEnd)
{
    App app({.token = demo::customerToken});
    for (const LongScreen& screen : screens)
        lengthen(app, screen);
    app.start();
    for (const LongScreen& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.open(app);
        app.settle();
        ASSERT_TRUE(screen.rows(app));
        VirtualRows& rows = *screen.rows(app);
        EXPECT_EQ(rows.count, screen.listed);
        EXPECT_TRUE(app.sees(screen.words(0)));
        EXPECT_LT(rows.node()->childNodes().size(), 30);

        rows.scroll->SetPosition(0, rows.scroll->content->height());
        app.wait(2);
        EXPECT_TRUE(app.sees(screen.words(entries - 1)));
        EXPECT_FALSE(app.shows(screen.words(0)));
        EXPECT_LT(rows.node()->childNodes().size(), 30);
        app.back();
        app.settle();
    }
}

namespace {

/// The screen's answer with that many entries, and with the server's words in `error` unless they are empty.
QByteArray answerOf(const LongScreen& screen, int length, const QString& refusal)
{
    QJsonArray list;
    for (int n = 0; n < length; ++n)
        list.append(screen.entry(n));
    QJsonObject answer{{screen.key, list}};
    answer["error"] = refusal.isEmpty() ? QJsonValue(false) : QJsonValue(refusal);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

/// What the customer reads on opening the screen with that answer: the message, the texts on screen and how many rows
/// it lists.
std::tuple<QString, QStringList, int> outcomeOf(App& app, const LongScreen& screen, const QByteArray& answer)
{
    app.backEnd.replace(screen.path, answer);
    screen.open(app);
    app.settle();
    const VirtualRows* rows = screen.rows(app);
    const std::tuple outcome{app.message(), app.texts(), rows ? rows->count : -1};
    if (!std::get<QString>(outcome).isEmpty())
        app.tap("ОК");
    app.back();
    app.settle();
    app.backEnd.restore(screen.path);
    return outcome;
}

} // namespace

// A long answer is read off the main thread; what it shows, or how it fails, is what a short one would show.
TEST(LongLists, ALongAnswerThatIsCutOrRefusedFailsAsAShortOneDoes)
{
    App app({.token = demo::customerToken});
    app.start();
    // The lists that a long answer fills and nothing else reads.
    for (const LongScreen& screen : screens | std::views::take(4)) {
        const QByteArray shortAnswer = answerOf(screen, 1, {});
        const QByteArray longAnswer = answerOf(screen, entries, {});
        const QString words = "Сервер занят, попробуйте позже";
        const struct {
            const char* name;
            QByteArray shorter;
            QByteArray longer;
        } spoils[]{
            {"cut", shortAnswer.first(shortAnswer.size() / 2), longAnswer.first(longAnswer.size() / 2)},
            {"refused", answerOf(screen, 1, words), answerOf(screen, entries, words)},
        };
        for (const auto& spoil : spoils) {
            SCOPED_TRACE(std::string(screen.name) + ", " + spoil.name);
            EXPECT_EQ(outcomeOf(app, screen, spoil.longer), outcomeOf(app, screen, spoil.shorter));
        }
    }
}
