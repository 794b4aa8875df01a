/*
 * Measures on screenshots whether unchosen controls and enabled icons stand out from what lies
 * beneath them, in each brand that has them. The two tables pair a function that leads to a screen
 * with one that finds the item there. A shared check starts a new app for each row and brand, runs
 * the two in that order, and compares the item's colours in a grab of the window. A finder returns
 * null when its item isn't there, and the check then fails with the texts on show.
 */
#include "checkout/history/orders_list.h"
#include "foundation/toolkit/rows/radio_look.h"
#include "journeys/steps.h"
#include "places/map/line_markers.h"
#include "places/places_app.h"
#include "support/contrast.h"

namespace {

/// The first child of the item made from that type, or null.
QQuickItem* childOfType(const QQuickItem* item, const char* type)
{
    for (QQuickItem* child : item ? item->childItems() : QList<QQuickItem*>{}) {
        // Compared by prefix because types defined in QML carry a generated suffix in their class
        // name. Only direct children are looked at, in their stacking list's order.
        if (QByteArray(child->metaObject()->className()).startsWith(type))
            return child;
    }
    return nullptr;
}

/// The row whose title is that text.
QQuickItem* rowOf(App& app, const QString& title)
{
    const Node* label = app.find(title);
    return label ? label->parentItem() : nullptr;
}

/// Takes the steps as a customer who reads Russian, and waits for the last one's screen to come to rest.
void takeRussianSteps(App& app, QStringList steps)
{
    // Keeps what stands before the first bar and leaves a step without a bar whole: "А|B" becomes
    // "А".
    for (QString& step : steps)
        step = step.section('|', 0, 0);
    // A failed assertion leaves only this helper. The caller carries on, and its finder then looks
    // at whatever screen was reached.
    ASSERT_EQ(takeSteps(app, steps), "") << app.texts().join(" | ").toStdString();
    app.settle();
}

/// A screen and the control on it that is shown unchosen.
struct Control {
    const char* name;
    /// The brands that have it: b for bistro, c for cafe, s for shop.
    const char* brands;
    void (*reach)(App&, const QString& brand);
    QQuickItem* (*find)(App&);
};

// The functions in a row capture nothing, because they are kept as plain function pointers. What
// they need, such as the brand, comes in as an argument.
const Control controls[] = {
    {"pay-type-ring", "bcs",
     [](App& app, const QString& brand) {
         takeRussianSteps(app, (brand == "cafe" ? cafeOrderForm : orderForm) + QStringList{"PayType"});
     },
     [](App& app) -> QQuickItem* {
         const Node* sheet = app.find("PayTypeSheet");
         // Passes over the chosen way to pay and rows whose ring is hidden, so the first visible
         // unchosen ring is measured.
         for (const RadioLook* look : sheet ? sheet->findChildren<RadioLook*>() : QList<RadioLook*>{}) {
             if (!look->isSelected() && look->selectorBorder->isVisible())
                 return look->selectorBorder;
         }
         return nullptr;
     }},
    {"option-box", "bcs",
     [](App& app, const QString&) {
         takeRussianSteps(app, {"Маргарита"});
         app.scrollTo("Бекон");
     },
     [](App& app) { return childOfType(rowOf(app, "Бекон"), "OptionMark"); }},
    {"private-house-switch", "bc",
     [](App& app, const QString&) {
         openDeliveryList(app, "DeliveryTab");
         app.tap("Добавить");
         app.wait(2);
     },
     [](App& app) { return childOfType(rowOf(app, "Частный дом"), "QQuickRectangle"); }},
};

/// Icons that are drawn enabled, and what leads to them.
const Control icons[] = {
    {"recent-orders-chevron", "bcs",
     [](App& app, const QString&) {
         // Supplies one order and loads the list by hand, so the strip gets its content without a
         // new start.
         app.backEnd.replace("GetOrdersData.php", R"({"orders":[{"orderID":7,"plates":[{"plateName":"Борщ"}]}]})");
         findInScene<CatalogOrders>()->LoadData();
         app.settle();
     },
     [](App& app) -> QQuickItem* {
         const Node* strip = app.find("RecentOrders");
         return strip ? strip->findChild<Node*>("Chevron") : nullptr;
     }},
    {"reservation-expand-arrow", "bcs",
     [](App& app, const QString&) {
         takeRussianSteps(app, {"InfoTab", "Забронировать стол"});
     },
     [](App& app) -> QQuickItem* { return app.find("Expand"); }},
    {"list-row-chevron", "bcs", [](App& app, const QString&) { takeRussianSteps(app, {"ProfileTab"}); },
     [](App& app) -> QQuickItem* {
         const Node* row = app.find("Мои заказы");
         // Climbs from the label one parent at a time and takes the first ancestor with a chevron
         // inside it, so the chevron found is the nearest to the label.
         for (; row && row->objectName() != "Chevron"; row = row->parentNode())
             if (Node* chevron = row->findChild<Node*>("Chevron"))
                 return chevron;
         return nullptr;
     }},
    {"pick-up-page-bar", "bc",
     [](App& app, const QString&) {
         openDeliveryList(app, "PickUpTab");
         app.tap("На карте");
     },
     [](App& app) -> QQuickItem* {
         const Node* line = app.find("PlaceLine");
         // Looks through the line's siblings and skips the bar of the chosen place, which is drawn
         // as selected.
         for (const LineElementScript* bar :
              line ? line->parentItem()->findChildren<LineElementScript*>() : QList<LineElementScript*>{})
             if (!bar->selected && bar->node()->isVisible())
                 return childOfType(bar->node(), "QQuickRectangle");
         return nullptr;
     }},
    {"address-search-clear", "b",
     [](App& app, const QString&) {
         // The field is emptied first and then typed into, so the icon is measured with text in
         // the field.
         takeRussianSteps(app, {"DeliveryHeader", "DeliveryTab", "Добавить", "PinAddress", "Clear"});
         app.typeText("Цвет");
     },
     [](App& app) -> QQuickItem* {
         const Node* clear = app.find("Clear");
         return clear ? childOfType(clear, "Icon") : nullptr;
     }},
};

void expectStandsOut(const Control& control)
{
    for (const QString brand : {"bistro", "cafe", "shop"}) {
        // A brand is known here by its first letter, so a row with "bc" passes over the shop. A
        // new brand needs a first letter of its own.
        if (!QString(control.brands).contains(brand[0]))
            continue;
        SCOPED_TRACE(control.name + (" in " + brand).toStdString());
        // Options shown as pictures mark only a chosen one, so the cafe shows its options as rows here.
        App app({.brand = brand, .token = demo::customerToken, .editBrand = [](BrandFolder& folder) {
                     withSetting("hasHomeScreen", false)(folder);
                     withSetting("hasPictureOptions", false)(folder);
                 }});
        app.start();
        control.reach(app, brand);
        const QQuickItem* unchosen = control.find(app);
        // Asserted because the item is measured next. It also ends the loop, so the row's
        // remaining brands are not tried.
        ASSERT_NE(unchosen, nullptr) << app.texts().join(" | ").toStdString();
        app.screenshot(QString("controls-%1-%2").arg(brand, control.name));
        // The item is still the live one, and the picture is grabbed at this point, so its place
        // and its pixels belong together.
        const Standing standing = standingOf(app.grab(), unchosen);
        EXPECT_GE(standing.ratio, 3) << qPrintable(standing.drawn.name() + " on " + standing.sheet.name());
    }
}

} // namespace

TEST(Controls, AnUnchosenRingBoxOrSwitchStandsOutFromItsSheetInEveryBrand)
{
    for (const Control& control : controls)
        expectStandsOut(control);
}

TEST(Controls, AnEnabledIconStandsOutFromWhatIsBeneathItInEveryBrand)
{
    for (const Control& control : icons)
        expectStandsOut(control);
}
