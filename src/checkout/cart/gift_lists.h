#pragma once

#include "checkout/cart/cart_records.h"
#include "foundation/toolkit/pictures/picture_widget.h"
#include "foundation/toolkit/rows/row_pool.h"

/// One gift with its picture.
class CartGiftRow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LoadImage, loadImage)
    SCENE_STATE(QString, nameText)
};

/// Lists the gifts that come with one line of the cart.
class PlateGiftCartManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, rows)
public:
    void Init(const QList<CartServerResponcePlateGift>& gifts);
};

/// Lists gifts of the cart as a whole: the chosen ones, or those of a promo code.
class GiftCartManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, rows)
public:
    /// Both texts are separated by '|'. A gift without a picture shows the default one.
    void Init(const QString& giftNames, const QString& giftImages);
};
