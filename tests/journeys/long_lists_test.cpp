#include "account/stories/stories_strip.h"
#include "account/tabs/notification_history.h"
#include "catalogue/hub/menu_hub.h"
#include "catalogue/list/category_sheet.h"
#include "checkout/bill/bill_form.h"
#include "checkout/cart/cart_manager.h"
#include "checkout/cart/cart_offers.h"
#include "checkout/cart/gift_picker.h"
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

#include <ranges>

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
    QString brand = "bistro";
    /// What else the answer needs for the list to show.
    std::function<void(QJsonObject& answer)> along = {};
};

/// Scrolls the list to its end, whichever way it runs, as a hand that takes it does.
void scrollToEnd(VirtualRows& rows)
{
    emit rows.scroll->onStartDrag();
    const QQuickItem& content = *rows.scroll->content;
    rows.scroll->SetPosition(rows.horizontal ? QPointF(-content.width(), 0) : QPointF(0, content.height()));
}

/// Whether a row of the list shows those words; what lies behind the list may show them too.
bool rowsShow(VirtualRows& rows, const QString& words)
{
    return std::ranges::any_of(rows.rows<Node>(), [&](const Node* row) {
        const QList<Label*> labels = allBelow<Label>(*row);
        return std::ranges::any_of(labels, [&](const Label* label) { return label->text().contains(words); });
    });
}

/// Expects rows only near the screen for the entries, the first one's words in sight, and at the end the last one's.
void expectWalkedToTheEnd(App& app, VirtualRows& rows, int listed, const std::function<QString(int)>& words)
{
    EXPECT_EQ(rows.count, listed);
    EXPECT_TRUE(app.sees(words(0)));
    EXPECT_LT(rows.node()->childNodes().size(), fewRows);

    scrollToEnd(rows);
    app.wait(2);
    EXPECT_TRUE(app.sees(words(entries - 1)));
    EXPECT_FALSE(rowsShow(rows, words(0)));
    EXPECT_LT(rows.node()->childNodes().size(), fewRows);
}

/// The dish lines of an order or a bill.
QJsonArray dishLines()
{
    QJsonArray lines;
    for (int n = 0; n < entries; ++n)
        lines.append(QJsonObject{{"name", QString("Блюдо %1").arg(n)}, {"count", 1}, {"price", 100}});
    return lines;
}

QString dishWords(int n)
{
    return QString("1 x Блюдо %1").arg(n);
}

/// Scans the demo's table bill.
void scanBill(App& app)
{
    holdBillBeforeCamera(app);
    app.tap("ScanTab");
    EXPECT_TRUE(app.waitFor([&] { return !app.camera.isPlaying(); }));
    app.camera.view = {};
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
    // The last order has as many dishes, which its sheet lists.
    {"orders", "GetOrdersData.php", "orders",
     [](int n) {
         return QJsonObject{{"orderID", 1 + n},
                            {"status", "Принят"},
                            {"salePrice", 100},
                            {"dateCreated", "10.03.2026"},
                            {"deliveryAddress", n % 2 ? QString("Улица %1").arg(n) : QString()},
                            {"plates", n == entries - 1 ? dishLines() : QJsonArray()}};
     },
     [](int n) { return QString("Заказ №%1").arg(1 + n); }, entry("Profile", "Мои заказы"),
     [](App& app) { return app.node("OrdersScreen")->componentInChildren<OrdersList>()->rows.get(); }, entries,
     [](App& app, VirtualRows& rows) {
         app.tap(rows.rows<Node>().last());
         ASSERT_TRUE(app.showsScreen("OrderDetailsSheet"));
         expectWalkedToTheEnd(app, *OrderPanel::instance()->plates, entries, dishWords);
         app.back();
     }},
    // A table bill's dishes.
    {"bill", "getordercrm", "items",
     [](int n) {
         return QJsonObject{
             {"id", QString::number(n)}, {"name", QString("Блюдо %1").arg(n)}, {"count", 1}, {"price", 100}};
     },
     dishWords, scanBill,
     [](App& app) { return app.node("BillSheet")->componentInChildren<BillForm>()->platesParent.get(); }},
    // The saved cards of a form, and a new card after them.
    {"card tiles", "getordercrm", "savedCards",
     [](int n) {
         return QJsonObject{{"id", 1 + n}, {"cardType", "Visa"}, {"cardMask", QString("•••• %1").arg(n)}};
     },
     [](int n) { return QString("•••• %1").arg(n); },
     [](App& app) {
         scanBill(app);
         // They follow the bill's dishes.
         scrollToEnd(*app.node("BillSheet")->componentInChildren<BillForm>()->platesParent);
         app.wait(2);
     },
     [](App& app) { return app.node("BillSheet")->componentInChildren<BillForm>()->cards->cardsContent.get(); },
     entries + 1,
     [](App& app, VirtualRows& rows) {
         const QList<Node*> shown = rows.rows<Node>();
         ASSERT_GE(shown.size(), 2);
         app.tap(shown[shown.size() - 2]);
         EXPECT_EQ(app.node("BillSheet")->componentInChildren<BillForm>()->cards->selectedCardID, entries);
         const auto marked = [&] {
             QList<int> ids;
             for (const CardElementScript* tile : rows.rows<CardElementScript>())
                 if (tile->isSelected)
                     ids.append(tile->cardID);
             return ids;
         };
         EXPECT_THAT(marked(), testing::ElementsAre(entries));
         rows.scroll->SetPosition(0, 0);
         app.wait(1);
         EXPECT_THAT(marked(), testing::IsEmpty());
         scrollToEnd(rows);
         app.wait(1);
         EXPECT_THAT(marked(), testing::ElementsAre(entries)) << "a tile filled again keeps its mark";
     }},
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
    // The gifts that a full cart offers.
    {"gifts", "GetCartContent.php", "availableGiftList",
     [](int n) {
         return QJsonObject{{"id", 1 + n}, {"name", QString("Подарок %1").arg(n)}, {"is_always_show", true}};
     },
     [](int n) { return QString("Подарок %1").arg(n); },
     [](App& app) {
         CartManager::instance()->AddToCart(103, 1, {}, {}, "480 г", 640, false);
         app.settle();
         CartManager::instance()->AddToCart(505, 2, {}, {}, "380 г", 540, false);
         app.tap("CartTab");
         app.tap("GiftOffer");
     },
     [](App& app) { return app.node("GiftSheet")->componentInChildren<GiftsManager>()->rows.get(); }, entries,
     [](App& app, VirtualRows& rows) {
         app.tap(rows.rows<Node>().last());
         app.tap("ChooseGift");
         EXPECT_EQ(lastRequest(app, "AddGift.php").field("GiftID"), QString::number(entries));
     }},
    // The dishes that the cart recommends, in one sideways row.
    {"offers", "GetCartContent.php", "recomendations",
     [](int n) {
         return QJsonObject{{"plateID", 1 + n}, {"name", QString("Предложение %1").arg(n)}, {"price", 100}};
     },
     [](int n) { return QString("Предложение %1").arg(n); },
     [](App& app) {
         CartManager::instance()->AddToCart(103, 1, {}, {}, "480 г", 4480, false);
         app.tap("CartTab");
         app.scrollTo("Предложение 0");
     },
     [](App&) { return findInScene<CartRecomendationsScript>()->firstLine->cards.get(); }, entries,
     [](App& app, VirtualRows& rows) {
         const QList<CartRecomendationItem*> shown = rows.rows<CartRecomendationItem>();
         ASSERT_FALSE(shown.isEmpty());
         app.backEnd.hold("GetCartContent.php");
         app.tap(shown.last()->node());
         EXPECT_EQ(lastRequest(app, "AddPlateToCart.php").field("PlateID"), QString::number(entries));
         rows.scroll->SetPosition(0, 0);
         app.wait(1);
         scrollToEnd(rows);
         app.wait(1);
         EXPECT_TRUE(rows.rows<CartRecomendationItem>().last()->isOn) << "a card filled again keeps its toggle";
         app.backEnd.release("GetCartContent.php");
     },
     "cafe"},
    // The kitchens that have pages of their own, in a strip over the menu.
    {"kitchens", "GetCatalog.php", "zelkOrgs",
     [](int n) {
         return QJsonObject{{"id", 1 + n}, {"name", QString("Кухня %1").arg(n)}};
     },
     [](int n) { return QString("Кухня %1").arg(n); }, [](App& app) { app.tap("HomeTab"); },
     [](App&) { return MainMenuScript::instance()->organisationButtons.get(); }, entries,
     [](App& app, VirtualRows& rows) {
         app.tap(rows.rows<Node>().last());
         EXPECT_TRUE(app.showsScreen("OrganisationScreen"));
         EXPECT_TRUE(app.sees(QString("Кухня %1").arg(entries - 1)));
         app.back();
     }},
    // The menu's categories, each with a dish of its own, in the sheet that leads to them.
    {"categories", "GetCatalog.php", "categories",
     [](int n) {
         return QJsonObject{{"id", 5000 + n}, {"itemOrder", 5000 + n}, {"name", QString("Раздел %1").arg(n)}};
     },
     [](int n) { return QString("Раздел %1").arg(n); }, [](App& app) { app.tap("AllCategories"); },
     [](App&) { return CategoriesManager::instance()->rows.get(); }, entries,
     [](App& app, VirtualRows& rows) {
         app.tap(rows.rows<Node>().last());
         EXPECT_TRUE(app.sees(QString("Пункт %1").arg(entries - 1)));
     },
     "bistro",
     [](QJsonObject& answer) {
         QJsonArray plates = answer["plates"].toArray();
         QJsonObject plate = plates.first().toObject();
         for (int n = 0; n < entries; ++n) {
             plate["id"] = 50'000 + n;
             plate["categoryID"] = 5000 + n;
             plate["name"] = QString("Пункт %1").arg(n);
             plates.append(plate);
         }
         answer["plates"] = plates;
     }},
    // A strip of thumbnails whose rings show which bundles were read.
    {"stories", "GetAllStories.php", "stories",
     [](int n) {
         return QJsonObject{{"id", 1 + n},
                            {"namePreview", QString("История %1").arg(n)},
                            {"stories", QJsonArray{QJsonObject{{"id", 1 + n}}}}};
     },
     [](int n) { return QString("История %1").arg(n); }, [](App& app) { app.tap("HomeTab"); },
     [](App& app) { return app.node("HomeScreen")->componentInChildren<StoriesStrip>()->thumbnails.get(); }, entries,
     [](App& app, VirtualRows& rows) {
         const QList<StorieSctipt*> shown = rows.rows<StorieSctipt>();
         ASSERT_FALSE(shown.isEmpty());
         EXPECT_EQ(shown.last()->title, QString("История %1").arg(entries - 1));
         app.tap(shown.last()->node());
         EXPECT_EQ(lastRequest(app, "SetStorieSeen.php").field("StorieID"), QString::number(entries));
         app.back();
         app.settle();
         rows.scroll->SetPosition(0, 0);
         app.wait(1);
         scrollToEnd(rows);
         app.wait(1);
         EXPECT_FALSE(rows.rows<StorieSctipt>().last()->borderObj) << "a row filled again keeps its bundle read";
     },
     "cafe"},
};

/// Makes each screen's list that long, in the answers of the back end; screens may share an answer.
template <class Screens>
void lengthen(App& app, Screens screens)
{
    QMap<QString, QJsonObject> lists;
    for (const LongScreen& screen : screens) {
        QJsonArray list;
        for (int n = 0; n < entries; ++n)
            list.append(screen.entry(n));
        lists[screen.path][screen.key] = list;
    }
    QMap<QString, QList<std::function<void(QJsonObject&)>>> more;
    for (const LongScreen& screen : screens)
        if (screen.along)
            more[screen.path].append(screen.along);
    for (const auto& [path, keys] : lists.asKeyValueRange())
        app.backEnd.edit(path, [keys, along = more.value(path)](QJsonObject& answer) {
            for (auto list = keys.begin(); list != keys.end(); ++list)
                answer[list.key()] = list.value();
            for (const auto& change : along)
                change(answer);
        });
}

void walkToTheEnd(App& app, const LongScreen& screen)
{
    screen.open(app);
    app.settle();
    ASSERT_TRUE(screen.rows(app));
    VirtualRows& rows = *screen.rows(app);
    expectWalkedToTheEnd(app, rows, screen.listed, screen.words);
    if (screen.tapLast)
        screen.tapLast(app, rows);
}

} // namespace

TEST(LongLists, EveryScreenMakesRowsOnlyNearTheScreenAndShowsTheLastEntryAtTheEnd)
{
    for (const QString brand : {"bistro", "cafe"}) {
        const auto own = [&](const LongScreen& screen) { return screen.brand == brand; };
        App app({.brand = brand, .token = demo::customerToken});
        lengthen(app, screens | std::views::filter(own));
        app.start();
        for (const LongScreen& screen : screens | std::views::filter(own)) {
            SCOPED_TRACE(screen.name);
            walkToTheEnd(app, screen);
            app.back();
            app.settle();
        }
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
    const auto readAlone = [](const LongScreen& screen) {
        return QStringList{"orders", "places", "addresses", "cards"}.contains(screen.name);
    };
    for (const LongScreen& screen : screens | std::views::filter(readAlone)) {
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
