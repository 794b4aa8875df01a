/*
 * Turns scroll positions into layout, frame by frame. The category strip is moved between its
 * place in the list and its stuck place, and the distance measured for that is signalled on, so
 * that the back button can be handed over at the same moment. The header scaling works on its own
 * from its list's position.
 */
#include "catalogue/list/list_cosmetics.h"

#include "engine/time/easing.h"

void CosmeticCategories::onFrame(double)
{
    const double pastAnchor = categoryAnchor->mapToItem(categoryContentAnchor, {}).y();
    emit ExtentionsAction(pastAnchor);
    // The parent is compared first, so the strip is moved only when it changes sides and not in
    // each frame.
    if (Node* place = pastAnchor > 0 ? categoryAnchor : categoryContentAnchor;
        categoriesScrollRect->parentItem() != place)
        categoriesScrollRect->moveUnder(place);
    backgroundAlpha = clamp01(pastAnchor / maxRatio);
}

void StoriesCosmeticCategories::onMade()
{
    connect(strip, &CosmeticCategories::ExtentionsAction, this, &StoriesCosmeticCategories::ExtentionsAction);
}

// The strip's button grows unseen, to have made its room by the time the strip sticks.
void StoriesCosmeticCategories::ExtentionsAction(double pastAnchor)
{
    constexpr double widthShare = 0.75;
    const QSizeF size = backButtonTopPanel->size();
    const bool isStuck = pastAnchor > 0;
    // With a height of 40 and a `maxRatio` of 10, the share is 0 at -40, 0.5 at -35 and 1 from -30
    // on.
    const double grown = isStuck ? 1 : clamp01((pastAnchor + size.height()) / strip->maxRatio);
    backButtonTopPanel->setActive(!isStuck);
    backButtonCategoriesPanel->setActive(grown > 0);
    backButtonCategoriesPanel->setOpacity(isStuck ? 1 : 0);
    backButtonCategoriesPanel->setSize({grown * widthShare * size.width(), size.height()});
}

void CosmeticUpperPanel::onFrame(double)
{
    constexpr double fullPull = 20;
    const double position = content->anchoredPosition().y();
    // With the default values, a position of 0 gives a scale of 1 and a position of -10 gives 0.9.
    const double scale = 1 - clampOrZero(-position, -scaledownHeight, fullPull) / fullPull * (1 - minSize);
    upperPanel->setLocalScale({scale, scale});
    backgroundPanel->setActive(position <= disactivateTreshold);
}
