#include "foundation/toolkit/rows/virtual_rows.h"

#include <private/qquickwindow_p.h>

namespace {

/// A row that measures less still counts as this high, so that a broken template cannot bring every row on screen.
constexpr double lowestGuess = 8;
/// How many rows, and how far at least, beyond each edge of the screen are filled ahead.
constexpr double rowsAhead = 2;
constexpr double shortestReach = 300;

/// Lays out what bindings have just changed, so that the rows can be measured before the frame is drawn.
void layOut(QQuickItem* item)
{
    if (QQuickWindow* window = item->window())
        QQuickWindowPrivate::get(window)->polishItems();
}

} // namespace

VirtualRows::VirtualRows()
    : m_pool(
          [this] {
              Node* made = scene().instantiate(rowTemplate, node());
              m_made += made ? 1 : 0;
              setActive(made, false);
              return made;
          },
          [](Node*& view) { view->hide(); }, 0)
{}

double VirtualRows::depthOf(const Node& view) const
{
    return horizontal ? view.width() : view.height();
}

void VirtualRows::putAt(Node& view, double depth) const
{
    view.setPosition(horizontal ? QPointF(depth, 0) : QPointF(0, depth));
}

void VirtualRows::clear()
{
    start(0, {}, {});
}

void VirtualRows::start(qsizetype entryCount, std::shared_ptr<const void> entries,
                        std::function<void(Node&, qsizetype)> fillRow)
{
    const Anchor anchor = anchorRow();
    releaseAll();
    // The filling goes first, so that the entries it read are held by `m_entries` alone.
    m_fill = std::move(fillRow);
    if (std::shared_ptr<const void> last = std::exchange(m_entries, std::move(entries)))
        letGoOnPool(std::move(last));
    count = int(entryCount);
    m_heights.assign(entryCount, -1);
    m_views.assign(entryCount, nullptr);
    m_measuredSum = 0;
    m_measuredCount = 0;
    // The last entries' rows are the best guess for these until one of them is measured.
    if (m_estimate <= 0 && entryCount > 0)
        m_estimate = sampleHeight();
    placeRows(anchor);
    update();
}

void VirtualRows::update()
{
    // A measure that moves the rows may bring others near the screen; a few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        if (updateViews())
            layOut(node());
        if (!measure())
            return;
    }
}

bool VirtualRows::measure()
{
    bool changed = false;
    for (qsizetype i = band().first; i < band().last; ++i) {
        const Node* view = m_views[i];
        if (!view || depthOf(*view) == m_heights[i])
            continue;
        if (m_heights[i] >= 0)
            m_measuredSum -= m_heights[i];
        else
            ++m_measuredCount;
        m_heights[i] = depthOf(*view);
        m_measuredSum += m_heights[i];
        m_thickness = std::max(m_thickness, horizontal ? view->height() : view->width());
        changed = true;
    }
    if (!changed)
        return false;
    const Anchor anchor = anchorRow();
    m_estimate = std::max(m_measuredSum / double(m_measuredCount), lowestGuess);
    placeRows(anchor);
    return true;
}

VirtualRows::Anchor VirtualRows::anchorRow() const
{
    const double top = screenTop();
    const qsizetype index = placesBetween(top, top).first;
    return {index, index < count ? m_tops[index] : 0};
}

void VirtualRows::placeRows(Anchor anchor)
{
    m_tops.resize(count + 1);
    double depth = 0;
    for (qsizetype i = 0; i < count; ++i) {
        m_tops[i] = depth;
        depth += heightOf(i) + spacing;
    }
    m_tops[count] = depth;
    const double length = count > 0 ? depth - spacing : 0;
    if (horizontal) {
        node()->setImplicitWidth(length);
        node()->setImplicitHeight(m_thickness);
    } else {
        node()->setImplicitHeight(length);
    }
    for (qsizetype i = band().first; i < band().last; ++i)
        if (Node* view = m_views[i])
            putAt(*view, m_tops[i]);
    // A content that scrolls sideways moves left as the screen goes on along the list.
    const double shift = anchor.index < count ? m_tops[anchor.index] - anchor.top : 0;
    if (shift != 0)
        scroll->Follow(horizontal ? QPointF(-shift, 0) : QPointF(0, shift));
}

double VirtualRows::sampleHeight()
{
    Node* sample = m_pool.Take();
    if (!sample)
        return lowestGuess;
    m_fill(*sample, 0);
    sample->show();
    layOut(sample);
    const double height = depthOf(*sample);
    m_pool.Return(sample);
    return std::max(height, lowestGuess);
}

void VirtualRows::bind(qsizetype index)
{
    Node* view = m_views[index] = m_pool.Take();
    if (!view)
        return;
    putAt(*view, m_tops[index]);
    m_fill(*view, index);
    view->show();
}

void VirtualRows::release(qsizetype index)
{
    if (Node* view = std::exchange(m_views[index], nullptr))
        m_pool.Return(view);
}

double VirtualRows::reach() const
{
    return std::max(rowsAhead * m_estimate, shortestReach);
}

// Making a row takes longer than a frame has to spare, so those that a fling will need are made while the list rests,
// one a frame.
void VirtualRows::whenIdle()
{
    const double depth = screenDepth() + 2 * reach() + m_estimate;
    const qsizetype wanted = qsizetype(std::ceil(depth / (m_estimate + spacing))) + 1;
    if (m_made < std::min(wanted, qsizetype(count)))
        m_pool.Grow();
}
