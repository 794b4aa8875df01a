#pragma once

#include <QString>

#include <functional>
#include <optional>

/// The server's cart as dishes see it; find it with `findInScene<DishCart>()`. Every change is followed by a fetch.
class DishCart {
public:
    /// The preference that names the organisation whose dishes are in the cart.
    static constexpr auto orderedOrganisationKey = "zelkOrderedOrg";

    /// Runs when a change was refused or its answer was lost, once the cart fetched next is shown (or, when that
    /// fetch fails too, the last one again). It gets the count of the line that the change named in the cart now
    /// shown (0 when it has no such line), and nothing while no cart has been shown.
    using Undone = std::function<void(std::optional<int> countInCart)>;

    virtual void AddToCart(int plateID, int count, const QString& modifiers, const QString& modifiersIDs,
                           const QString& mass, double price, bool isFromRecomendations, Undone undone = {}) = 0;
    virtual void RemoveFromCart(int plateID, const QString& modifiers, const QString& mass, double price,
                                bool isFromRecomendations, Undone undone = {}) = 0;
    /// `count` is the line's new count.
    virtual void ChangePlateCount(int plateID, int count, const QString& modifiers, const QString& mass, double price,
                                  bool isFromRecomendations, Undone undone = {}) = 0;
    /// The callback runs once the emptied cart has been fetched.
    virtual void ClearCart(std::function<void()> callback = {}) = 0;
    virtual void GetCartData(std::function<void()> callback = {}) = 0;

protected:
    ~DishCart() = default;
};
