/*
 * Sends cart edits to the server and shows the cart it returns, without working out the new cart
 * locally. An edit passes through edit(), which starts the loading state, sends the request and
 * then calls fetch(); take() stores that answer and showCart() puts it on screen. Fetches are
 * numbered, so an answer or failure that arrives after a newer cart was shown neither replaces it
 * nor marks it stale. When a change is refused, unsent or its answer lost, the cart is fetched as
 * well, and the caller's `undone` follows. Cutlery counts and promocode checks bypass this path
 * and report straight to their caller.
 */
#include "checkout/cart/cart_manager.h"

#include "engine/text/localisation.h"
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/message_pop_up.h"
#include "platform/storage/preferences.h"

namespace {
constexpr auto polygonKey = "currentZelkPolygon";

Request post(const QString& file)
{
    return server().post("NewApi/Cart/" + file);
}
} // namespace

const CartServerResponce& CartManager::cart() const
{
    static const CartServerResponce none;
    return cartData ? *cartData : none;
}

void CartManager::onCreated()
{
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] {
        // The previous customer's cart must not stay on screen, so the empty cart is shown at
        // once. m_isStale is cleared because that empty cart is no failed fetch.
        cartData.reset();
        m_isStale = false;
        showCart();
    });
    GetCartData();
}

/// A refusal shows its message, and `next` runs all the same.
template <class Answer>
void CartManager::whenAnswered(Request& request, std::function<void(const Answer&)> next)
{
    // Since `next` also runs for a refusal, a `next` that depends on success must test
    // answer.error itself.
    request.unreadableFails().unlessCustomerChanged().then<Answer>(this, [next](const Answer& answer) {
        if (answer.error)
            showNoAccountError(answer);
        if (next)
            next(answer);
    });
}

void CartManager::fetchAfter(Request& request, Action callback)
{
    // Unlike edit(), this starts no loading state before sending, and it fetches and passes on the
    // callback even when the change was refused.
    request.changes(AfterLoss::ReadAgain, [this] { readAgain(); });
    whenAnswered<DefaultServerResponce>(request, [this, callback](const auto&) { GetCartData(callback); });
}

void CartManager::edit(Request& request, Action callback, Action undone)
{
    showLoading();
    // Not sent, so the server's cart is as it was; the fetch says what that is.
    request.failed([this, undone] {
        fetch(
            undone, [this, undone] { restore(undone); }, true);
    });
    // The change may have reached the server although its answer did not reach us: the fetch says what it has.
    request.changes(AfterLoss::ReadAgain, [this, undone] { readAgain(undone); });
    whenAnswered<DefaultServerResponce>(request, [this, callback, undone](const DefaultServerResponce& answer) {
        // Only an accepted change leads to `callback`. A refused one leads to `undone`, given both
        // as the fetch's callback and inside restore(), so that it runs whether the fetch brings a
        // cart or fails.
        if (!answer.error)
            return fetch(callback);
        // The server's cart is as it was, and the fetch says what that is; what was to follow the change does not.
        fetch(undone, [this, undone] { restore(undone); });
    });
}

void CartManager::readAgain(const Action& undone)
{
    // Quiet, because the message below replaces the usual one when this fetch fails too.
    fetch(
        undone,
        [this, undone] {
            restore(undone);
            // The change may have been made, so this is no error.
            ShowMessage::instance()->Show(localised("Cart/AnswerLost", "Не удалось узнать, изменилась ли корзина. "
                                                                       "Откройте корзину: она покажет, что в ней "
                                                                       "сейчас."),
                                          localised("Cart/AnswerLostTitle", "Корзина не проверена"));
        },
        true);
}

CartManager::Action CartManager::lineUndone(Undone undone, int plateID, const QString& modifiers, const QString& mass,
                                            double price, bool isFromRecomendations) const
{
    // The result must be empty here, as it is tested before being run; a wrapper around an empty
    // function would pass that test and then call nothing.
    if (!undone)
        return {};
    return [this, undone, plateID, modifiers, mass, price, isFromRecomendations] {
        // With no cart answer to count in, nullopt says the count is unknown, as distinct from 0,
        // which says the line is not in the cart.
        if (!cartData)
            return undone(std::nullopt);
        int count = 0;
        // Several lines may match and differ only in other fields, such as the comment, so their
        // counts are added: lines of 1 and 2 give 3.
        for (const auto& line : cartData->plates) {
            if (line->plateID == plateID && line->modifiers == modifiers && line->mass == mass &&
                line->price == price && line->isFromRecomendations == isFromRecomendations)
                count += line->count;
        }
        undone(count);
    };
}

void CartManager::restore(const Action& undone)
{
    // Showing the last answer also puts back counts that rows changed ahead of the server, so it
    // comes before `undone`, which may read the same cart.
    showCart();
    if (undone)
        undone();
}

void CartManager::addBinding(Request& request)
{
    const Preferences& preferences = service<Preferences>();
    if (preferences.has(orderedOrganisationKey))
        request.field("targetOrg", preferences.integer(orderedOrganisationKey));
    if (preferences.has(polygonKey))
        request.field("PolygonID", preferences.integer(polygonKey));
}

void CartManager::GetCartData(Action callback)
{
    fetch(std::move(callback));
}

void CartManager::GetCartData(Action callback, Action failed)
{
    // fetch() leaves the loading state to `failed` when one is given, so it is ended here first.
    fetch(std::move(callback), [this, failed = std::move(failed)] {
        setLoading(false);
        failed();
    });
}

void CartManager::fetch(Action callback, Action failed, bool isQuiet)
{
    // Without an account neither callback runs and no request is sent.
    if (!AuthScript::HaveAccount())
        return;
    showLoading();

    Request request = post("GetCartContent.php");
    request.withLanguage().field("IsUserInCart", cartWindow.ifMade() && cartWindow->isShown());
    addBinding(request);
    if (isQuiet)
        request.silent();
    // What is on screen stays, and may be edited again; opening the cart tab fetches it again.
    request.failed([this, failed = std::move(failed), number = m_lastFetch + 1] {
        // `number` equals the one this fetch takes below. If fetch 3 fails after fetch 4 has been
        // shown, 3 > 4 is false and the newer cart is not marked stale.
        if (number > m_shownFetch) {
            m_isStale = true;
            if (CartWindow* window = cartWindow.ifMade()) {
                window->isStale = true;
                window->refusal = QString();
            }
        }
        if (failed)
            failed();
        else
            setLoading(false);
    });

    whenAnswered<CartServerResponce>(request, [this, callback, number = ++m_lastFetch](const auto& answer) {
        // An answer that a later one has overtaken describes a cart that is gone.
        if (number > m_shownFetch) {
            m_shownFetch = number;
            take(answer);
        }
        // Runs for an overtaken answer too: a newer cart than the one asked for is on screen by
        // then.
        if (callback)
            callback();
    });
}

void CartManager::setLoading(bool loading)
{
    m_isLoading = loading;
    if (CartWindow* window = cartWindow.ifMade())
        window->SetLoadingState(loading);
}

void CartManager::fetchIfStale()
{
    if (m_isStale)
        GetCartData();
}

void CartManager::take(const CartServerResponce& answer)
{
    cartData = std::make_shared<CartServerResponce>(answer);
    // A refusal is no cart either.
    m_isStale = bool(answer.error);
    // An empty cart is bound to no organisation, so the one that addBinding() would send is
    // dropped. A refusal says nothing about the cart's contents and leaves the binding in place.
    if (!answer.error && answer.plates.isEmpty())
        service<Preferences>().remove(orderedOrganisationKey);
    showCart();
}

void CartManager::showCart()
{
    qint64 pieces = 0;
    for (const auto& line : cart().plates)
        pieces += line->count;
    // Pieces are counted, not lines: lines of 2 and 3 give 5. A refusal gives 0.
    LowerPanelScript::instance()->SetCartEmptyState(cart().error ? 0 : int(pieces));
    hasBonusPlates = !cart().bonusesPlates.isEmpty();
    // A shown cart ends the loading state, and this comes before the fetch's callback, which may
    // start it again.
    m_isLoading = false;
    // A cart tab that has not been opened takes the cart when it is made.
    if (CartWindow* window = cartWindow.ifMade()) {
        window->isStale = m_isStale;
        window->refusal = cart().error.text;
        window->SetCartInfo();
    }
}

void CartManager::AddToCart(int plateID, int count, const QString& modifiers, const QString& modifiersIDs,
                            const QString& mass, double price, bool isFromRecomendations, Undone undone)
{
    // ModifiersIDs goes to the server but is no part of what lineUndone() matches; the modifiers'
    // text is.
    edit(post("AddPlateToCart.php")
             .field("PlateID", plateID)
             .field("Count", count)
             .field("Modifiers", modifiers)
             .field("ModifiersIDs", modifiersIDs)
             .field("Mass", mass)
             .field("Price", price)
             .field("IsFromRecomendations", isFromRecomendations),
         {}, lineUndone(std::move(undone), plateID, modifiers, mass, price, isFromRecomendations));
}

void CartManager::RemoveFromCart(int plateID, const QString& modifiers, const QString& mass, double price,
                                 bool isFromRecomendations, Undone undone)
{
    edit(post("RemovePlateFromCart.php")
             .field("PlateID", plateID)
             .field("Modifiers", modifiers)
             .field("Mass", mass)
             .field("Price", price)
             .field("IsFromRecomendations", isFromRecomendations),
         {}, lineUndone(std::move(undone), plateID, modifiers, mass, price, isFromRecomendations));
}

void CartManager::ChangePlateCount(int plateID, int count, const QString& modifiers, const QString& mass, double price,
                                   bool isFromRecomendations, Undone undone)
{
    edit(post("ChangePlateCount.php")
             .field("PlateID", plateID)
             .field("Count", count)
             .field("Modifiers", modifiers)
             .field("Mass", mass)
             .field("Price", price)
             .field("IsFromRecomendations", isFromRecomendations),
         {}, lineUndone(std::move(undone), plateID, modifiers, mass, price, isFromRecomendations));
}

void CartManager::ClearCart(Action callback)
{
    Request request = post("ClearCart.php");
    edit(request, std::move(callback));
}

void CartManager::ChangePlateComment(int cartPlateID, const QString& comment)
{
    // A comment goes through fetchAfter(), so the loading state starts only with the fetch that
    // follows the answer.
    fetchAfter(post("ChangePlateComment.php").field("CartPlateID", cartPlateID).field("Comment", comment));
}

void CartManager::SetOrderDateTime(const QString& dateTime)
{
    edit(post("SetOrderDateTime.php").field("DateTime", dateTime));
}

void CartManager::AddPromocode(const QString& promocode)
{
    edit(post("AddPromocode.php").field("Promocode", promocode));
}

void CartManager::DeletePromocode()
{
    Request request = post("DeletePromocode.php");
    edit(request);
}

void CartManager::AddGift(const QString& giftID)
{
    edit(post("AddGift.php").field("GiftID", giftID));
}

void CartManager::DeleteGift()
{
    Request request = post("DeleteGift.php");
    edit(request);
}

void CartManager::SetAdditionsCount(int additionID, int count)
{
    edit(post("SetAdditionsCount.php").field("AdditionID", additionID).field("Count", count));
}

void CartManager::UseBonusesToPay(bool isUse)
{
    edit(post("UseBonusesToPay.php").field("IsUseBonuses", isUse));
}

void CartManager::CheckPromocode(const QString& promocode, PromocodeAnswer callback, Action failed)
{
    Request request = post("CheckPromocode.php");
    request.field("Promocode", promocode);
    if (failed)
        request.failed(failed);
    whenAnswered<CartServerResponcePromocode>(request, [callback, failed](const auto& answer) {
        // The server has said why it refused the code, and the record's flags would only say it again or worse.
        if (!refusalText(answer, {}).isEmpty()) {
            // A refusal ends like a failed request, so the caller handles one case; `callback`
            // then does not run.
            if (failed)
                failed();
            return;
        }
        callback(answer.isHave, answer.isMaxLimit, answer.minPrice);
    });
}

void CartManager::ChangeOrderComment(const QString& comment)
{
    Request request = post("ChangeOrderComment.php");
    request.field("Comment", comment).changes(AfterLoss::ReadAgain, [this] { readAgain(); });
    whenAnswered<CartServerResponcePromocode>(request);
}

void CartManager::SetCutleryCount(int cutleryID, int count, std::function<void(bool taken)> settled)
{
    Request request = post("SetCutleryCount.php");
    request.field("CutleryID", cutleryID).field("Count", count);
    // The fetched cart puts the server's count on the row.
    request.changes(AfterLoss::ReadAgain, [this] { readAgain(); });
    // A failed request settles as not taken, so the row goes back to the last count that the
    // server took.
    if (settled)
        request.failed([settled] { settled(false); });
    whenAnswered<CartServerResponcePromocode>(request, [settled](const CartServerResponcePromocode& answer) {
        if (settled)
            settled(!answer.error);
    });
}
