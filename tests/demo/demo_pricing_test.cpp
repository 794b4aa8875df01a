#include "demo_client.h"

namespace {

TEST(DemoPricing, TotalsFollowTheRules)
{
    using Edits = QList<std::pair<QString, QString>>;
    const struct {
        const char* name;
        QString brand;
        double dishes;
        Edits edits;
        double total;
        bool canOrder = true;
    } cases[] = {
        {"below the minimum", "bistro", 390, {}, 590, false},
        {"second delivery step", "bistro", 1000, {}, 1100},
        {"free delivery", "bistro", 1500, {}, 1500},
        {"steps in tenge", "cafe", 5000, {}, 5500},
        {"pick-up discount", "shop", 390, {}, 351},
        {"percent code", "bistro", 2000, {{"Cart/AddPromocode", "Promocode=tiffin10"}}, 1800},
        {"sum code", "bistro", 2000, {{"Cart/AddPromocode", "Promocode=MINUS300"}}, 1700},
        {"code below its minimum", "bistro", 1000, {{"Cart/AddPromocode", "Promocode=MINUS300"}}, 1100},
        {"expired code", "bistro", 2000, {{"Cart/AddPromocode", "Promocode=SUMMER"}}, 2000},
        {"two additions are free", "bistro", 2000, {{"Cart/SetAdditionsCount", "AdditionID=1&Count=3"}}, 2030},
        {"bonuses pay a share", "bistro", 2000, {{"Cart/UseBonusesToPay", "IsUseBonuses=1"}}, 1400},
        {"a bonus dish leaves fewer points",
         "bistro",
         2000,
         {{"Cart/UseBonusesToPay", "IsUseBonuses=1"}, {"Cart/AddPlateToCart", "PlateID=9011&Count=1&Price=490"}},
         1740},
        {"too few points", "bistro", 2000, {{"Cart/AddPlateToCart", "PlateID=9012&Count=1&Price=900"}}, 2000, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const demo::BackEnd backEnd({.brand = each.brand});
        DemoClient client(backEnd);
        client.addDish(201, 2, each.dishes / 2);
        for (const auto& [name, form] : each.edits)
            client.post("NewApi/" + name + ".php", form);

        const QJsonObject cart = client.cart();
        EXPECT_EQ(cart["totalPrice"].toDouble(), each.total);
        EXPECT_EQ(cart["canOrder"].toBool(), each.canOrder);
    }
}

TEST(DemoPricing, AnOrderEmptiesTheCartAndSettlesBonusesAndCodes)
{
    const demo::BackEnd backEnd;
    DemoClient client(backEnd);
    client.addDish(201, 1, 2000);
    client.post("NewApi/Cart/AddPromocode.php", "Promocode=MINUS300");
    client.post("NewApi/Cart/UseBonusesToPay.php", "IsUseBonuses=1");

    EXPECT_TRUE(client.post("NewApi/Orders/CreateOrder.php", "PayType=0")["canOrder"].toBool());

    EXPECT_EQ(client.cart()["userBonuses"].toInt(), 750 - 510);
    EXPECT_TRUE(client.post("NewApi/Cart/CheckPromocode.php", "Promocode=MINUS300")["isMaxLimit"].toBool());
    EXPECT_FALSE(client.post("NewApi/Orders/CreateOrder.php", "PayType=0")["canOrder"].toBool());
}

} // namespace
