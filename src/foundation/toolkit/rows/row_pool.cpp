/*
 * Makes a list's rows on demand and hides the surplus, with those in use at the front of `m_rows`.
 */
#include "foundation/toolkit/rows/row_pool.h"

void RowPool::resize(int rowCount)
{
    for (int index = 0; index < rowCount; ++index)
        setActive(obtain(index), true);
    for (qsizetype index = std::max(rowCount, 0); index < m_rows.size(); ++index)
        setActive(m_rows[index], false);
    count = std::max(rowCount, 0);
}

void RowPool::release(Node* row)
{
    const qsizetype index = m_rows.indexOf(row);
    if (index < 0 || index >= count)
        return;
    // With A, B, C in use and D spare, releasing B gives A, C, D, B and a count of 2.
    m_rows.move(index, m_rows.size() - 1);
    count = count - 1;
    row->hide();
    row->setSiblingIndex(row->parentItem()->childItems().size());
}

Node* RowPool::obtain(int index)
{
    if (index >= m_rows.size())
        m_rows.resize(index + 1);
    // Also null once the row has been destroyed elsewhere; a new one then takes its place.
    if (!m_rows[index]) {
        Node* made =
            scene().instantiate(rowTemplate, container ? container.get() : qobject_cast<QQuickItem*>(parent()));
        m_rows[index] = made;
    }
    return m_rows[index];
}
