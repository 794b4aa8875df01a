#include "catalogue/dish/dish_prices.h"

#include "foundation/text/formats.h"

int discountPercent(double price, double oldPrice)
{
    // An exact percentage may come out a hair too high, which must not count as the next one.
    constexpr double roundingError = 1e-9;
    return oldPrice > 0 ? int(std::clamp(std::ceil((1 - price / oldPrice) * 100 - roundingError), 0.0, 100.0)) : 0;
}

double lowestOptionsPrice(const ResponceGetCatalogPlates& plate)
{
    double sum = 0;
    for (const ResponceGetCatalogModifierBundles& group : plate.modifierBundles)
        if (group.isRequired && !group.modifiers.isEmpty())
            sum += std::ranges::min_element(group.modifiers, {}, &ResponceGetCatalogModifiers::price)->price;
    return roundToEven(sum, 2);
}

bool needsChoice(const ResponceGetCatalogPlates& plate)
{
    return plate.sizes.size() > 1 ||
           std::ranges::any_of(plate.modifierBundles, &ResponceGetCatalogModifierBundles::isRequired);
}
