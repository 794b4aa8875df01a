#include "checkout/cart/cart_window.h"

#include "catalogue/collections/bonus_dishes.h"
#include "checkout/cart/cart_line.h"
#include "checkout/cart/cart_manager.h"
#include "checkout/cart/cart_texts.h"
#include "engine/text/localisation.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"

namespace {
/// One brand gives either a gift or dishes for bonus points; there, having the other one is refused with a message.
bool allowsBeside(bool hasTheOther)
{
    if (!hasTheOther || !Constaints::instance()->GetServerUrl().contains("pelmar"))
        return true;
    showError(localised("Cart/GiftOrBonusDish", "Вы не можете выбрать подарок и блюдо за баллы одновременно"));
    return false;
}
} // namespace

void CartWindow::onMade()
{
    connect(&localisation(), &Localisation::languageChanged, this, [this] {
        if (hasAnswer)
            SetCartInfo();
    });
    connect(giftsManager, &GiftsManager::giftsChosen, this, &CartWindow::SaveGift);
}

void CartWindow::onCreated()
{
    // The tab may be made after the cart came, or while it is being fetched. Its rows are ready only now.
    const CartManager* manager = CartManager::instance();
    isStale = manager->isStale();
    if (manager->cartData && !hasAnswer)
        SetCartInfo();
    SetLoadingState(manager->isLoading());
}

void CartWindow::onShown()
{
    CartManager::instance()->fetchIfStale();
    recomendationsManager->ClearPositions();
    pelmarCutleryManager->ClearPositions();
    scrollScript->SetPosition(0, 0);
    if (hasBonusPlates)
        BonusPlatesScript::instance()->Prepare();
}

void CartWindow::onHidden()
{
    CartManager::instance()->GetCartData();
}

void CartWindow::SetCartInfo()
{
    const CartServerResponce& cart = CartManager::instance()->cart();
    // First, since a removal that the lines still have to send starts it again.
    SetLoadingState(false);
    hasAnswer = CartManager::instance()->cartData != nullptr;
    hasLines = !cart.plates.isEmpty();
    hasBonusPlates = !cart.bonusesPlates.isEmpty();
    userBonusesText = bonusHeaderText(cart, settings->bonusCartTopLableColor.targetColor);

    showDelivery(cart);
    showLines(cart);
    recomendationsManager->LoadRecomendations(cart);
    pelmarCutleryManager->LoadRecomendations(cart);
    cutleryManager->LoadData(cart);
    additionsManager->LoadData(cart);
    bonusesManager->LoadData(cart);
    showGifts(cart);
    promocodePanel->show(cart);
    if (!commentInput->isSelected())
        commentInput->setText(cart.orderComment);
    showSums(cart);
    canOrder = cart.canOrder && cart.canOrderFromHere && !cart.isClosed;
}

void CartWindow::showDelivery(const CartServerResponce& cart)
{
    const bool isOpen = cart.canOrderFromHere && !cart.isClosed;
    isDelivery = cart.isDelivery();
    deliveryTypeText = orderTypeText(cart);
    deliveryDetailsText = cart.addressName.trimmed();
    deliveryTimeText = orderTimeText(cart);
    deliveryTimeColor = (isOpen ? settings->canDeliverColor : settings->cannotDeliverColor).targetColor;
    canPreorder = cart.canPreorder;
    deliveryPriceText =
        cart.deliveryPrice == 0 ? localised("Vantrel/NoPay", "Бесплатно") : moneyText(cart.deliveryPrice);
}

void CartWindow::showLines(const CartServerResponce& cart)
{
    for (CartPlateScript* view : platesContentRect->rows<CartPlateScript>())
        view->finishRemoval();
    platesContentRect->fill<CartPlateScript>(
        cart.plates, [&](CartPlateScript& view, const auto& line) { view.Init(line, line == cart.plates.last()); });
    keyboardLift->findFields();
}

void CartWindow::showGifts(const CartServerResponce& cart)
{
    if (cart.activatedGift) {
        giftObject->unfold();
        giftPanel->fold();
        giftManager->Init(cart.activatedGiftName, cart.activatedGiftImages);
        return;
    }
    giftObject->fold();
    cart.canHaveGift&& cart.availableGifts ? giftPanel->unfold() : giftPanel->fold();
    giftMinPriceText = formatted(localised("Vantrel/SumForGift", "Подарок за сумму в корзине выше {0}"),
                                 {moneyText(cart.giftMinPrice)});
    giftImage->Load(cart.availableGiftPicture);
}

void CartWindow::showSums(const CartServerResponce& cart)
{
    platesPriceText = dishCountText(cart);
    minOrderPriceText = minimumSumText(cart, settings->cannotDeliverColor.targetColor);
    personalSaleMessage = cart.personalSaleMessage;
    personalSalePrice = cart.personalSale == 0
                            ? QString()
                            : localised("Vantrel/Discount", "Скидка") + ' ' + numberText(cart.personalSale) + '%';
    getBonusesText = cart.isCanGetBonuses ? '+' + numberText(cart.bonusesToGet) : QString();
    saleText =
        !cart.isCanGetBonuses && cart.totalPrice != cart.saleTotalPrice ? moneyText(cart.saleTotalPrice) : QString();
    priceText = moneyText(cart.totalPrice);
}

void CartWindow::OpenBonusPlates()
{
    const CartServerResponce& cart = CartManager::instance()->cart();
    if (allowsBeside(cart.activatedGift))
        BonusPlatesScript::instance()->Open(cart.bonusesPlates, cart.userBonuses);
}

void CartWindow::OpenGiftManager()
{
    if (allowsBeside(CartManager::instance()->cart().havePlateForBonuses))
        giftsManager->OpenGifts();
}

void CartWindow::SaveGift(const QString& giftID)
{
    giftPanel->fold();
    CartManager::instance()->AddGift(giftID);
}

void CartWindow::DeleteGift()
{
    giftObject->fold();
    CartManager::instance()->DeleteGift();
}

void CartWindow::SaveComment()
{
    CartManager::instance()->ChangeOrderComment(commentInput->text());
}

void CartWindow::reload()
{
    CartManager::instance()->GetCartData();
}
