/*
 * Builds small catalogue answers by hand and checks which entries CatalogueIndex lists at the top
 * of its categories, which it marks and which it finds by ID. The helpers make dishes and folders,
 * indexOf() wraps them in an answer with a single category, and listedIds() flattens the result
 * for comparison.
 */
#include "catalogue/menu/catalogue_index.h"

using testing::ElementsAre;

namespace {

PlateRef dish(int id, int parentID = 0, int categoryID = 1)
{
    auto entry = std::make_shared<ResponceGetCatalogPlates>();
    entry->id = id;
    entry->parentID = parentID;
    entry->categoryID = categoryID;
    return entry;
}

PlateRef folder(int id, int parentID = 0)
{
    PlateRef entry = dish(id, parentID);
    entry->isSubCategory = true;
    return entry;
}

PlateRef forStories(PlateRef entry)
{
    entry->is_only_for_stories = true;
    return entry;
}

// Category 1 is the only one that exists here, so an entry with any other categoryID belongs to an
// unknown one.
CatalogueIndex indexOf(const QList<PlateRef>& entries)
{
    ResponceGetCatalog answer;
    answer.categories = {{1, 0, "Soups"}};
    answer.plates = entries;
    return CatalogueIndex(answer);
}

// Collects only the direct children of the categories; what lies inside a folder is not visited.
QList<int> listedIds(const CatalogueIndex& index)
{
    QList<int> ids;
    for (const ReadyCategoriesDatabase& category : index.readyCategoriesDatabase())
        for (const PlateRef& entry : category.childrenPlates)
            ids.append(entry->id);
    return ids;
}

} // namespace

TEST(CatalogueIndex, ListsOnlyWhatLeadsToADish)
{
    // A parentID of 0 means the top level. So in the last case a folder with ID 0 names itself as
    // parent and is left out, while dish 1, also under 0, is still listed.
    const struct {
        const char* what;
        QList<PlateRef> entries;
        QList<int> listed;
    } cases[] = {
        {"the answer's order, repeats included", {dish(2), dish(1), dish(2)}, {2, 1, 2}},
        {"a dish for stories", {forStories(dish(1))}, {}},
        {"a folder with a dish for stories", {folder(1), forStories(dish(2, 1))}, {1}},
        {"a folder with an empty folder", {folder(1), folder(2, 1), dish(3)}, {3}},
        {"a dish two levels down", {dish(3, 2), folder(2, 1), folder(1)}, {1}},
        {"an unknown category", {dish(1, 0, 7)}, {}},
        {"a loop", {folder(1), folder(2, 1), folder(1, 2)}, {}},
        {"a folder that is its own parent", {folder(0), dish(1)}, {1}},
    };
    for (const auto& [what, entries, listed] : cases) {
        const CatalogueIndex index = indexOf(entries);
        EXPECT_EQ(listedIds(index), listed) << what;
        // A category with nothing to list must be dropped, not kept empty.
        EXPECT_EQ(index.readyCategoriesDatabase().isEmpty(), listed.isEmpty()) << what;
    }
}

TEST(CatalogueIndex, SurvivesAVeryLongChainOfFolders)
{
    // Folder 1 is at the top, folder 2 in it and so on, with the only dish in folder 100000.
    // Walking this with one nested call per level could exhaust the stack.
    constexpr int depth = 100'000;
    QList<PlateRef> entries{dish(depth + 1, depth)};
    for (int id = 1; id <= depth; ++id)
        entries.append(folder(id, id - 1));
    EXPECT_THAT(listedIds(indexOf(entries)), ElementsAre(1));
}

TEST(CatalogueIndex, MarksEntriesOfKnownCategoriesAndFindsTheFirstOfTwo)
{
    // Both have ID 1. The first names a parent that is not in the answer, yet its category is
    // known, which is enough for the mark.
    const QList<PlateRef> entries{dish(1, 9), dish(1, 0, 7)};
    EXPECT_EQ(indexOf(entries).GetPlateRefByID(1), entries[0]);
    EXPECT_TRUE(entries[0]->isHaveCategory);
    EXPECT_FALSE(entries[1]->isHaveCategory);
}

TEST(CatalogueRecords, AStorysCategoryListSkipsWhatIsNoNumber)
{
    ResponceGetCatalogStoriesBundles bundle;
    bundle.categoryList = " 3,x,4 ,,";
    EXPECT_THAT(bundle.CategoryList(), ElementsAre(3, 4));
}
