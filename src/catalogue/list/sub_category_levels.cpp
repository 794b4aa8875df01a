/*
 * Keeps a stack of open levels that all share one list, so going back means filling that list
 * again and restoring its scroll position. The Back handling is registered and released in step
 * with the stack.
 */
#include "catalogue/list/sub_category_levels.h"

#include "foundation/shell/back_stack.h"

void SubCategoryLevels::OpenSubCategory(const QString& title, const ReadyPlatesDatabase& entries)
{
    PressBackManager::OpenLevel(this, [this] { BackFromSubCategory(); });
    // The position must be read before `showDeepest` refills the list; it belongs to the content
    // being covered.
    m_hierarchy.append({title, entries, list->scroll->position().y()});
    showDeepest(0);
}

void SubCategoryLevels::BackFromSubCategory()
{
    if (m_hierarchy.size() <= 1)
        return clear();
    PressBackManager::CloseLastWindow(this);
    // `takeLast` runs before the call, so `showDeepest` already finds the level below as the last
    // one.
    showDeepest(m_hierarchy.takeLast().prevContentPos);
}

void SubCategoryLevels::clear()
{
    PressBackManager::ForgetWindow(this);
    m_hierarchy.clear();
    if (isSubCategoryOpened)
        list->MakeOrderInList(ReadyPlatesDatabase());
    isSubCategoryOpened = false;
}

void SubCategoryLevels::showDeepest(double position)
{
    const SubCategoryLastStep& level = m_hierarchy.constLast();
    subCategoryTitle = level.parentSubCategoryTitle;
    isLevelEmpty = level.entries.isEmpty();
    list->MakeOrderInList(level.entries);
    list->scroll->SetPosition(0, position);
    isSubCategoryOpened = true;
    emit levelShown();
}
