#pragma once

#include "catalogue/list/dish_list.h"

/// One open level.
struct SubCategoryLastStep {
    QString parentSubCategoryTitle;
    ReadyPlatesDatabase entries;
    /// Where the level below was scrolled to.
    double prevContentPos = 0;
};

/// The stack of open sub-categories: it shows the deepest, and Back returns level by level.
class SubCategoryLevels : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(DishList, list)
    SCENE_STATE(bool, isSubCategoryOpened)
    SCENE_STATE(QString, subCategoryTitle)
    /// The deepest level has nothing to list: its entries are all for stories only.
    SCENE_STATE(bool, isLevelEmpty)
public:
    void OpenSubCategory(const QString& title, const ReadyPlatesDatabase& entries);
    Q_INVOKABLE void BackFromSubCategory();
    /// Leaves all levels at once.
    void clear();

signals:
    void levelShown();

private:
    void showDeepest(double position);

    QList<SubCategoryLastStep> m_hierarchy;
};
