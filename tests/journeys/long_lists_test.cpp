#include "account/tabs/notification_history.h"
#include "checkout/history/orders_list.h"
#include "checkout/payment/saved_cards.h"
#include "foundation/toolkit/all_below.h"
#include "journeys/steps.h"
#include "places/address/saved_addresses.h"
#include "places/choice/place_list.h"
#include "places/map/line_markers.h"
#include "places/places_app.h"
#include "places/restaurants/restaurants_list.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr int entries = 3000;
/// Rows on a screen and those made ahead of a fling, the narrow lines of a strip included.
constexpr int fewRows = 40;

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
    /// Taps the last entry's row, scrolled to the end, and checks what that did.
    std::function<void(App&, VirtualRows&)> tapLast = {};
};

/// Scrolls the list to its end, whichever way it runs, as a hand that takes it does.
void scrollToEnd(VirtualRows& rows)
{
    emit rows.scroll->onStartDrag();
    const QQuickItem& content = *rows.scroll->content;
    rows.scroll->SetPosition(rows.horizontal ? QPointF(-content.width(), 0) : QPointF(0, content.height()));
}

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
    // The cards of a pager, and under them a strip of lines to choose with.
    {"pick-up map", "GetOrganisations.php", "data",
     [](int n) {
         return QJsonObject{{"id", 1 + n},
                            {"name", QString("Место %1").arg(n)},
                            {"lattitude", 43.2 + n * 1e-4},
                            {"longitude", 76.9},
                            {"isHaveLocalOrder", true}};
     },
     [](int n) { return QString("Место %1").arg(n); },
     [](App& app) {
         app.tap("HomeTab");
         openDeliveryList(app, "PickUpTab");
         app.tap("На карте");
     },
     [](App& app) { return app.node("PlaceCards")->componentInChildren<VirtualRows>(); }, entries,
     [](App& app, VirtualRows&) {
         VirtualRows& lines = *app.node("PickUpMapScreen")->componentInChildren<ScrollLinesMarkers>()->lines;
         EXPECT_EQ(lines.count, entries);
         scrollToEnd(lines);
         app.wait(2);
         EXPECT_LT(lines.node()->childNodes().size(), fewRows);
         const QList<LineElementScript*> shown = lines.rows<LineElementScript>();
         ASSERT_FALSE(shown.isEmpty());
         ASSERT_EQ(shown.last()->index, entries - 1);
         app.tap(shown.last()->node());
         app.wait(1);
         EXPECT_TRUE(app.sees(QString("Место %1").arg(entries - 1)));
         app.tap("OrderHere");
         EXPECT_EQ(lastRequest(app, "SaveLastAddress.php").field("LastAddressOrgID"), QString::number(entries));
     }},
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
        EXPECT_LT(rows.node()->childNodes().size(), fewRows);

        scrollToEnd(rows);
        app.wait(2);
        EXPECT_TRUE(app.sees(screen.words(entries - 1)));
        EXPECT_FALSE(app.shows(screen.words(0)));
        EXPECT_LT(rows.node()->childNodes().size(), fewRows);
        if (screen.tapLast)
            screen.tapLast(app, rows);
        app.back();
        app.settle();
    }
}
