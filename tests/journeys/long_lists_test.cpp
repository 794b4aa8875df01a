#include "checkout/history/orders_list.h"
#include "checkout/payment/saved_cards.h"
#include "journeys/steps.h"
#include "places/address/saved_addresses.h"
#include "places/restaurants/restaurants_list.h"

#include <QJsonArray>
#include <QJsonDocument>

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
};

QByteArray answerOf(const LongScreen& screen)
{
    QJsonArray list;
    for (int n = 0; n < entries; ++n)
        list.append(screen.entry(n));
    return QJsonDocument(QJsonObject{{"error", false}, {screen.key, list}}).toJson();
}

} // namespace

TEST(LongLists, EveryScreenMakesRowsOnlyNearTheScreenAndShowsTheLastEntryAtTheEnd)
{
    App app({.token = demo::customerToken});
    app.start();
    for (const LongScreen& screen : screens) {
        SCOPED_TRACE(screen.name);
        app.backEnd.replace(screen.path, answerOf(screen));
        screen.open(app);
        app.settle();
        VirtualRows& rows = *screen.rows(app);
        EXPECT_EQ(rows.count, entries);
        EXPECT_TRUE(app.sees(screen.words(0)));
        EXPECT_LT(rows.node()->childNodes().size(), 30);

        rows.scroll->SetPosition(0, rows.node()->height());
        app.wait(2);
        EXPECT_TRUE(app.sees(screen.words(entries - 1)));
        EXPECT_FALSE(app.shows(screen.words(0)));
        EXPECT_LT(rows.node()->childNodes().size(), 30);
        app.back();
        app.settle();
    }
}
