/*
 * Fills the sheet from the list that opens it, marks that list's current category, and passes a
 * pressed row's index back before closing.
 */
#include "catalogue/list/category_sheet.h"

void CategoriesManager::Open(CategoryTracker& tracker)
{
    m_tracker = &tracker;
    const int current = tracker.prevCategory();
    rows->fill<CategoryListItem>(tracker.titles(),
                                 [current](CategoryListItem& row, const QString& title, qsizetype index) {
                                     row.id = int(index);
                                     row.title = title;
                                     row.isCurrent = row.id == current;
                                 });
    sheet->Open();
}

void CategoriesManager::SelectCategory(int id)
{
    // The pointer turns null if that list is destroyed while the sheet is open; the sheet then
    // just closes.
    if (m_tracker)
        m_tracker->ForceSelectCategory(id);
    sheet->Close();
}
