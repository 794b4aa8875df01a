#pragma once

#include "checkout/cart/cart_settings.h"
#include "checkout/cart/folding_block.h"
#include "checkout/cart/gift_lists.h"
#include "engine/widgets/input_field.h"

/// The cart's promo-code field, with its status line and the gift that a code may bring.
class PromoCodePanel : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    enum State { Idle, Checking, Applied };
    Q_ENUM(State)

    SCENE_REF(CartWindowSettings, settings)
    SCENE_REF(InputField, promocodeInput)
    SCENE_REF(FoldingBlock, promocodeGift)
    SCENE_REF(GiftCartManager, promocodeGiftManager)
    SCENE_STATE(State, state, Idle)
    SCENE_STATE(QString, promocodeText)
    SCENE_STATE(QColor, promocodeColor)

    void show(const CartServerResponce& cart);
    Q_INVOKABLE void CheckPromocode();
    Q_INVOKABLE void DeletePromocode();

private:
    void enter(State next, const QString& status = {});
};
