/*
 * Keeps the number of pieces within its limits and rebuilds the button's text from the unit price;
 * `reset` leaves that text alone, so `setUnitPrice` has to follow it.
 */
#include "catalogue/dish/add_to_cart_bar.h"

#include "engine/text/localisation.h"
#include "foundation/text/formats.h"

void AddToCartBar::reset(int most, const QString& wording, const QString& sign)
{
    countToAdd = 1;
    // At least 1, which keeps the clamp's bounds in order.
    maxCount = std::max(most, 1);
    m_wording = wording;
    m_sign = sign;
}

void AddToCartBar::setUnitPrice(std::optional<double> price)
{
    m_unitPrice = price;
    refresh();
}

void AddToCartBar::ChangeCount(int count)
{
    // `count` is a step: at 3 of 5, a step of 4 gives 5.
    countToAdd = std::clamp<int>(countToAdd + count, 1, maxCount);
    refresh();
}

void AddToCartBar::refresh()
{
    canAdd = m_unitPrice.has_value();
    buttonText = canAdd ? formatted(m_wording, {numberText(roundToEven(*m_unitPrice * countToAdd, 2)) + m_sign})
                        : localised("PlateWindow/Unavailable");
}
