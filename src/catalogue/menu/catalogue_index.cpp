/*
 * Parses a menu answer and groups its entries twice: by the sub-category that holds them, then,
 * for the top level, by category. The groups hold shared pointers to the answer's own entries, so
 * nothing is duplicated. After construction only lookups remain.
 */
#include "catalogue/menu/catalogue_index.h"

#include "engine/log.h"

#include <QSet>

namespace {

constexpr int topLevel = 0;

} // namespace

CatalogueIndex::CatalogueIndex(ResponceGetCatalog answer) : m_answer(std::move(answer))
{
    // The order matters: `groupByCategory` reads the top level that `groupByParent` has listed.
    groupByParent();
    groupByCategory();
}

std::optional<CatalogueIndex> CatalogueIndex::read(const QByteArray& text)
{
    std::optional<ResponceGetCatalog> answer = json::parse<ResponceGetCatalog>(text);
    if (!answer)
        return std::nullopt;
    return CatalogueIndex(std::move(*answer));
}

PlateRef CatalogueIndex::GetPlateRefByID(int id) const
{
    const auto found = std::ranges::find(m_answer.plates, id, &ResponceGetCatalogPlates::id);
    if (found != m_answer.plates.end())
        return *found;
    qCWarning(appLog) << "No ready reference plate with ID =" << id;
    return nullptr;
}

// Walks down with a stack of its own, since the server decides how long a chain of sub-categories is.
void CatalogueIndex::groupByParent()
{
    // Entries whose chain of parents does not lead up to the top level are never visited, so they
    // stay out of the lists.
    QHash<int, ReadyPlatesDatabase> children;
    for (const PlateRef& entry : std::as_const(m_answer.plates))
        children[entry->parentID].append(entry);

    struct Level {
        int id = topLevel;
        ReadyPlatesDatabase entries;
        qsizetype next = 0;
        bool hasDishes = false;
    };
    std::vector<Level> path{{topLevel, children.value(topLevel)}};
    // A level counts as empty until it has been left, which is what cuts a sub-category that is its own ancestor.
    QHash<int, bool> hasDishes{{topLevel, false}};
    // A sub-category is met twice. With dish 5 in sub-category 3, the top level stops at 3 without
    // advancing, level 3 lists 5 and is left with `hasDishes[3]` true, and then the top level
    // meets 3 again and lists it.
    while (!path.empty()) {
        Level& level = path.back();
        if (level.next == level.entries.size()) {
            hasDishes[level.id] = level.hasDishes;
            path.pop_back();
            continue;
        }
        const PlateRef entry = level.entries.at(level.next);
        if (entry->isSubCategory && !hasDishes.contains(entry->id)) {
            hasDishes.insert(entry->id, false);
            // `push_back` may move the vector's elements, which leaves `level` dangling, so the
            // loop must start over right after it.
            path.push_back({entry->id, children.value(entry->id)});
            continue;
        }
        ++level.next;
        if (entry->isSubCategory && !hasDishes.value(entry->id))
            continue;
        // A dish that is only for stories still counts here, so its sub-category is listed
        // although its own level may be empty.
        level.hasDishes = true;
        if (!entry->is_only_for_stories)
            m_listed[level.id].append(entry);
    }
}

void CatalogueIndex::groupByCategory()
{
    QHash<int, ReadyPlatesDatabase> children;
    for (const PlateRef& entry : listedUnder(topLevel))
        children[entry->categoryID].append(entry);

    QSet<int> known;
    for (const ResponceGetCatalogCategories& category : std::as_const(m_answer.categories)) {
        // Noted before the test for content, so a category with nothing to list still sets
        // `isHaveCategory` on its entries.
        known.insert(category.id);
        if (children.contains(category.id))
            m_categories.append({category.id, category.name, children.value(category.id)});
    }
    for (const PlateRef& entry : std::as_const(m_answer.plates))
        entry->isHaveCategory = known.contains(entry->categoryID);
}
