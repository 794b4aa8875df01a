/*
 * Checks how a dish's price, name and card text are worked out, from the discount and search
 * functions up to a DishCard loaded in a running App. The plates are parsed from JSON by
 * plateOf(), so fields left out of a text keep the defaults of the record.
 */
#include "catalogue/dish/dish_card.h"
#include "catalogue/dish/dish_prices.h"
#include "catalogue/list/dish_search.h"
#include "engine/text/localisation.h"
#include "support/app.h"

namespace {

// The call to value() throws when the text does not parse, so a mistyped case fails at once.
PlateRef plateOf(const char* text)
{
    return std::make_shared<ResponceGetCatalogPlates>(json::parse<ResponceGetCatalogPlates>(QByteArray(text)).value());
}

} // namespace

TEST(DishPrices, TheDiscountIsRoundedUpUnlessItIsExact)
{
    // 1290 against 1590 is 18.9% off and gives 19, and 69.99 against 100 is 30.01% and gives 31.
    // An old price that is lower or zero gives no discount.
    const std::tuple<double, double, int> cases[] = {{70, 100, 30},    {80, 100, 20}, {1290, 1590, 19},
                                                     {69.99, 100, 31}, {120, 100, 0}, {50, 0, 0}};
    for (const auto& [price, oldPrice, percent] : cases)
        EXPECT_EQ(discountPercent(price, oldPrice), percent) << price << " against " << oldPrice;
}

TEST(DishSearch, NeedsEveryWordAndFoldsOnlyTheName)
{
    ReadyPlatesDatabase entries;
    for (const char* name : {"Зелёный чай", "Зеленый салат", "Чай с ягодами"}) {
        entries.append(plateOf(R"({"isHaveCategory": true})"));
        entries.last()->name = name;
    }
    // Neither may be found: one is a folder, the other has no category. That is why a blank query
    // gives 3 and not 5.
    entries << plateOf(R"({"name": "Чай", "isHaveCategory": true, "isSubCategory": true})")
            << plateOf(R"({"name": "Чай без категории"})");

    // A query with "е" also finds names with "ё", but one with "ё" finds only names spelled so.
    // Words may come in any order.
    const std::pair<QString, int> cases[] = {{"зеленый", 2}, {"ЗЕЛЁНЫЙ", 1}, {" чай   зел ", 1},
                                             {"чай", 2},     {" ", 3},       {"кофе", 0}};
    for (const auto& [query, count] : cases)
        EXPECT_EQ(findDishes(entries, query, 15).size(), count) << query.toStdString();
}

TEST(DishCard, ShowsOnlyItsOwnDishsPricesWhenItIsReused)
{
    App app;
    PlateScript& card = *app.load("DishCard {}")->component<PlateScript>();
    // The one card takes these plates in turn, so a text left from the plate before would show up
    // as an extra. In the third case the cheapest modifier of each required bundle is added up: 50
    // + 30.1 = 80.1. The required bundle without modifiers and the optional one add nothing.
    const struct {
        const char* plate;
        QStringList texts;
    } cases[] = {
        {R"({"values": [{"mass": "1 кг", "price": 70, "salePrice": 100}]})", {"1 кг", "70₽", "100₽", "-30%"}},
        {R"({"countInCart": 2})", {}},
        {R"({"values": [{}], "modifierBundles": [{"isRequired": true, "modifiers": [{"price": 60}, {"price": 50}]},
            {"isRequired": true, "modifiers": [{"price": 30.1}]}, {"isRequired": true}, {"modifiers": [{"price": 9}]}]})",
         {"от 80.1₽"}},
        {R"({"IsPartPizza": true, "values": [{"price": 5}]})", {"Выбрать"}},
    };
    localisation().setPhrase("Currency", "₽");
    for (const auto& [plate, texts] : cases) {
        card.Init(plateOf(plate), nullptr);
        app.frames();
        QStringList shown = app.texts();
        // Labels with nothing to say are ignored.
        shown.removeAll(QString());
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(texts)) << plate;
    }
}
