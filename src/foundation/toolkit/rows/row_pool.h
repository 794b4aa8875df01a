#pragma once

#include "engine/scene/component.h"

/// The rows of a list: made from a template when there are too few, reused, and hidden when there are too many.
///
///     Column { RowPool { id: rows; AddressRow {} } }
class RowPool : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "rowTemplate")
    SCENE_REF(QQmlComponent, rowTemplate)
    /// Where the rows go; by default the item that the pool is declared in.
    SCENE_OPTIONAL_REF(QQuickItem, container)
    /// The number of rows in use.
    SCENE_STATE(int, count)
public:
    /// Shows one row per entry and hides the rest. `fillRow(Row&, entry)` runs before a hidden row is shown; `Row` is
    /// a component of the template, or Node.
    template <class Row, class Entries, class Fill>
    void fill(const Entries& entries, Fill fillRow);
    /// Shows one more row and returns it; null when the template has no such component.
    template <class Row>
    Row* add();
    /// Shows that many rows, as they are, and hides the rest.
    void resize(int rowCount);
    void clear() { resize(0); }
    /// Hides one row and moves it behind the others, which keep their entries.
    void release(Node* row);

    /// Null when that row is not in use.
    template <class Row>
    Row* at(qsizetype index) const;
    /// The rows in use, in order.
    template <class Row>
    QList<Row*> rows() const;

private:
    /// The row at that index, made if it is missing; null when the template is broken.
    Node* obtain(int index);

    QList<QPointer<Node>> m_rows;
};

template <class Row, class Entries, class Fill>
void RowPool::fill(const Entries& entries, Fill fillRow)
{
    int index = 0;
    for (const auto& entry : entries) {
        Node* node = obtain(index++);
        if (Row* row = node ? node->componentInChildren<Row>() : nullptr)
            fillRow(*row, entry);
    }
    resize(index);
}

template <class Row>
Row* RowPool::add()
{
    resize(count + 1);
    return at<Row>(count - 1);
}

template <class Row>
Row* RowPool::at(qsizetype index) const
{
    Node* node = index < count ? m_rows.value(index).data() : nullptr;
    return node ? node->componentInChildren<Row>() : nullptr;
}

template <class Row>
QList<Row*> RowPool::rows() const
{
    QList<Row*> found;
    for (int index = 0; index < count; ++index)
        if (Row* row = at<Row>(index))
            found.append(row);
    return found;
}
