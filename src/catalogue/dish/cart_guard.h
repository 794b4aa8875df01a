#pragma once

#include "catalogue/dish/dish_cart.h"

class QObject;

/// What is checked before a dish goes into the cart, wherever it is added from.
///
///     if (CartGuard::admitsCustomer())
///         CartGuard::add(this, [=](DishCart& cart) { cart.AddToCart(...); });
struct CartGuard {
    /// The preference that names the organisation whose catalogue is open.
    static constexpr auto openOrganisationKey = "currentZelkOrg";

    /// False for a guest, who is sent to sign in, and comes back to `comeBack` when there is one.
    static bool admitsCustomer(std::function<void()> comeBack = {});
    /// Binds the cart to the open organisation and runs `send`. When the cart holds another organisation's dishes, the
    /// customer is first asked to clear it, and `send` runs once it is empty, unless `owner` has gone by then.
    static void add(QObject* owner, const std::function<void(DishCart&)>& send);
};
