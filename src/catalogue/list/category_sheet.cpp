#include "catalogue/list/category_sheet.h"

void CategoriesManager::Open(CategoryTracker& tracker)
{
    m_tracker = &tracker;
    int position = 0;
    rows->fill<CategoryListItem>(tracker.titles(), [&](CategoryListItem& row, const QString& title) {
        row.id = position++;
        row.title = title;
        row.isCurrent = row.id == tracker.prevCategory();
    });
    sheet->Open();
}

void CategoriesManager::SelectCategory(int id)
{
    if (m_tracker)
        m_tracker->ForceSelectCategory(id);
    sheet->Close();
}
