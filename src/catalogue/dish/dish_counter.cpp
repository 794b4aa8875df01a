/*
 * Turns taps on a dish's stepper into cart requests and shows the new count without waiting for
 * the answer. A tap goes through `ChangePlateCount` to adding, removing or changing; each of these
 * first takes an undo callback and then stores the count with `keepCount`. If the cart reports the
 * change as undone, that callback corrects the record, and the view too if it still shows the
 * dish.
 */
#include "catalogue/dish/dish_counter.h"

#include "catalogue/dish/cart_guard.h"
#include "catalogue/dish/dish_prices.h"
#include "engine/text/localisation.h"
#include "foundation/text/formats.h"

#include <QPointer>

void DishCounter::ChangePlateCount(int step)
{
    // The order matters: an entry without a portion must not send a guest to sign in.
    if (!portion() || !CartGuard::admitsCustomer() || (step > 0 && !canAffordOneMore()))
        return;
    const int newCount = currentCount + step;
    // From 0 a step of 1 adds, from 1 a step of -1 removes, and from 2 a step of 1 changes the
    // count to 3.
    if (currentCount == 0 && newCount >= 1)
        AddToCart(newCount);
    else if (currentCount >= 1 && newCount == 0)
        RemoveFromCart();
    else
        ChangeCount(newCount);
}

void DishCounter::RefreshPricesRender()
{
    if (!portion())
        priceText = QString();
    else if (targetPrice() == 0)
        priceText = localised("Plate/From", "от") + ' ' + moneyText(lowestOptionsPrice(*m_plate));
    else
        priceText = moneyText(targetPrice());
}

void DishCounter::onMade()
{
    // The price line contains a translated word and must be built again when the language changes.
    connect(&localisation(), &Localisation::textsChanged, this, &DishCounter::RefreshPricesRender);
}

void DishCounter::fill(const PlateRef& plate, int count)
{
    m_plate = plate;
    titleText = plate->name;
    // Set before `showCount` and the price, since both use `portion()`, which is null when
    // `leadsOn` is true.
    leadsOn = plate->isSubCategory || plate->IsPartPizza;
    maxCount = plate->maxCount;
    showCount(count);
    RefreshPricesRender();
    loadImage->Load(plate->thumbnailPicture);
}

void DishCounter::showCount(int count)
{
    openInstant = true;
    currentCount = portion() ? std::max(count, 0) : 0;
}

const ResponceGetCatalogValues* DishCounter::portion() const
{
    return m_plate && !leadsOn && !m_plate->values.isEmpty() ? &m_plate->values.constFirst() : nullptr;
}

void DishCounter::AddToCart(int newCount)
{
    if (needsChoice(*m_plate))
        return PressSelf();
    // The guard may ask first, and by then this view may show another dish.
    CartGuard::add(this, [this, plate = m_plate, ordered = *portion(), newCount](DishCart& cart) {
        DishCart::Undone undone = undoer(plate);
        keepCount(plate, newCount);
        cart.AddToCart(plate->id, 1, {}, {}, ordered.mass, ordered.price, false, std::move(undone));
    });
}

void DishCounter::RemoveFromCart()
{
    // Taken before `keepCount`, because it remembers the record's present count as the one to
    // return to.
    DishCart::Undone undone = undoer(m_plate);
    keepCount(m_plate, 0);
    if (auto* cart = findInScene<DishCart>())
        cart->RemoveFromCart(m_plate->id, {}, portion()->mass, targetPrice(), false, std::move(undone));
}

void DishCounter::ChangeCount(int newCount)
{
    DishCart::Undone undone = undoer(m_plate);
    keepCount(m_plate, newCount);
    if (auto* cart = findInScene<DishCart>())
        cart->ChangePlateCount(m_plate->id, currentCount, {}, portion()->mass, targetPrice(), false, std::move(undone));
}

DishCart::Undone DishCounter::undoer(const PlateRef& plate)
{
    // A count that is only what was added here goes back to what it was before.
    return [view = QPointer(this), plate, before = plate->countInCart,
            followsCart = countsTheCart()](std::optional<int> inCart) {
        // Say 2 became 3 and was refused, and the cart now holds 1: an ordinary card goes to 1, a
        // bonus card back to 2. Without a cart to go by, both return to 2.
        const int count = followsCart ? inCart.value_or(before) : before;
        if (view)
            view->keepCount(plate, count);
        else
            plate->countInCart = std::max(0, std::min(count, plate->maxCount));
    };
}

void DishCounter::keepCount(const PlateRef& plate, int count)
{
    // Unlike std::clamp, this order is defined for a negative `maxCount` too, and gives 0.
    plate->countInCart = std::max(0, std::min(count, plate->maxCount));
    // A late answer may concern a dish that this view no longer shows; then only its record
    // changes.
    if (plate != m_plate)
        return;
    openInstant = false;
    currentCount = plate->countInCart;
    onCountChanged();
}
