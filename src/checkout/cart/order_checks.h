#pragma once

#include "checkout/cart/cart_window.h"
#include "foundation/settings/universal_settings.h"

/// The questions between the cart's order button and the order form: cutlery, address and gift.
class OrderChecks : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(CartWindow, cartWindow)
    SCENE_REF(UniversalSettings, universalSettings)
public:
    Q_INVOKABLE void PreCreateOrderCheck();

signals:
    /// Every question is settled: the order form is to open on the current cart.
    void orderFormRequested();

private:
    void ConfirmAdress();
    void CreateOrder();
};
