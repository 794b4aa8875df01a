#pragma once

#include <QString>

#include <functional>

/// The server's cart as dishes see it; find it with `findInScene<DishCart>()`. Every change is followed by a fetch.
class DishCart {
public:
    /// The preference that names the organisation whose dishes are in the cart.
    static constexpr auto orderedOrganisationKey = "zelkOrderedOrg";

    virtual void AddToCart(int plateID, int count, const QString& modifiers, const QString& modifiersIDs,
                           const QString& mass, double price, bool isFromRecomendations) = 0;
    virtual void RemoveFromCart(int plateID, const QString& modifiers, const QString& mass, double price,
                                bool isFromRecomendations) = 0;
    /// `count` is the line's new count.
    virtual void ChangePlateCount(int plateID, int count, const QString& modifiers, const QString& mass, double price,
                                  bool isFromRecomendations) = 0;
    /// The callback runs once the emptied cart has been fetched.
    virtual void ClearCart(std::function<void()> callback = {}) = 0;
    virtual void GetCartData(std::function<void()> callback = {}) = 0;

protected:
    ~DishCart() = default;
};
