/*
 * Fills a dish card in one of two forms, told apart by whether `m_totalBonuses` holds a value. The
 * ordinary form follows the cart's count and passes taps to `m_mainScript`; the bonus form prices
 * in points, reports count changes to a callback and opens nothing. Counting itself is inherited
 * from DishCounter, which calls back into the overrides here.
 */
#include "catalogue/dish/dish_card.h"

#include "catalogue/dish/dish_prices.h"
#include "catalogue/dish/favourite_marks.h"
#include "foundation/text/formats.h"

void PlateScript::Init(const PlateRef& plate, IPlateSelectable* mainScript)
{
    // Each form resets the other's fields, since a reused card may have had the other form before.
    // This comes ahead of `fillCard`, which reads them for the price, the favourite mark and
    // `canPress`.
    m_mainScript = mainScript;
    m_changeCountCallback = {};
    m_totalBonuses.reset();
    fillCard(plate, plate->countInCart);
}

void PlateScript::Init(const PlateRef& plate, std::function<void()> changeCountCallback, double totalBonuses, int count)
{
    m_mainScript = nullptr;
    m_changeCountCallback = std::move(changeCountCallback);
    m_totalBonuses = totalBonuses;
    fillCard(plate, count);
    // Repeated after filling, because `fillCard` clears `isDimmed`.
    UpdateTotalBonuses(totalBonuses);
}

void PlateScript::onMade()
{
    DishCounter::onMade();
    connect(&FavouriteMarks::instance(), &FavouriteMarks::restored, this,
            [this](const ResponceGetCatalogPlates* plate) {
                // The signal reaches every card, so each one compares the record's address with
                // its own.
                if (plateRef() && plate == plateRef().get() && !m_totalBonuses)
                    isFavorite = plate->isFavorite && !leadsOn;
            });
}

void PlateScript::Reinit()
{
    if (!plateRef() || m_totalBonuses)
        return;
    isFavorite = plateRef()->isFavorite && !leadsOn;
    showCount(plateRef()->countInCart);
}

void PlateScript::UpdateTotalBonuses(double totalBonuses)
{
    m_totalBonuses = totalBonuses;
    // Only a dish not yet added is dimmed: with 50 points left, a dish for 60 is dimmed at count
    // 0, but a count of 1 leaves the look as it was.
    if (currentCount == 0)
        isDimmed = targetPrice() > totalBonuses;
}

void PlateScript::DisablePlate()
{
    loadImage->DisableImage();
    node()->hide();
}

void PlateScript::PressSelf()
{
    // A copy, since opening a window may fill this card with another dish.
    const PlateRef plate = plateRef();
    if (!plate || !m_mainScript)
        return;
    // Tested before `isSubCategory`, so an entry with both flags opens as a pizza part.
    if (plate->IsPartPizza)
        m_mainScript->OpenPizzaPart(plate->id);
    else if (plate->isSubCategory)
        m_mainScript->OpenSubCategory(plate->id, plate->name);
    else
        m_mainScript->OpenPlate(plate->id);
}

void PlateScript::RefreshPricesRender()
{
    if (m_totalBonuses && portion())
        priceText = bonusText(targetPrice());
    else
        DishCounter::RefreshPricesRender();

    // `salePrice` is the price before the discount, and 0 means there is none. The old price shows
    // even when the brand turns the percentage tag off.
    const double oldPrice = portion() ? portion()->salePrice : 0;
    const int discount = settings->haveSaleTag.targetBool ? discountPercent(targetPrice(), oldPrice) : 0;
    salePriceText = oldPrice == 0 ? QString() : m_totalBonuses ? bonusText(oldPrice) : moneyText(oldPrice);
    saleText = discount > 0 ? QString("-%1%").arg(discount) : QString();
}

bool PlateScript::canAffordOneMore() const
{
    // Compares one more piece with the points left, so 60 points allow a dish for exactly 60.
    return !m_totalBonuses || targetPrice() <= *m_totalBonuses;
}

void PlateScript::onCountChanged()
{
    if (m_changeCountCallback)
        m_changeCountCallback();
}

void PlateScript::fillCard(const PlateRef& plate, int count)
{
    // Comes first, as it sets `leadsOn` and the record that `portion()` depends on below.
    fill(plate, count);
    tagsType = settings->tagsType.targetInt;
    massText = portion() ? portion()->mass : QString();
    isHit = plate->isHit;
    isNew = plate->isNew;
    isSpicy = plate->isSpicy;
    isSeason = plate->isSeason;
    isFavorite = plate->isFavorite && !leadsOn && !m_totalBonuses;
    isDimmed = false;
    canPress = m_mainScript != nullptr;
    node()->show();
}
