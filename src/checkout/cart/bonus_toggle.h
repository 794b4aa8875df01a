#pragma once

#include "checkout/cart/cart_records.h"
#include "engine/scene/component.h"

/// The toggle that pays part of an order or a table bill with bonus points.
class CartBonusesScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, spendBonusesText)
    SCENE_STATE(QString, maxSpendBonusesText)
    SCENE_STATE(bool, isSelected)
public:
    /// What the server lets the customer spend; the texts are the amounts as they are to be shown.
    struct Offer {
        bool isAllowed = false;
        bool isTaken = false;
        double points = 0;
        QString pointsText;
        QString mostText;
    };

    void LoadData(const CartServerResponce& cart);
    /// The toggle is hidden unless there are points to spend.
    void SetData(const Offer& offer);
    void SetSelectedState(bool selected) { isSelected = selected; }
    /// Flips it and tells the server.
    Q_INVOKABLE void ChangeState();
    /// Flips it and only raises OnChangeToggle.
    Q_INVOKABLE void EventedChangeState();

signals:
    void OnChangeToggle(bool isSelected);
};
