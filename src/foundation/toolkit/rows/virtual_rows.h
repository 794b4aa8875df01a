#pragma once

#include "engine/time/worker.h"
#include "foundation/shell/pool.h"
#include "foundation/toolkit/rows/virtual_list.h"

#include <vector>

/// The rows of a list of any length, one under another: a row is made from the template when it comes near the
/// screen, and filled again for another entry once it has left. Rows may differ in height. Each is measured when it
/// is filled, one not yet seen is taken to be as high as the average of those measured, and what is on screen stays
/// where it is when a measure differs from that guess. A `horizontal` list puts its rows side by side, and measures
/// their widths in place of heights.
///
///     ScrollView { id: view; Column { LongList { id: rows; scroll: view.scroll; AddressRow {} } } }
class VirtualRows : public VirtualList {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, rowTemplate)
    SCENE_VALUE(double, spacing)
    /// The number of entries.
    SCENE_STATE(int, count)
public:
    VirtualRows();

    /// Shows these entries in place of the last, the rows on screen at once. `fillRow(Row&, entry)`, or
    /// `fillRow(Row&, entry, index)`, runs each time a row is given an entry; `Row` is a component of the template, or
    /// Node. The position stays as it is.
    template <class Row, class Entries, class Fill>
    void fill(Entries entries, Fill fillRow);
    void clear();
    /// The rows on and near the screen, in the entries' order.
    template <class Row>
    QList<Row*> rows() const;
    /// The row of that entry; null while it has none.
    template <class Row>
    Row* at(qsizetype index) const
    {
        Node* view = index >= 0 && index < count ? m_views[index] : nullptr;
        return view ? view->componentInChildren<Row>() : nullptr;
    }
    /// How far along the list the entry's row starts, and how long it is, whether it has a row or not.
    double startOf(qsizetype index) const { return index < count ? m_tops[index] : 0; }
    double lengthOf(qsizetype index) const { return index < count ? heightOf(index) : 0; }

protected:
    void onFrame(double) override { update(); }
    qsizetype placeCount() const override { return count; }
    double topOf(qsizetype index) const override { return m_tops[index]; }
    double bottomOf(qsizetype index) const override { return m_tops[index + 1] - spacing; }
    Node* viewOf(qsizetype index) const override { return m_views[index]; }
    void bind(qsizetype index) override;
    void release(qsizetype index) override;
    double reach() const override;
    void whenIdle() override;

private:
    /// The first row that reaches below the screen's upper edge, and where it starts.
    struct Anchor {
        qsizetype index = 0;
        double top = 0;
    };

    void start(qsizetype entryCount, std::shared_ptr<const void> entries,
               std::function<void(Node&, qsizetype)> fillRow);
    /// Binds what has come near the screen and measures what was bound.
    void update();
    /// Returns whether any row turned out to have another height than it was given.
    bool measure();
    Anchor anchorRow() const;
    /// Works out where each row goes from its height, and keeps that row where it was on screen.
    void placeRows(Anchor anchor);
    /// The height of a row filled with the first entry.
    double sampleHeight();
    double heightOf(qsizetype index) const { return m_heights[index] >= 0 ? m_heights[index] : m_estimate; }
    /// A row's size along the list, and where it goes.
    double depthOf(const Node& view) const;
    void putAt(Node& view, double depth) const;

    Pool<Node*> m_pool;
    /// What `m_fill` reads, held here too so that it can be let go of on the worker pool.
    std::shared_ptr<const void> m_entries;
    std::function<void(Node&, qsizetype)> m_fill;
    /// Negative where the row has not been measured.
    std::vector<double> m_heights;
    /// The depth of each row's upper edge, and the list's length after the last.
    std::vector<double> m_tops{0};
    std::vector<Node*> m_views;
    double m_measuredSum = 0;
    qsizetype m_measuredCount = 0;
    double m_estimate = 0;
    /// The largest size across the list that a row has had.
    double m_thickness = 0;
    qsizetype m_made = 0;
};

template <class Row, class Entries, class Fill>
void VirtualRows::fill(Entries entries, Fill fillRow)
{
    const qsizetype size = qsizetype(std::size(entries));
    auto held = std::make_shared<const Entries>(std::move(entries));
    start(size, held, [held, fillRow = std::move(fillRow)](Node& view, qsizetype index) {
        Row* row = view.componentInChildren<Row>();
        if (!row)
            return;
        if constexpr (std::is_invocable_v<Fill&, Row&, decltype((*held)[index]), qsizetype>)
            fillRow(*row, (*held)[index], index);
        else
            fillRow(*row, (*held)[index]);
    });
}

template <class Row>
QList<Row*> VirtualRows::rows() const
{
    QList<Row*> found;
    for (qsizetype i = band().first; i < band().last; ++i)
        if (Row* row = m_views[i] ? m_views[i]->componentInChildren<Row>() : nullptr)
            found.append(row);
    return found;
}
