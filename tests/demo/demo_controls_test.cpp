/*
 * Drives the demo back end's own test controls through real network requests: recording, holding,
 * spoiling and replacing answers, stopping, languages and generated menus. Most tests share a
 * fixture with a fresh back end and a client for it. Where answers are held, a test waits until
 * the back end counts them before it goes on, since sending a request does not mean that it has
 * arrived.
 */
#include "demo_client.h"

#include <QImage>
#include <QJsonArray>
#include <QTcpSocket>

using namespace testing;

namespace {

const QString cartPath = "NewApi/Cart/GetCartContent.php";

struct DemoControls : Test {
    // A failed assertion here only leaves this helper; the calling test carries on with its next
    // line.
    void waitForHeld(int count)
    {
        ASSERT_TRUE(waitUntil([&] { return backEnd.heldCount() == count; }));
    }

    demo::BackEnd backEnd;
    // Must stay below backEnd: members are built in order of declaration, and the client takes the
    // URL from it.
    DemoClient client{backEnd};
};

TEST_F(DemoControls, RecordsFormsInOrderAndRefusesUnknownTokens)
{
    client.token = "stolen";
    // The form covers the decoding rules: "%2B" is a plus while a bare "+" is a space, an empty
    // value is kept, and an encoded "&" does not split the field.
    EXPECT_TRUE(client.post(cartPath, "b=%2B7+1&a=&c=%D1%8F%26")["error"].toBool());

    // The request is recorded although its token was refused. The end of the path is enough to
    // find it, and value(0) gives an empty request when there is none.
    const auto request = backEnd.requests("GetCartContent.php").value(0);
    EXPECT_EQ(request.fields, (demo::Request::Fields{{"b", "+7 1"}, {"a", ""}, {"c", "я&"}}));
    EXPECT_EQ(request.header("Authorization"), "stolen");
}

TEST_F(DemoControls, HeldAnswersShowTheirOwnMomentAndLeaveInAnyOrder)
{
    backEnd.hold(cartPath);
    auto* earlier = client.startPost(cartPath);
    // The first request must be in before the dish is added, because a held answer shows the cart
    // as it was on arrival.
    waitForHeld(1);
    client.addDish(201, 1, 390);
    auto* later = client.startPost(cartPath);
    waitForHeld(2);

    // Index 1 is the second of the held requests, so the later one is let go first.
    ASSERT_TRUE(backEnd.releaseOne(cartPath, 1));
    EXPECT_EQ(backEnd.heldCount(), 1);
    EXPECT_EQ(DemoClient::json(later)["platesPrice"].toInt(), 390);
    EXPECT_FALSE(earlier->isFinished());

    backEnd.release(cartPath);
    // The default of -1 tells a real price of 0 from a missing one.
    EXPECT_EQ(DemoClient::json(earlier)["platesPrice"].toInt(-1), 0);
}

TEST_F(DemoControls, FaultsSpoilAnswersUntilRestored)
{
    const QString path = "NewApi/User/GetReferal.php";
    // The error is known only once the reply has finished, so the body is read first and thrown
    // away.
    const auto outcome = [&] {
        auto* reply = client.startGet(path);
        DemoClient::bytes(reply);
        return reply->error();
    };
    backEnd.fail(path, 503);
    EXPECT_EQ(outcome(), QNetworkReply::ServiceUnavailableError);
    // The faults are set one after another on the same path without restoring it, so the newest
    // must take the place of the one before.
    backEnd.drop(path);
    EXPECT_EQ(outcome(), QNetworkReply::RemoteHostClosedError);
    backEnd.cutShort(path);
    EXPECT_EQ(outcome(), QNetworkReply::RemoteHostClosedError);

    backEnd.edit(path, [](QJsonObject& answer) { answer["referalCode"] = answer["referalCode"].toString() + '!'; });
    EXPECT_EQ(client.get(path)["referalCode"].toString(), "FRIEND1!");
    backEnd.restore(path);
    EXPECT_EQ(client.get(path)["referalCode"].toString(), "FRIEND1");

    // The length is given because the zero byte would otherwise end the data. The name alone
    // matches a path that has no route.
    backEnd.replace("any.bin", QByteArray("a\0b", 3));
    EXPECT_EQ(DemoClient::bytes(client.startGet("no/route/any.bin")), QByteArray("a\0b", 3));
}

TEST_F(DemoControls, StoppingEndsHeldAndSilentConnections)
{
    // Read before stopping, as the port is needed again afterwards.
    const auto port = quint16(QUrl(backEnd.url()).port());
    // This socket connects but never sends a request; stopping must not wait for it.
    QTcpSocket silent;
    silent.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(silent.waitForConnected());
    backEnd.hold(cartPath);
    auto* held = client.startPost(cartPath);
    waitForHeld(1);

    backEnd.stop();

    // The held request ends with no body instead of being answered late.
    EXPECT_EQ(DemoClient::bytes(held), QByteArray());
    EXPECT_TRUE(held->isFinished());
    QTcpSocket late;
    late.connectToHost("127.0.0.1", port);
    EXPECT_FALSE(late.waitForConnected());
}

TEST_F(DemoControls, NamesPlacesAndStoriesInTheLanguageAskedForAndInRussianWithoutOne)
{
    struct Case {
        const char* language;
        const char* place;
        const char* story;
        const char* unserved;
        const char* wrongPhone;
        const char* discount;
        const char* city;
    };
    // An empty language sends no "lang" header at all, and the answers must then be in Russian.
    for (const Case& want : {Case{"", "Бистро на Садовой", "Пицца из печи", "Сюда мы пока не доставляем",
                                  "Неверный номер телефона", "Скидка", "Москва"},
                             Case{"kz", "Садоваядағы бистро", "Пештен пицца", "Мұнда әзірге жеткізбейміз",
                                  "Телефон нөмірі қате", "TIFFIN10 промокоды", "Мәскеу"},
                             Case{"en", "Bistro on Sadovaya", "Stone-baked pizza", "We do not deliver here yet",
                                  "Wrong phone number", "10% off", "Moscow"}}) {
        SCOPED_TRACE(want.language);
        client.language = want.language;
        EXPECT_EQ(client.get("NewApi/Content/GetOrganisations.php")["data"][0]["name"], want.place);
        EXPECT_EQ(client.get("NewApi/Content/GetOrganisations.php")["data"][0]["city"], want.city);
        EXPECT_EQ(client.get("NewApi/Reservations/GetLastData.php")["orgName"], want.place);
        EXPECT_EQ(client.post("NewApi/User/GetAllStories.php")["stories"][0]["namePreview"], want.story);
        // These coordinates lie outside the delivery area, which brings out the refusal text.
        EXPECT_EQ(client.post("NewApi/User/GetOrganisationByAddress.php", "Lattitude=0&Longitude=0")["text"],
                  want.unserved);
        EXPECT_EQ(client.post("NewApi/Auth/SendCode.php", "Phone=123")["status_text"], want.wrongPhone);
        EXPECT_TRUE(client.post("NewApi/User/GetAccountInfo.php")["notifications"][0]["text"].toString().startsWith(
            want.discount));
    }
}

TEST(DemoOptions, AGeneratedMenuHasTheSizeAskedForAndCanBeOrdered)
{
    const demo::BackEnd backEnd({.generatedDishes = 500, .generatedCategories = 12});
    DemoClient client(backEnd);

    const QJsonObject menu = client.post("NewApi/Content/GetCatalog.php");
    const QJsonArray dishes = menu["plates"].toArray();
    ASSERT_EQ(dishes.size(), 500);
    EXPECT_EQ(menu["categories"].toArray().size(), 12);
    // The last dish falls into the last category, so the dishes reach to the end of the
    // categories.
    EXPECT_EQ(dishes.last()["categoryID"].toInt(), 12);
    EXPECT_FALSE(
        QImage::fromData(DemoClient::bytes(client.startGet(dishes.last()["thumbnailPicture"].toString()))).isNull());

    // The cart must know a generated dish by its ID and name it as the menu does.
    client.addDish(dishes.last()["id"].toInt(), 1, 100);
    EXPECT_EQ(client.cart().value("plates")[0]["plateName"].toString(), dishes.last()["name"].toString());
}

} // namespace
