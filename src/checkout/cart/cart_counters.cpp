/*
 * Fills the counter rows from a cart answer and sends each count the customer changes. A row shows
 * the new count at once, before the server replies; cutlery rows hear the outcome and go back when
 * it was not taken, while addition rows rely on the cart being shown again.
 */
#include "checkout/cart/cart_counters.h"

#include "checkout/cart/cart_manager.h"
#include "checkout/cart/cart_texts.h"

#include <QPointer>

void CartCounterItem::Init(const CartCounter& item, Send send)
{
    id = item.id;
    titleText = item.title;
    count = m_taken = item.count;
    // std::clamp needs an upper bound that does not lie below zero.
    maxCount = std::max(item.maxCount, 0);
    m_send = std::move(send);
}

void CartCounterItem::ChangeCount(int value)
{
    // The sum is taken in 64 bits, so a large step cannot overflow before the clamp.
    count = int(std::clamp<qint64>(qint64(count) + value, 0, maxCount));
    // The row may be gone or refilled for another id when the reply comes, hence the weak pointer
    // and the id.
    m_send(id, count, [row = QPointer(this), sentFor = id, sent = count.value()](bool taken) {
        if (!row || row->id != sentFor)
            return;
        if (taken)
            row->m_taken = sent;
        else
            row->count = row->m_taken;
    });
}

void CartCutleryScript::LoadData(const CartServerResponce& cart)
{
    node()->setActive(!cart.cutlery.isEmpty());
    rows->fill<CutleryItem>(cart.cutlery, [](CutleryItem& row, const CartCounter& item) {
        row.Init(item, std::bind_front(&CartManager::SetCutleryCount, CartManager::instance()));
    });
}

QList<std::pair<QString, int>> CartCutleryScript::SelectedCurtley() const
{
    QList<std::pair<QString, int>> selected;
    for (const CutleryItem* row : rows->rows<CutleryItem>())
        if (row->count > 0)
            selected.append({row->titleText.value(), row->count.value()});
    return selected;
}

void CartAdditionsScript::LoadData(const CartServerResponce& cart)
{
    node()->setActive(!cart.additions.isEmpty());
    infoText = additionsText(cart);
    rows->fill<AdditionItem>(cart.additions, [](AdditionItem& row, const CartCounter& item) {
        // A failed change shows the last cart again, this row with it.
        row.Init(item, [](int id, int count, const auto&) { CartManager::instance()->SetAdditionsCount(id, count); });
    });
}
