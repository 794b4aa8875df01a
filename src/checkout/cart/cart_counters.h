#pragma once

#include "checkout/cart/cart_records.h"
#include "foundation/toolkit/rows/row_pool.h"

/// A row that counts cutlery or an addition.
class CartCounterItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, titleText)
    SCENE_STATE(int, count)
public:
    /// `settled` hears whether the server took the count.
    using Send = std::function<void(int id, int count, std::function<void(bool taken)> settled)>;

    void Init(const CartCounter& item, Send send);
    /// The count is sent even when a limit left it as it was.
    Q_INVOKABLE void ChangeCount(int value);

private:
    int id = 0;
    int maxCount = 0;
    /// What the server last took, which a count that it did not take goes back to.
    int m_taken = 0;
    Send m_send;
};
using CutleryItem = CartCounterItem;
using AdditionItem = CartCounterItem;

/// The counters of free cutlery.
class CartCutleryScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, rows)
public:
    void LoadData(const CartServerResponce& cart);
    /// Title and count of each kind that is wanted.
    QList<std::pair<QString, int>> SelectedCurtley() const;
};

/// The counters of paid additions, with what they cost.
class CartAdditionsScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, rows)
    SCENE_STATE(QString, infoText)
public:
    void LoadData(const CartServerResponce& cart);
};
