#include "checkout/cart/delivery_prices.h"

#include "checkout/cart/cart_manager.h"
#include "engine/text/localisation.h"
#include "foundation/shell/backdrop.h"
#include "foundation/text/formats.h"

void DeliveryPriceScript::Open()
{
    rows->fill<DeliveryPriceStep>(CartManager::instance()->cart().deliveryPriceSteps, [](auto& row, const auto& step) {
        row.thresholdText = formatted(localised("Cart/DeliveryOrderForm", "Заказ от {0}"), {moneyText(step.minPrice)});
        row.priceText = moneyText(step.deliveryPrice);
    });
    BlitBlurShader::instance()->OpenPopUp(popUpObject);
}

void DeliveryPriceScript::Close()
{
    BlitBlurShader::instance()->ClosePopUp(popUpObject);
}
