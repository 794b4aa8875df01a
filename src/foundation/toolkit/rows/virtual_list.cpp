/*
 * Binds views to the places near the screen and takes them back as places leave. Each update
 * searches for the places on screen and for a wider band, releases what left the old band, then
 * binds what is missing. `m_band` carries the band to the next update and to `releaseAll`.
 */
#include "foundation/toolkit/rows/virtual_list.h"

#include <private/qquickitem_p.h>

#include <ranges>

PlaceRange VirtualList::placesBetween(double top, double bottom) const
{
    // The places are in order, so none needs visiting.
    const auto indexes = std::views::iota(qsizetype(0), placeCount());
    // Places 100 deep without gaps, asked for 150 to 300, give first 1 and last 3: places 1 and 2.
    const auto first = std::ranges::partition_point(indexes, [&](qsizetype i) { return bottomOf(i) <= top; });
    const auto last = std::ranges::partition_point(indexes, [&](qsizetype i) { return topOf(i) < bottom; });
    return {*first, std::max(*first, *last)};
}

double VirtualList::screenTop() const
{
    const QPointF corner = node()->mapFromItem(scroll->viewport, {});
    return horizontal ? corner.x() : corner.y();
}

double VirtualList::screenDepth() const
{
    return horizontal ? scroll->viewport->width() : scroll->viewport->height();
}

bool VirtualList::updateViews()
{
    const double top = screenTop();
    const double bottom = top + screenDepth();
    const PlaceRange onScreen = placesBetween(top, bottom);
    const PlaceRange wanted = placesBetween(top - reach(), bottom + reach());

    // Places still waiting to be bound ahead are released too, so `release` must accept one
    // without a view.
    for (qsizetype i = m_band.first; i < m_band.last; ++i)
        if (!wanted.contains(i))
            release(i);
    m_band = wanted;

    // What is not seen yet is bound one at a time, so that no frame pays for a whole row.
    bool mayBindAhead = true;
    bool hasBound = false;
    for (qsizetype i = wanted.first; i < wanted.last; ++i) {
        // Only a missing view off screen uses up the frame's one turn.
        if (!viewOf(i) && (onScreen.contains(i) || std::exchange(mayBindAhead, false))) {
            bind(i);
            hasBound = true;
        }
        if (Node* view = viewOf(i))
            QQuickItemPrivate::get(view)->setCulled(!onScreen.contains(i));
    }
    if (!hasBound && placeCount() > 0)
        whenIdle();
    return hasBound;
}

void VirtualList::releaseAll()
{
    for (qsizetype i = m_band.first; i < m_band.last; ++i)
        release(i);
    // Emptied so that the next update releases no index of a list that has since shrunk.
    m_band = {};
}
