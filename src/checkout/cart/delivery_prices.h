#pragma once

#include "foundation/toolkit/rows/row_pool.h"

/// One step of the delivery price.
class DeliveryPriceStep : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, thresholdText)
    SCENE_STATE(QString, priceText)
};

/// The pop-up that lists how the delivery price depends on the order's sum.
class DeliveryPriceScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, popUpObject)
    SCENE_REF(RowPool, rows)
public:
    void Open();
    Q_INVOKABLE void Close();
};
