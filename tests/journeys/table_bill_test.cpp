#include "checkout/bill/bill_connector.h"
#include "checkout/bill/table_code.h"
#include "support/app.h"
#include "support/qr_picture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Fields = demo::Request::Fields;

namespace {

QList<Fields> sent(App& app, const QString& path)
{
    QList<Fields> forms;
    for (const demo::Request& request : app.backEnd.requests(path))
        forms.append(request.fields);
    return forms;
}

/// Holds a code before the running camera until it has been read.
void showCode(App& app, const QString& text)
{
    app.camera.view = qrPicture(text);
    EXPECT_TRUE(app.waitFor([&] { return !app.camera.isPlaying(); }));
    app.camera.view = {};
    app.settle();
}

TEST(TableCode, NamesOrganisationOrderAndTable)
{
    const QList<std::pair<QString, QStringList>> cases{{"https://x.example/?c={12}{345}&t=7", {"12", "345", "7"}},
                                                       {"https://x2.example/{12}{345}7", {"12", "345", "2"}},
                                                       {"{12}{345}{678}", {"12", "345", ""}},
                                                       {"t=7{12}", {"12", "", "7"}},
                                                       {"{}{12}", {"12", "", ""}},
                                                       {"12345", {"", "", "12345"}}};
    for (const auto& [text, ids] : cases) {
        const TableCode code = TableCode::parse(text);
        EXPECT_EQ((QStringList{code.orgId, code.orderId, code.tableId}), ids) << qPrintable(text);
    }
}

TEST(BillBonuses, AreReadWithAPointOrACommaAndRoundedToEven)
{
    const QList<std::pair<QString, double>> cases{{"0.125", 0.12}, {"0,375", 0.38}, {"150", 150}, {"many", 0}, {"", 0}};
    for (const auto& [text, points] : cases)
        EXPECT_EQ(BonusesData{.bonusesToPay = text}.BonusesToPay(), points) << qPrintable(text);
}

TEST(TableBill, APaymentIsAPageARefusalOrDone)
{
    App app({.token = demo::customerToken});
    app.start();
    const QList<std::pair<QByteArray, QString>> cases{{R"({"url":"page","error":1})", "open page"},
                                                      {R"({"error":2,"message":"no"})", "refused no"},
                                                      {R"({"url":"","error":0})", "paid"}};
    for (const auto& [answer, expected] : cases) {
        app.backEnd.replace("createPayment", answer);
        QString outcome;
        ApiConnector::CRMCreatePayment(
            &scene(), 1, false, {}, 1, {}, [&](const QString& url) { outcome += "open " + url; },
            [&](const QString& message) { outcome += "refused " + message; }, [&] { outcome += "paid"; }, "0");
        app.settle();
        EXPECT_EQ(outcome, expected);
    }
}

TEST(Scanner, SaysWhyACodeIsNoBillAndStartsAgain)
{
    App app({.token = demo::customerToken});
    app.start();
    app.tap("ScanTab");
    app.screenshot("scanner");
    showCode(app, "12345");
    EXPECT_EQ(app.message(), "Неверный QR");
    EXPECT_THAT(sent(app, "getordercrm"), IsEmpty());

    app.tap("OK");
    app.backEnd.replace("getordercrm", R"({"error":1})");
    showCode(app, "{1}{9}");
    EXPECT_EQ(app.message(), "Unknown error");
    EXPECT_THAT(sent(app, "getordercrm"),
                ElementsAre(Fields{{"org_id", "1"}, {"order_id", "9"}, {"IsUseBonuses", "0"}, {"table_id", ""}}));

    app.back();
    app.screenshot("scanner-stopped");
    EXPECT_FALSE(app.camera.isPlaying());
    app.tap("Сканировать снова");
    EXPECT_TRUE(app.camera.isPlaying());
    app.tap("HomeTab");
    EXPECT_FALSE(app.camera.isPlaying());
}

TEST(Scanner, WaitsForPermissionAndNoticesAMissingCamera)
{
    App app({.brand = "cafe", .editBrand = withSetting("tabBarStyle", 3)});
    app.camera.permitted = false;
    app.start();
    app.tap("ScanTab");
    app.screenshot("scanner-permission");
    EXPECT_TRUE(app.sees("Необходимо предоставить доступ к камере устройства"));
    EXPECT_EQ(app.camera.permissionRequests, 1);

    app.camera.permitted = true;
    app.frames(2);
    app.screenshot("scanner-dark");
    app.backEnd.hold("getordercrm");
    showCode(app, "{1}{9}7");
    EXPECT_THAT(sent(app, "getordercrm"),
                ElementsAre(Fields{{"org_id", "1"}, {"order_id", "9"}, {"IsUseBonuses", "0"}}));

    // The answer to a scan that was left is dropped.
    app.camera.present = false;
    app.tap("ScanTab");
    app.backEnd.release("getordercrm");
    app.settle();
    EXPECT_TRUE(app.sees("Камера на устройстве не найдена"));
}

} // namespace
