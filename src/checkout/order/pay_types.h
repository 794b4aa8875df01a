#pragma once

#include "checkout/cart/cart_records.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/sheet/expanding_panel_movement.h"

/// The payment types as the server numbers them.
enum PayType { CashOnReceipt = 0, CardOnReceipt = 1, OnlinePayment = 2 };

/// Why this cart can only be paid online; nothing when the customer may choose.
std::optional<QString> onlineOnlyReason(const CartServerResponce& cart);

/// The sheet that lists a cart's payment types.
class SelectPayTypeScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ExpandingPanelMovement, sheet)
    SCENE_REF(RowPool, payTypeContent)
public:
    void Open(const QList<CartServerResponcePaymentType>& types, int currentType);
    void SelectPayType(int siblingID);

signals:
    void chosen(int position);
};
