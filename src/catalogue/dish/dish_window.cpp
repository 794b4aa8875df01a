#include "catalogue/dish/dish_window.h"

#include "catalogue/dish/cart_guard.h"
#include "catalogue/dish/favourite_marks.h"
#include "catalogue/hub/menu_hub.h"
#include "engine/text/localisation.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"

void PlateWindowScript::onMade()
{
    connect(details, &DishDetails::sizeChosen, this, &PlateWindowScript::ChangeSize);
    connect(details, &DishDetails::massChosen, this, &PlateWindowScript::ChangeMass);
    connect(details->modifiersScript, &ModifiersBundleManager::priceChanged, this,
            &PlateWindowScript::SetModifiersPrice);
    connect(&FavouriteMarks::instance(), &FavouriteMarks::restored, this,
            [this](const ResponceGetCatalogPlates* plate) {
                if (!plateRef || plate != plateRef.get() || isFavorite == plate->isFavorite)
                    return;
                isFavorite = plate->isFavorite;
                favoriteAnimator->SetTrigger(isFavorite ? "AddToFavorite" : "RemoveFromFavorite");
            });
}

void PlateWindowScript::onHidden()
{
    platesHierarhy.clear();
    PressBackManager::ForgetWindow(this);
    details->clear();
}

void PlateWindowScript::OpenWindow(PlateRef dish, Action closeAction, double prevPos, bool isAddToList)
{
    if (isAddToList) {
        ApplyClosePlateAction(std::move(closeAction));
        platesHierarhy.append({dish, details->scrollContent->position().y()});
    }
    isStacked = platesHierarhy.size() > 1;
    plateRef = std::move(dish);
    plateID = plateRef->id;
    isFavorite = plateRef->isFavorite;
    currentMass = 0;
    const ResponceGetCatalogValues portion = plateRef->values.value(0);
    price = portion.price != 0 ? portion.price : portion.salePrice;

    details->showDish(*plateRef);
    bar->reset(plateRef->maxCount, localised("PlateWindow/AddFor", "Добавить за"),
               plateRef->isForBonuses ? bonusSign : currencySign());
    SetModifiersPrice(0);
    node()->show();
    details->reveal(prevPos);
}

void PlateWindowScript::ApplyClosePlateAction(Action closeAction)
{
    if (platesHierarhy.isEmpty())
        PressBackManager::OpenWindow(
            this, [this] { PressBack(); }, std::move(closeAction));
    else
        PressBackManager::OpenLevel(this, [this] { PressBack(); });
}

void PlateWindowScript::PressBack()
{
    CloseCurrentWindow();
    if (platesHierarhy.size() > 1)
        OpenPrevious();
    else
        DeactivateAndClear();
}

void PlateWindowScript::CloseCurrentWindow()
{
    PressBackManager::CloseLastWindow(this);
}

void PlateWindowScript::DeactivateAndClear()
{
    node()->hide();
}

void PlateWindowScript::OpenPrevious()
{
    const double prevPos = platesHierarhy.takeLast().prevPos;
    OpenWindow(platesHierarhy.last().plateRef, {}, prevPos, false);
}

void PlateWindowScript::ChangeMass(int targetID)
{
    currentMass = targetID;
    price = plateRef->values.value(targetID).price;
    SetModifiersPrice(modifiersPrice);
}

void PlateWindowScript::ChangeSize(int targetID)
{
    const ResponceGetCatalogSizes size = plateRef->sizes.value(targetID);
    plateID = size.plateID;
    price = size.price;
    details->showSize(size, plateRef->isForBonuses);
    SetModifiersPrice(0);
}

void PlateWindowScript::SetModifiersPrice(double sum)
{
    modifiersPrice = sum;
    bar->setUnitPrice(plateRef->values.isEmpty() ? std::nullopt : std::optional(price + modifiersPrice));
}

PlateWindowScript::Choices PlateWindowScript::choices() const
{
    return {.dishID = plateRef->id,
            .size = plateRef->sizes.isEmpty() ? -1 : details->sizeSelectorScript->currentSelected.value(),
            .mass = currentMass,
            .options = details->modifiersScript->chosen(),
            .count = bar->countToAdd};
}

void PlateWindowScript::choose(const Choices& chosen)
{
    if (!plateRef || plateRef->id != chosen.dishID || !isShown())
        return;
    if (chosen.size >= 0 && chosen.size < plateRef->sizes.size())
        details->sizeSelectorScript->Press(chosen.size);
    else if (chosen.mass > 0 && chosen.mass < plateRef->values.size())
        details->massSelectorScript->Press(chosen.mass);
    details->modifiersScript->choose(chosen.options);
    bar->ChangeCount(chosen.count - bar->countToAdd);
}

bool PlateWindowScript::admitsCustomer()
{
    // A guest who signs in, or leaves the sign-in, finds the dish again as it was left.
    return CartGuard::admitsCustomer([window = QPointer(this), chosen = choices()] {
        MainMenuScript::instance()->OpenPlateWhenListed(chosen.dishID, [window, chosen] {
            if (window)
                window->choose(chosen);
        });
    });
}

void PlateWindowScript::AddToCart()
{
    if (!admitsCustomer())
        return;
    const QString modifiers = details->modifiersScript->GetAllModifiersData();
    if (modifiers == ModifiersBundleManager::cannot)
        return showError(localised("PlateWindow/ModificatorsMes", "У этого блюда есть обязательные модификаторы"));

    // Taken now: by the time another organisation's cart is cleared, the window may show another dish.
    CartGuard::add(this, [this, dish = plateRef, modifiers, id = plateID, count = bar->countToAdd.value(),
                          modifierIDs = details->modifiersScript->GetAllModifiersDataJson(),
                          mass = plateRef->values.value(currentMass).mass,
                          unitPrice = price + modifiersPrice](DishCart& cart) {
        // The card's stepper counts the line of its first portion without options, and the list under this window
        // is shown again without a reload. An add that does not happen gives the card the cart's count again.
        DishCart::Undone undone;
        if (id == dish->id && modifiers.isEmpty() && mass == dish->values.value(0).mass) {
            undone = [dish, before = dish->countInCart](std::optional<int> inCart) {
                dish->countInCart = inCart.value_or(before);
            };
            dish->countInCart = std::min(dish->countInCart + count, std::max(dish->maxCount, dish->countInCart));
        }
        cart.AddToCart(id, count, modifiers, modifierIDs, mass, unitPrice, false, std::move(undone));
        bar->showAdded();
    });
}

void PlateWindowScript::ChangeFavoriteState()
{
    if (!admitsCustomer())
        return;
    isFavorite = plateRef->isFavorite = !plateRef->isFavorite;
    favoriteAnimator->SetTrigger(isFavorite ? "AddToFavorite" : "RemoveFromFavorite");
    FavouriteMarks::instance().send(plateRef, plateID);
}
