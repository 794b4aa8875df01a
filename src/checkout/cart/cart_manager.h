#pragma once

#include "catalogue/dish/dish_cart.h"
#include "checkout/cart/cart_records.h"
#include "checkout/cart/cart_window.h"

class Request;

/// Mirrors the cart that the server keeps and prices: it sends every edit and then fetches the whole cart again.
class CartManager : public Component, public DishCart {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(CartManager)
    SCENE_REF(CartWindow, cartWindow)
    /// Whether the cart offers dishes for bonus points.
    SCENE_STATE(bool, hasBonusPlates)
public:
    using Action = std::function<void()>;
    using PromocodeAnswer = std::function<void(bool isHave, bool isMaxLimit, int minPrice)>;

    /// Null until this customer's first answer, and replaced by each; keep the pointer to keep that answer.
    std::shared_ptr<const CartServerResponce> cartData;
    /// `cartData`, or an empty cart while there is none.
    const CartServerResponce& cart() const;

    /// Adds the organisation and the delivery polygon that the cart is bound to, if it is.
    static void addBinding(Request& request);
    /// The callback runs once the answer is on screen, and not at all after a failure.
    void GetCartData(Action callback = {}) override;
    /// As above; `failed` runs, after the message, when no cart came.
    void GetCartData(Action callback, Action failed);
    Q_INVOKABLE void fetch() { GetCartData(); }
    /// Fetches again when the last fetch failed or was refused, so that the cart shown is the server's.
    void fetchIfStale();
    /// It lasts until the next cart answer.
    void showLoading() { setLoading(true); }
    bool isLoading() const { return m_isLoading; }
    /// Whether the last fetch failed or was refused, so that what is shown may not be the server's cart.
    bool isStale() const { return m_isStale; }

    void AddToCart(int plateID, int count, const QString& modifiers, const QString& modifiersIDs, const QString& mass,
                   double price, bool isFromRecomendations, Undone undone = {}) override;
    void RemoveFromCart(int plateID, const QString& modifiers, const QString& mass, double price,
                        bool isFromRecomendations, Undone undone = {}) override;
    void ChangePlateCount(int plateID, int count, const QString& modifiers, const QString& mass, double price,
                          bool isFromRecomendations, Undone undone = {}) override;
    void ClearCart(Action callback = {}) override;
    void ChangePlateComment(int cartPlateID, const QString& comment);
    /// "now", or a slot as the server offered it.
    void SetOrderDateTime(const QString& dateTime);
    void AddPromocode(const QString& promocode);
    void DeletePromocode();
    /// One id, or several separated by commas.
    void AddGift(const QString& giftID);
    void DeleteGift();
    void SetAdditionsCount(int additionID, int count);
    void UseBonusesToPay(bool isUse);

    // No fetch follows these.
    /// `failed` runs after the message about a failed request, or about a refusal in the server's words.
    void CheckPromocode(const QString& promocode, PromocodeAnswer callback, Action failed = {});
    void ChangeOrderComment(const QString& comment);
    /// `settled` hears whether the server took the count.
    void SetCutleryCount(int cutleryID, int count, std::function<void(bool taken)> settled = {});

protected:
    void onCreated() override;

private:
    template <class Answer>
    void whenAnswered(Request& request, std::function<void(const Answer&)> next = {});
    /// `callback` runs once the answer is on screen; `failed` runs in place of ending the loading state. A quiet
    /// fetch shows no message of its own when it fails.
    void fetch(Action callback, Action failed = {}, bool isQuiet = false);
    void fetchAfter(Request& request, Action callback = {});
    /// `undone` runs when the change was refused or its answer lost, once the server's cart is on screen again.
    void edit(Request& request, Action callback = {}, Action undone = {});
    /// Tells `undone` what the cart on screen holds of the line that the five values name.
    Action lineUndone(Undone undone, int plateID, const QString& modifiers, const QString& mass, double price,
                      bool isFromRecomendations) const;
    /// After a change whose answer was lost: the server's cart is fetched and shown, and `undone` runs once it is.
    void readAgain(const Action& undone = {});
    /// When the cart cannot be fetched after a change: the last answer is shown again, which ends the loading state.
    void restore(const Action& undone);
    void take(const CartServerResponce& answer);
    void showCart();
    void setLoading(bool loading);

    int m_lastFetch = 0;
    bool m_isStale = false;
    bool m_isLoading = false;
    int m_shownFetch = 0;
};
