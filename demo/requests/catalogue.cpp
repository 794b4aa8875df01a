/*
 * Builds the menu as the app sees it and keeps the caller's favourites. dishRecord is the centre:
 * it collects a dish's own keys, portions and sizes, then passes them through described, which
 * sizeRecords also uses so that a size carries the full description. The catalogue sends the whole
 * menu this way, and favourites sends the marked part of it. Records depend on the caller, since
 * they include the count in the cart and the favourite mark.
 */
#include "demo/requests/families.h"

namespace demo {
namespace {

/// A portion is written [amount, price] or [amount, price, price before the discount].
QJsonObject portionRecord(const Call& call, const QJsonObject& dish, const QJsonValue& portion, int id)
{
    const QString unit = call.text(dish["drink"].toBool() ? "мл|мл|ml" : "г|г|g");
    // A portion without a discount has two elements; reading the third then gives an undefined
    // QJsonValue and does not fail.
    return {{"id", id},
            {"mass", QString::number(portion[0].toInt()) + ' ' + unit},
            {"price", call.money(portion[1])},
            {"salePrice", call.money(portion[2])}};
}

// A dish names its groups by key, and the groups themselves are shared in the menu content, so a
// change to one reaches all dishes that name it.
QJsonArray optionGroups(const Call& call, const QJsonObject& dish)
{
    return mapped(dish["groups"].toArray(), [&](const QJsonValue& key) {
        const QJsonValue group = content("menu").value("groups")[key.toString()];
        // Option ids are made from the group id and the position: group 3 has 301, 302 and so on.
        // Moving an option changes its id, and a group can hold 100 options before its ids run
        // into those of the next group id.
        int optionId = group["id"].toInt() * 100;
        const auto option = [&](const QJsonValue& entry) {
            return QJsonObject{{"id", ++optionId},
                               {"name", call.text(entry[0])},
                               {"price", call.money(entry[1])},
                               {"pictureUrl", call.picture(entry[2])}};
        };
        // A group that allows a single choice has type 2, the others type 1.
        return QJsonObject{{"id", group["id"]},
                           {"title", call.text(group["title"])},
                           {"type", group["single"].toBool() ? 2 : 1},
                           {"isRequired", group["required"].toBool()},
                           {"modifiers", mapped(group["options"].toArray(), option)}};
    });
}

// Looks up the space-separated keys of "made" and keeps their order, which becomes the order of
// the composition text. A key that the table lacks still adds an undefined value.
QList<QJsonValue> ingredients(const QJsonObject& dish)
{
    const QJsonObject known = content("menu").value("ingredients").toObject();
    QList<QJsonValue> found;
    for (const QString& key : dish["made"].toString().split(' ', Qt::SkipEmptyParts))
        found.append(known[key]);
    return found;
}

QJsonArray allergens(const Call& call, const QJsonObject& dish)
{
    const QStringList made = dish["made"].toString().split(' ');
    QJsonArray names;
    // Compares ingredient keys, not their translated names, so the result does not depend on the
    // language. Looping over the allergens on the outside lists one once, even if several
    // ingredients contain it.
    for (const QJsonObject& allergen : objects(content("menu").value("allergens"))) {
        const QJsonArray sources = allergen["in"].toArray();
        if (std::ranges::any_of(made, [&](const QString& key) { return sources.contains(key); }))
            names.append(call.text(allergen["name"]));
    }
    return names;
}

/// Adds the keys that a dish and each of its sizes have in common.
QJsonObject described(const Call& call, const QJsonObject& dish, QJsonObject record)
{
    QStringList names;
    for (const QJsonValue& ingredient : ingredients(dish))
        names.append(call.text(ingredient));
    const QString composition = names.join(", ");
    record.insert("name", call.text(dish["name"]));
    // Only the first letter is raised: "dough, cheese" becomes "Dough, cheese". An empty
    // composition stays empty.
    record.insert("composition", composition.left(1).toUpper() + composition.mid(1));

    const QString art = dish["art"].toString();
    QJsonArray pictures{call.picture(art)};
    // A hit gets a second picture, whose description is the dish's own with the first word
    // replaced: "plate red" becomes "closeup red".
    if (dish["labels"].toString().contains("hit"))
        pictures.append(call.picture("closeup " + art.section(' ', 1)));
    record.insert("pictures", pictures);
    record.insert("modifierBundles", optionGroups(call, dish));

    // The array holds proteins, fats and carbohydrates in that order, as whole numbers, because
    // toInt gives 0 for a fraction. Without it the four keys are left out.
    if (const QJsonValue grams = dish["nutrition"]; grams.isArray()) {
        const int proteins = grams[0].toInt();
        const int fats = grams[1].toInt();
        const int carbohydrates = grams[2].toInt();
        record.insert("proteins", QString::number(proteins));
        record.insert("fats", QString::number(fats));
        record.insert("carbohydrates", QString::number(carbohydrates));
        // Counts 4 kcal for a gram of protein or carbohydrate and 9 for fat: 10, 5 and 20 grams
        // give 40 + 45 + 80 = 165.
        record.insert("calories", QString::number(4 * proteins + 9 * fats + 4 * carbohydrates));
    }
    return record;
}

QJsonArray sizeRecords(const Call& call, const QJsonObject& dish)
{
    int index = 0;
    return mapped(objects(dish["sizes"]), [&](const QJsonObject& size) {
        // The index follows the order of "sizes", and lineMass turns the id back into that index,
        // so reordering the sizes changes what an id in an existing cart or order means.
        const int id = Menu::idOfSize(dish["id"].toInt(), index++);
        QJsonObject record = portionRecord(call, dish, size["portion"], id);
        record.insert("plateID", id);
        record.insert("size", call.text(size["name"]));
        return described(call, dish, record);
    });
}

QJsonArray valueRecords(const Call& call, const QJsonObject& dish)
{
    // A dish with sizes shows just the first size's portion here, as the rest are in sizeRecords.
    // A dish without them lists all its portions.
    const QJsonArray portions =
        dish.contains("sizes") ? QJsonArray{dish["sizes"][0]["portion"]} : dish["portions"].toArray();
    // Value ids are the dish id times ten plus the position from 1: dish 12 gives 121, 122. Up to
    // ten portions stay clear of the values of dish 13.
    int id = dish["id"].toInt() * 10;
    return mapped(portions, [&](const QJsonValue& portion) { return portionRecord(call, dish, portion, ++id); });
}

/// The count on a dish's card, whose stepper knows only the line without options.
int countInCart(const Cart& cart, int dishId)
{
    int count = 0;
    for (const CartLine& line : cart.lines) {
        // With two plain pieces of a dish and one with an option, the card shows 2. A line ordered
        // by size has an id of its own and is not counted for the base dish unless the ids are
        // equal.
        if (line.dishId == dishId && line.modifiers.isEmpty() && !line.isFromRecommendations)
            count += line.count;
    }
    return count;
}

Reply catalogue(Call& call)
{
    // The id doubles as the sort position, so renumbering a category also moves it.
    const auto category = [&](const QJsonObject& entry) {
        return QJsonObject{{"id", entry["id"]}, {"itemOrder", entry["id"]}, {"name", call.text(entry["name"])}};
    };
    const auto kitchen = [&](const QJsonObject& entry) {
        const QString art = entry["art"].toString();
        return QJsonObject{{"id", entry["id"]},
                           {"polygonId", entry["id"].toInt() + 100},
                           {"name", call.text(entry["name"])},
                           {"brandName", call.world.brand.name},
                           {"time", "10:00 – 23:00"},
                           {"logo", call.picture(art)},
                           {"headerLogo", call.picture(art)},
                           {"categories", entry["categories"]}};
    };
    const Menu& menu = call.world.menu;
    return QJsonObject{
        {"messagePopUp", ""},
        {"isReload", false},
        {"storiesBundles", storyBundles(call)},
        {"categories", mapped(menu.categories(), category)},
        {"plates", mapped(menu.entries(), [&](const QJsonObject& dish) { return dishRecord(call, dish); })},
        {"zelkOrgs", mapped(objects(content("menu").value("kitchens")), kitchen)}};
}

Reply favourites(Call& call)
{
    QJsonArray dishes;
    // Walking the menu and not the set gives the dishes in menu order and passes over ids that the
    // menu no longer lists.
    for (const QJsonObject& dish : call.world.menu.entries()) {
        if (call.customer.favourites.contains(dish["id"].toInt()))
            dishes.append(dishRecord(call, dish));
    }
    return QJsonObject{{"error", false}, {"plates", dishes}};
}

Reply setFavourite(Call& call)
{
    // The id stored is that of the dish found, not the one sent, so the set holds ids that
    // dishRecord and favourites compare with. Repeating a request changes nothing.
    const QJsonObject dish = call.world.menu.dish(call.number("PlateID"));
    if (dish.isEmpty())
        return refusal();
    if (call.flag("State"))
        call.customer.favourites.insert(dish["id"].toInt());
    else
        call.customer.favourites.remove(dish["id"].toInt());
    return done();
}

} // namespace

QJsonObject dishRecord(const Call& call, const QJsonObject& dish)
{
    const int id = dish["id"].toInt();
    // Labels are searched as plain text, so a new label must not contain the text of an existing
    // one, or it would switch on that flag as well.
    const QString labels = dish["labels"].toString();
    return described(call, dish,
                     {{"id", id},
                      {"itemOrder", id},
                      {"categoryID", dish["category"].toInt()},
                      {"parentID", dish["parent"].toInt()},
                      {"is_only_for_stories", dish["storiesOnly"].toBool()},
                      {"isSubCategory", dish["folder"].toBool()},
                      {"isForBonuses", dish["forBonuses"].toBool()},
                      {"IsPartPizza", dish["halves"].toBool()},
                      {"maxCount", Menu::mostPerOrder(dish)},
                      {"thumbnailPicture", call.picture(dish["art"])},
                      {"values", valueRecords(call, dish)},
                      {"sizes", sizeRecords(call, dish)},
                      {"isHit", labels.contains("hit")},
                      {"isNew", labels.contains("new")},
                      {"isSpicy", labels.contains("spicy")},
                      {"isSeason", labels.contains("season")},
                      {"allergenes", allergens(call, dish)},
                      {"recomendations", dish["goesWith"].toArray()},
                      {"countInCart", countInCart(call.customer.cart, id)},
                      {"isFavorite", call.customer.favourites.contains(id)}});
}

Routes catalogueRoutes()
{
    return {{"POST", "NewApi/Content/GetCatalog.php", catalogue},
            {"POST", "NewApi/User/GetFavoritePlates.php", favourites},
            {"POST", "NewApi/User/SetFavoritePlate.php", setFavourite, Access::Customer}};
}

} // namespace demo
