#pragma once

#include "catalogue/list/category_strip.h"
#include "catalogue/list/dish_list.h"

/// Keeps a list of categories and its strip in step: scrolling moves the selection, and a selection glides the list.
class CategoryTracker : public Component, public ICategorySelectable {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(DishList, list)
    SCENE_REF(CategoryStrip, strip)
    /// How much of the view's top the stuck strip covers; a chosen title comes to rest below it.
    SCENE_VALUE(double, coveredTop)
    SCENE_VALUE(double, catalogSpeed, 10)
    SCENE_VALUE(double, scrollUpShift, 100)
    SCENE_STATE(bool, scrollUpActive)
public:
    /// Lays the list out and fills the strip. The scroll position and the selection stay as far as they can.
    void show(const QList<ReadyCategoriesDatabase>& categories);
    /// Jumps to the top and the first category.
    void rewind();
    const QStringList& titles() const { return m_titles; }
    int prevCategory() const { return strip->prevCategory(); }

    void SelectCategory(int value, bool needLerp) override;
    /// Also glides to the category that is selected already.
    void ForceSelectCategory(int value) { glideTo(value, true); }
    Q_INVOKABLE void ScrollUp();
    Q_INVOKABLE void OpenCategoriesList();

protected:
    void onCreated() override;
    void onFrame(double frameTime) override;

private:
    enum class Glide { None, ToTop, ToSelected };

    void glideTo(int value, bool needLerp);
    /// The scroll position at which the list's top meets the stuck strip.
    double listStart() const;
    double glideTarget() const;
    int categoryAt(double position) const;

    QStringList m_titles;
    /// A glide holds its target until the customer moves the list, so a short last category stays selected.
    Glide m_glide = Glide::None;
};
