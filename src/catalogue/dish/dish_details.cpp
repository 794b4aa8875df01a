/*
 * Spreads a dish, or one of its sizes, over the blocks of the dish window. `showDish` fills
 * everything, including the selectors; `showSize` then replaces only what differs by size, so
 * allergens, recommendations and the selectors stay as the dish left them. The selectors' presses
 * leave as signals, and `reveal` settles the scroll position after filling.
 */
#include "catalogue/dish/dish_details.h"

#include "engine/text/localisation.h"

void PlateWindowSettings::ApplySettings()
{
    Setting::ApplySettings();
    const int alignment = titlesAlignType.targetInt;
    titleAlignment = alignment == 1 ? Qt::AlignLeft : alignment == 2 ? Qt::AlignRight : Qt::AlignHCenter;
    backIcon = backButtonType.targetInt == 1 ? "chevron_left" : "arrow_back";
    massFollowsTitle = isMassUnderTitle.targetBool;
    hasLargeTitle = titleType.targetInt == 0;
}

// A template because dishes and sizes are separate types with the same field names. The bonus flag
// is passed in, so that `showSize` can be given it by its caller.
template <class DishOrSize>
void DishDetails::describe(const DishOrSize& record, bool isForBonuses)
{
    plateTitle = record.name;
    swipePictures->ShowPictures(record.pictures);
    const QString& title = settings->compositionTitleString.targetString;
    compositionScript->SetData(record.composition, localisation().text(title, title));
    modifiersScript->SetData(record.modifierBundles, isForBonuses);
    caloriesScript->SetData(record.calories, record.proteins, record.fats, record.carbohydrates);
}

void DishDetails::showDish(const ResponceGetCatalogPlates& dish)
{
    // Masses are offered only when there is a real choice and no sizes compete: three values and
    // no sizes show the selector, a single value does not.
    const bool offersMasses = settings->isHaveMultipleMass.targetBool && dish.sizes.isEmpty() && dish.values.size() > 1;
    sizeSelectorScript->Init(
        dish.sizes, [this](int index) { emit sizeChosen(index); }, dish.id);
    // An empty list hides the selector and clears labels left by the previous dish.
    massSelectorScript->Init(offersMasses ? dish.values : QList<ResponceGetCatalogValues>(),
                             [this](int index) { emit massChosen(index); });
    // `value(0)` gives a default record when the dish has no values, where indexing would be out
    // of range.
    plateMass = offersMasses ? QString() : dish.values.value(0).mass;
    describe(dish, dish.isForBonuses);
    allergenesScript->SetData(dish.allergenes);
    recomendationsScript->SetData(dish.recomendations);
}

void DishDetails::showSize(const ResponceGetCatalogSizes& size, bool isForBonuses)
{
    plateMass = size.mass;
    describe(size, isForBonuses);
}

void DishDetails::reveal(double position)
{
    // An earlier run would otherwise keep scrolling to its own position and lift the cover too
    // soon.
    stopAllRoutines();
    startRoutine(uncover(position));
}

Routine DishDetails::uncover(double position)
{
    loadingBack = true;
    // Held there, since the content is only as long as the previous dish until it has been laid out.
    for (int frame = 0; frame < 3; ++frame) {
        // Set again on each of the three frames, as the reachable range can grow while the layout
        // settles.
        scrollContent->SetPosition(0, position);
        co_await nextFrame();
    }
    loadingBack = false;
}

void DishDetails::clear()
{
    swipePictures->DestroyAll();
    recomendationsScript->ClearAll();
}
