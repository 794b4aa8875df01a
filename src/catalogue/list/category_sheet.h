#pragma once

#include "catalogue/list/category_tracker.h"
#include "foundation/toolkit/rows/virtual_rows.h"
#include "foundation/toolkit/sheet/expanding_panel_movement.h"

/// The sheet of all category titles, whose rows are made as they come near the screen. It serves whichever list
/// opens it.
class CategoriesManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(CategoriesManager)
    SCENE_REF(ExpandingPanelMovement, sheet)
    SCENE_REF(VirtualRows, rows)
public:
    void Open(CategoryTracker& tracker);
    void SelectCategory(int id);

private:
    QPointer<CategoryTracker> m_tracker;
};

/// One row of the category sheet.
class CategoryListItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(CategoriesManager, mainScript)
    SCENE_STATE(QString, title)
    SCENE_STATE(bool, isCurrent)
public:
    int id = 0;

    Q_INVOKABLE void PressSelf() { mainScript->SelectCategory(id); }
};
