/*
 * Links the vertical list and the category strip in both directions. While no glide is active,
 * each frame works out the category from the scroll position and marks it in the strip; during a
 * glide the strip's selection is the target and the list is eased towards it. The strip holds the
 * selected index for both, so there is no second copy to keep equal.
 */
#include "catalogue/list/category_tracker.h"

#include "catalogue/list/category_sheet.h"
#include "engine/time/easing.h"

namespace {
/// A category becomes current when its title has passed this far below the top of the visible list.
constexpr double detectionLine = 100;
} // namespace

void CategoryTracker::show(const QList<ReadyCategoriesDatabase>& categories)
{
    m_titles.clear();
    for (const ReadyCategoriesDatabase& category : categories)
        m_titles.append(category.title);
    list->MakeOrderInList(categories);
    strip->SetCategories(m_titles, this);
    ScrollAdvanced& scroll = *list->scroll;
    // The new layout may be shorter than the old one, which would leave the view beyond its end.
    if (const QPointF inside = scroll.clamped(scroll.position()); inside != scroll.position())
        scroll.SetPosition(inside);
}

void CategoryTracker::rewind()
{
    // A glide left on would pull the list away from the top again in the next frame.
    m_glide = Glide::None;
    list->scroll->SetPosition(0, 0);
    strip->SetCategory(0, true);
}

void CategoryTracker::SelectCategory(int value, bool needLerp)
{
    if (value != prevCategory())
        glideTo(value, needLerp);
}

void CategoryTracker::ScrollUp()
{
    m_glide = Glide::ToTop;
    strip->SetCategory(0, true);
}

void CategoryTracker::OpenCategoriesList()
{
    if (CategoriesManager* sheet = CategoriesManager::instance())
        sheet->Open(*this);
}

void CategoryTracker::onCreated()
{
    for (const auto movedByHand : {&ScrollAdvanced::onStartDrag, &ScrollAdvanced::wheeled})
        connect(list->scroll, movedByHand, this, [this] { m_glide = Glide::None; });
}

void CategoryTracker::onFrame(double frameTime)
{
    if (!list->isShown()) {
        scrollUpActive = false;
        return;
    }
    const double position = list->scroll->position().y();
    if (position != scrollUpShift)
        scrollUpActive = position > scrollUpShift;
    // While gliding, the position is not turned into a selection, or the categories passed on the
    // way would replace the target.
    if (m_glide != Glide::None)
        list->scroll->SetPosition(0, ease(position, glideTarget(), catalogSpeed * frameTime, 0.5));
    else if (const int current = categoryAt(position); current != prevCategory())
        strip->SetCategory(current, true);
}

void CategoryTracker::glideTo(int value, bool needLerp)
{
    if (value < 0 || value >= m_titles.size())
        return;
    m_glide = Glide::ToSelected;
    strip->SetCategory(value, needLerp);
}

double CategoryTracker::listStart() const
{
    return list->node()->mapToItem(list->scroll->content, {}).y() - coveredTop;
}

// Worked out in every frame, since what stands above the list may come and go.
double CategoryTracker::glideTarget() const
{
    // An index without a top, as in an empty list, yields 0, so the glide then leads to the list's
    // start.
    const double wanted = m_glide == Glide::ToTop ? 0 : listStart() + list->categoryTops().value(prevCategory());
    return list->scroll->clamped({0, wanted}).y();
}

int CategoryTracker::categoryAt(double position) const
{
    const QList<double>& tops = list->categoryTops();
    // With tops 0, 700 and 1500 and a list start of 340, position 950 gives 710: two tops lie
    // before it, so the index is 1. A title exactly on the line has not passed yet, and above the
    // first title the result is held at 0.
    const auto passed = std::ranges::lower_bound(tops, position - listStart() + detectionLine) - tops.begin();
    return std::max(int(passed) - 1, 0);
}
