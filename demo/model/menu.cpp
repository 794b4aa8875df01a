/*
 * Loads the menu and indexes it by the ids under which things are ordered. Bonus dishes and
 * tableware enter only the index, so they can be found by id but are not listed. On request
 * generate then replaces the listed categories and dishes with many numbered variants, while the
 * original ids stay in the index.
 */
#include "demo/model/menu.h"

#include "demo/core/content.h"

namespace demo {
namespace {

QString numbered(const QJsonValue& name, int number)
{
    // Names hold their languages divided by bars, and each needs the number: "Soup|Suppe" with 3
    // becomes "Soup 3|Suppe 3".
    const QString ending = ' ' + QString::number(number);
    return name.toString().replace('|', ending + '|') + ending;
}

} // namespace

Menu::Menu(const Options& options)
{
    const QJsonObject data = content("menu");
    m_categories = objects(data["categories"]);
    m_entries = objects(data["dishes"]);
    for (const QJsonObject& dish : m_entries + objects(data["bonusDishes"]) + objects(data["tableware"])) {
        // A dish without sizes counts as one, or it would miss the index. Dish 12 with three sizes
        // is found under 12, 1012 and 2012, so dish ids in the data must stay below 1000.
        const auto sizes = std::max<qsizetype>(1, dish["sizes"].toArray().size());
        for (int size = 0; size < sizes; ++size)
            m_byId.insert(idOfSize(dish["id"].toInt(), size), dish);
    }
    if (options.generatedDishes > 0)
        generate(options.generatedDishes, std::max(1, options.generatedCategories));
}

void Menu::generate(int dishes, int categories)
{
    const QList<QJsonObject> categoryModels = std::exchange(m_categories, {});
    for (int index = 0; index < categories; ++index) {
        const QJsonObject model = categoryModels.value(index % categoryModels.size());
        m_categories.append(QJsonObject{{"id", index + 1}, {"name", numbered(model["name"], index + 1)}});
    }

    constexpr int firstId = 10001;
    QList<QJsonObject> models = std::exchange(m_entries, {});
    models.removeIf([](const QJsonObject& dish) {
        return !dish.contains("portions") || dish.contains("parent") || dish.contains("storiesOnly") ||
               dish.contains("halves");
    });
    for (int index = 0; index < dishes; ++index) {
        QJsonObject dish = models.value(index % models.size());
        dish.insert("id", firstId + index);
        dish.insert("name", numbered(dish.value("name"), index + 1));
        // Spreads the dishes evenly in unbroken runs: 10 dishes in 3 categories give 4, 3 and 3.
        // The wider type keeps the product from overflowing.
        dish.insert("category", int(qint64(index) * categories / dishes) + 1);
        // A tint of its own gives nearly every dish a picture of its own, as in a real menu.
        const QString art = dish.value("art").toString();
        // Only the second word of the art changes. As 359 is prime, model and tint meet in the
        // same pair again only after 359 rounds of the models, unless their number is a multiple
        // of 359.
        dish.insert("art",
                    QString("%1 %2 %3").arg(art.section(' ', 0, 0), QString::number(index % 359), art.section(' ', 2)));
        dish.remove("goesWith");
        m_entries.append(dish);
        m_byId.insert(firstId + index, dish);
    }
}

} // namespace demo
