#include "catalogue/dish/cart_guard.h"

#include "engine/text/localisation.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/message_pop_up.h"
#include "platform/storage/preferences.h"

namespace {

int openOrganisation()
{
    return service<Preferences>().integer(CartGuard::openOrganisationKey);
}

void bindCart()
{
    service<Preferences>().set(DishCart::orderedOrganisationKey, openOrganisation());
}

} // namespace

bool CartGuard::admitsCustomer(std::function<void()> comeBack)
{
    if (!AuthScript::isGuest())
        return true;
    if (AuthScript* auth = AuthScript::instance())
        auth->SendToSignIn(std::move(comeBack));
    return false;
}

void CartGuard::add(QObject* owner, const std::function<void(DishCart&)>& send)
{
    auto* cart = findInScene<DishCart>();
    if (!cart)
        return;
    // Also after clearing, since the answer with the empty cart releases the organisation.
    const auto bindAndSend = [cart, send, owner = QPointer(owner)] {
        if (!owner)
            return;
        bindCart();
        send(*cart);
    };
    if (service<Preferences>().integer(DishCart::orderedOrganisationKey, openOrganisation()) == openOrganisation())
        return bindAndSend();

    // Bound only once the cart is cleared: a refused clearing leaves the cart, and its organisation, as they were.
    const auto clearFirst = [cart, bindAndSend] { cart->ClearCart(bindAndSend); };
    if (ShowMessage* message = ShowMessage::instance())
        message->Show(localised("Cart/ClearForPlace",
                                "Вы должны очистить корзину прежде чем заказать в этой организации, Продолжить?"),
                      localised("Comon/Order", "Заказ"), localised("Cart/Clear", "Очистить"),
                      localised("MessagePopup/Cancel", "Отмена"), clearFirst, {}, true);
}
