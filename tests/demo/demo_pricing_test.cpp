/*
 * Pins down the demo back end's arithmetic and cart rules by posting what the app would post and
 * reading the cart or order back. A test starts its own back end, and the pricing table one per
 * case, so carts, points and used codes do not leak between them. Dishes are added first, then
 * codes, gifts or bonuses are applied, and the totals are read last.
 */
#include "demo_client.h"

namespace {

TEST(DemoPricing, TotalsFollowTheRules)
{
    using Edits = QList<std::pair<QString, QString>>;
    // Delivery for the bistro costs 200 at 390, 100 at 1000 and nothing at 1500. That is why most
    // other cases start from 2000: their totals then show only the rule under test.
    const struct {
        const char* name;
        QString brand;
        double dishes;
        Edits edits;
        double total;
        // Cases that leave this out expect an order to be possible, whatever the total.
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
        // Two pieces at half the sum each, so 390 is sent as 2 x 195 and the total also depends on
        // the count.
        client.addDish(201, 2, each.dishes / 2);
        // Sent in the listed order. With bonuses on, 2000 drops by 30%, or 600, to 1400. A bonus
        // dish for 490 points leaves 260 of the 750, so only 260 come off and 1740 remain. A dish
        // for 900 points is more than the balance: the total stays, but the order is barred.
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

    // The code comes off first, 2000 - 300 = 1700, and the bonuses pay 30% of that, 510. The
    // balance started at 750.
    EXPECT_EQ(client.cart()["userBonuses"].toInt(), 750 - 510);
    EXPECT_TRUE(client.post("NewApi/Cart/CheckPromocode.php", "Promocode=MINUS300")["isMaxLimit"].toBool());
    // The cart is empty after the first order, so there is nothing to order.
    EXPECT_FALSE(client.post("NewApi/Orders/CreateOrder.php", "PayType=0")["canOrder"].toBool());
}

TEST(DemoCart, ALineIsTheDishItsOptionsAndItsPriceAndNamesItsOwnPortion)
{
    const demo::BackEnd backEnd;
    DemoClient client(backEnd);
    const auto add = [&](int id, const QString& mass, double price) {
        client.post("NewApi/Cart/AddPlateToCart.php",
                    QString("PlateID=%1&Count=1&Mass=%2&Price=%3").arg(id).arg(mass).arg(price));
    };
    // Gives each cart line as "dish weight count", in the cart's order and in the client's current
    // language.
    const auto lines = [&] {
        QStringList found;
        for (const QJsonValue line : client.cart()["plates"].toArray())
            found.append(QString("%1 %2 %3")
                             .arg(line["plateID"].toInt())
                             .arg(line["mass"].toString())
                             .arg(line["count"].toInt()));
        return found;
    };
    // The app sends the first portion's weight with any size, and the weight in its own language.
    add(1101, "420 г", 690);
    // The same portion is added again below with its English weight. Both must land in one line
    // with a count of 2, so the weight's wording must not tell lines apart.
    add(806, "60 г", 90);
    client.language = "en";
    add(806, "60 g", 90);
    add(205, "180 g", 210);
    // Dish 1101 was sent with "420 г" but shows 610 g: the line names the portion that was bought,
    // not the weight that came with the request.
    EXPECT_EQ(lines(), (QStringList{"1101 30 cm, 610 g 1", "806 60 g 2", "205 180 g 1"}));
    client.language = "ru";
    // The lines are the same as before; only the language of the weights follows the request.
    EXPECT_EQ(lines(), (QStringList{"1101 30 см, 610 г 1", "806 60 г 2", "205 180 г 1"}));

    // A line is named back with the weight that the cart gave it.
    client.post("NewApi/Cart/ChangePlateCount.php", "PlateID=1101&Count=3&Modifiers=&Mass=30 см, 610 г&Price=690");
    // Removing takes away the whole line, though its count is 2.
    client.post("NewApi/Cart/RemovePlateFromCart.php", "PlateID=806&Modifiers=&Mass=60 г&Price=90");
    EXPECT_EQ(lines(), (QStringList{"1101 30 см, 610 г 3", "205 180 г 1"}));
}

TEST(DemoOrders, AnOrderListsItsGiftsAndSauces)
{
    const demo::BackEnd backEnd;
    DemoClient client(backEnd);
    client.addDish(108, 1, 790); // comes with a berry drink
    client.addDish(201, 1, 2000);
    client.post("NewApi/Cart/AddGift.php", "GiftID=4");
    client.post("NewApi/Cart/AddPromocode.php", "Promocode=SWEET");
    client.post("NewApi/Cart/SetAdditionsCount.php", "AdditionID=1&Count=1");
    client.post("NewApi/Cart/SetAdditionsCount.php", "AdditionID=2&Count=3");
    const int id = client.post("NewApi/Orders/CreateOrder.php", "PayType=0")["orderID"].toInt();

    // The order lists the paid dishes first, then the drink that came with dish 108. The gift and
    // the code SWEET bring a cheesecake each, kept as two lines rather than one with a count of 2.
    // The sauces come last.
    QStringList lines;
    for (const QJsonValue line :
         client.post("NewApi/Orders/GetOrderData.php", QString("OrderID=%1").arg(id))["plates"].toArray())
        lines.append(QString("%1 x %2 %3")
                         .arg(line["count"].toInt())
                         .arg(line["name"].toString())
                         .arg(line["price"].toDouble()));
    EXPECT_EQ(lines, (QStringList{"1 x Мясная 790", "1 x Чизбургер 2000", "1 x Ягодный морс 0", "1 x Чизкейк 0",
                                  "1 x Чизкейк 0", "1 x Соевый соус 0", "3 x Сырный соус 60"}));
}

} // namespace
