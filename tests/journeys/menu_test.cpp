#include "catalogue/hub/menu_hub.h"
#include "foundation/shell/back_stack.h"
#include "support/app.h"

TEST(MenuLook, EveryBrandShowsItsMenuAndItsParts)
{
    for (const QString brand : {"bistro", "cafe", "shop"}) {
        App app({.brand = brand, .token = demo::customerToken, .editBrand = withSetting("hasHomeScreen", false)});
        app.start();
        EXPECT_TRUE(app.sees("Маргарита")) << brand.toStdString();
        app.screenshot("menu-" + brand);
        app.tap("AllCategories");
        app.screenshot("menu-categories-" + brand);
        app.tap("Суши и вок");
        app.screenshot("menu-scrolled-" + brand);
        app.tap("SearchButton");
        app.screenshot("menu-search-" + brand);
    }
}
