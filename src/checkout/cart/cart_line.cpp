/*
 * Shows one cart line and turns taps into requests to the cart manager. Count changes go out at
 * once, while a removal asks first, folds the row away and is sent when the folding ends, after
 * which the row returns to its list. The line record is shared and supplies the values that name
 * the line in the requests, so a new answer simply replaces it.
 */
#include "checkout/cart/cart_line.h"

#include "checkout/cart/cart_manager.h"
#include "engine/text/localisation.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"

namespace {
void sendRemoval(const CartServerResponcePlate& line)
{
    CartManager::instance()->RemoveFromCart(line.plateID, line.modifiers, line.mass, line.price,
                                            line.isFromRecomendations);
}

/// The count that the points left would pay for; the server's own limit holds for a dish that costs none.
int mostForBonuses(const CartServerResponcePlate& line, double points)
{
    if (line.price <= 0)
        return line.maxCount;
    // With 2 in the cart at 50 points each and 120 points left, trunc(2.4) adds 2 and the limit is
    // 4. Clamping while still a double keeps the conversion to int in range.
    return int(std::clamp<double>(line.count + std::trunc(points / line.price), 0, std::numeric_limits<int>::max()));
}
} // namespace

void CartPlateScript::onMade()
{
    connect(block, &FoldingBlock::folded, this, &CartPlateScript::DestroyPlate);
}

void CartPlateScript::Init(const Line& line, bool hide_lower_line)
{
    // What the customer is typing is newer than the answer.
    if (!inputComment->isSelected() || line->id != plateRef->id)
        inputComment->setText(line->comment);
    plateRef = line;
    // ChangePlateCount clamps to this limit, so it is written into the record itself.
    if (line->isForBonuses)
        line->maxCount = mostForBonuses(*line, CartManager::instance()->cart().userBonuses);

    lower_line = !hide_lower_line;
    titleText = line->plateName;
    massText = line->mass;
    priceText = line->isForBonuses ? bonusText(line->price) : moneyText(line->price);
    modifiersText = line->modifiers.trimmed();
    currentCount = line->count;
    needToDelete = line->needToDelete;
    plateGifts->Init(line->gifts);
    loadImage->Load(line->thumbnailPicture);
    block->unfold();
}

void CartPlateScript::ChangePlateCount(int step)
{
    const qint64 wanted = qint64(currentCount) + step;
    // Going from 1 to 0 asks first; at 0 a further step down stays 0.
    if (currentCount >= 1 && wanted == 0)
        RemoveFromCart();
    else
        ChangeCount(int(std::clamp<qint64>(wanted, 0, std::max(plateRef->maxCount, 0))));
}

void CartPlateScript::ChangeCount(int newCount)
{
    // The record keeps the server's count, which a change that does not happen shows again.
    currentCount = newCount;
    CartManager::instance()->ChangePlateCount(plateRef->plateID, newCount, plateRef->modifiers, plateRef->mass,
                                              plateRef->price, plateRef->isFromRecomendations);
}

void CartPlateScript::RemoveFromCart()
{
    // An answer may give this view another line while the question is on screen.
    const auto remove = [this, asked = plateRef] {
        // Only a view still showing the same line may fold; otherwise the captured record is sent
        // directly, without touching the row that may now hold something else.
        if (isShown() && plateRef->id == asked->id && plateRef->plateID == asked->plateID)
            RemoveFromCartNow();
        else
            sendRemoval(*asked);
    };
    ShowMessage::instance()->Show(localised("Cart/DeleteDishMes", "Вы уверены, что хотите удалить блюдо из корзины?"),
                                  localised("Cart/DeleteDishTitle", "Удалить блюдо"), localised("Vantrel/Yes", "Да"),
                                  localised("Vantrel/No", "Нет"), remove, {}, true);
}

void CartPlateScript::RemoveFromCartNow()
{
    CartManager::instance()->showLoading();
    block->fold();
}

void CartPlateScript::finishRemoval()
{
    if (block->isFolding())
        block->foldAtOnce();
}

void CartPlateScript::DestroyPlate()
{
    // The removal reads plateRef, so it goes out before the row is given back to the pool.
    sendRemoval(*plateRef);
    DisablePlate();
}

void CartPlateScript::DisablePlate()
{
    loadImage->DisableImage();
    lines->release(node());
}

void CartPlateScript::ChangeCommentory()
{
    CartManager::instance()->ChangePlateComment(plateRef->id, inputComment->text());
}
