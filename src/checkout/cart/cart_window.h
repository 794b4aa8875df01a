#pragma once

#include "checkout/cart/bonus_toggle.h"
#include "checkout/cart/cart_counters.h"
#include "checkout/cart/cart_offers.h"
#include "checkout/cart/delivery_prices.h"
#include "checkout/cart/gift_picker.h"
#include "checkout/cart/order_time_picker.h"
#include "checkout/cart/promo_code_panel.h"
#include "foundation/toolkit/input/keyboard_lifters.h"

/// The cart tab. All that it shows comes from the last cart answer; it adds nothing up itself.
class CartWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(CartWindow)
    SCENE_REF(CartWindowSettings, settings)
    SCENE_REF(ScrollAdvanced, scrollScript)
    SCENE_REF(KeyboardLift, keyboardLift)
    SCENE_REF(RowPool, platesContentRect)
    SCENE_REF(InputField, commentInput)
    /// The chosen gift, and the offer of one.
    SCENE_REF(FoldingBlock, giftObject)
    SCENE_REF(GiftCartManager, giftManager)
    SCENE_REF(FoldingBlock, giftPanel)
    SCENE_REF(LoadImage, giftImage)
    SCENE_REF(PromoCodePanel, promocodePanel)
    SCENE_REF(CartRecomendationsScript, recomendationsManager)
    SCENE_REF(CartPelmarCutleryScript, pelmarCutleryManager)
    SCENE_REF(CartCutleryScript, cutleryManager)
    SCENE_REF(CartAdditionsScript, additionsManager)
    SCENE_REF(CartBonusesScript, bonusesManager)
    SCENE_REF(CartDateTimeScript, dateTimeManager)
    SCENE_REF(DeliveryPriceScript, deliveryPricesManager)
    SCENE_REF(GiftsManager, giftsManager)

    SCENE_STATE(bool, isLoading)
    /// False until the first answer, before which an empty cart may only seem so.
    SCENE_STATE(bool, hasAnswer)
    SCENE_STATE(bool, hasLines)
    /// The last fetch failed or was refused, so that the cart shown may not be the server's.
    SCENE_STATE(bool, isStale)
    /// The server's words when it refused the cart.
    SCENE_STATE(QString, refusal)
    SCENE_STATE(QString, userBonusesText)
    SCENE_STATE(bool, hasBonusPlates)
    SCENE_STATE(bool, isDelivery)
    SCENE_STATE(QString, deliveryTypeText)
    SCENE_STATE(QString, deliveryDetailsText)
    SCENE_STATE(QString, deliveryTimeText)
    SCENE_STATE(QColor, deliveryTimeColor)
    SCENE_STATE(bool, canPreorder)
    SCENE_STATE(QString, deliveryPriceText)
    SCENE_STATE(QString, platesPriceText)
    SCENE_STATE(QString, minOrderPriceText)
    SCENE_STATE(QString, giftMinPriceText)
    SCENE_STATE(QString, personalSaleMessage)
    /// This and the next two are empty when they do not apply.
    SCENE_STATE(QString, personalSalePrice)
    SCENE_STATE(QString, getBonusesText)
    SCENE_STATE(QString, saleText)
    SCENE_STATE(QString, priceText)
    SCENE_STATE(bool, canOrder)
public:
    /// Shows the cart that CartManager holds, and ends the loading state.
    void SetCartInfo();
    void SetLoadingState(bool loading) { isLoading = loading; }

    Q_INVOKABLE void OpenBonusPlates();
    Q_INVOKABLE void OpenGiftManager();
    Q_INVOKABLE void OpenDateTimeManager() { dateTimeManager->OpenDateTimeSelector(); }
    Q_INVOKABLE void OpenDeliveryPricesManager() { deliveryPricesManager->Open(); }
    void SaveGift(const QString& giftID);
    Q_INVOKABLE void DeleteGift();
    Q_INVOKABLE void SaveComment();
    Q_INVOKABLE void reload();

protected:
    void onMade() override;
    void onCreated() override;
    void onShown() override;
    void onHidden() override;

private:
    void showDelivery(const CartServerResponce& cart);
    void showLines(const CartServerResponce& cart);
    void showGifts(const CartServerResponce& cart);
    void showSums(const CartServerResponce& cart);
};
