#include "checkout/cart/cart_texts.h"

#include "engine/text/localisation.h"
#include "foundation/settings/business_kind.h"
#include "foundation/text/formats.h"
#include "foundation/toolkit/time/slot_days.h"

namespace {
QString chosenTimeText(const QString& orderDateTime)
{
    const QString text = slotText(orderDateTime, scene().clock().now().date());
    if (text.isEmpty())
        return orderDateTime.isEmpty() ? localised("Vantrel/ASAP") : orderDateTime;
    return text;
}

QString dishWord(int count)
{
    const QString& language = localisation().language();
    if (language == "Kazakh" || language == "English")
        return localised(language == "English" && count >= 2 ? "Vantrel/DishF2" : "Vantrel/DishF1");
    return GetDeclension(count, "блюдо", "блюда", "блюд");
}
const QString largeBonusSign = "<size=130%>" + bonusSign + "</size>";
} // namespace

QString bonusHeaderText(const CartServerResponce& cart, const QColor& balanceColor)
{
    // The pill's text is small; at its size the icon would be a speck beside the digits.
    const QString balance = bonusBalanceText(cart.userBonuses, balanceColor).replace(bonusSign, largeBonusSign);
    if (cart.bonusesPlates.isEmpty())
        return balance;
    return localised("Vantrel/DishesForBonus", "Блюда за бонусы") + " (" + balance + ')';
}

QString orderTypeText(const CartServerResponce& cart)
{
    if (!cart.isDelivery()) {
        const QString discount = " -" + numberText(roundToEven(cart.localOrderSale, 2)) + '%';
        return ModGetValue::GetRestourantForm2() + (cart.localOrderSale != 0 ? discount : QString());
    }
    const QString delivery = localised("Comon/Delivery") + ' ';
    if (cart.deliveryPriceSteps.isEmpty())
        return delivery + moneyText(0);
    const auto [cheapest, dearest] =
        std::ranges::minmax(cart.deliveryPriceSteps, {}, &CartServerResponcePriceSteps::deliveryPrice);
    if (cheapest.deliveryPrice + dearest.deliveryPrice == 0)
        return delivery + moneyText(0);
    return delivery + numberText(cheapest.deliveryPrice) + " - " + moneyText(dearest.deliveryPrice);
}

QString orderTimeText(const CartServerResponce& cart)
{
    if (!cart.canOrderFromHere)
        return ModGetValue::GetRestourantForm3() + ' ' + localised("Vantrel/DontWork", "больше не работает");
    if (cart.isClosed)
        return cart.canPreorder ? localised("Comon/OnlyPreOrder", "Только предзаказ")
                                : localised("Comon/closed", "Закрыто");
    if (!cart.isForNow())
        return chosenTimeText(cart.orderDateTime);
    return localised("Comon/Around", "Примерно") + ' ' + QString::number(cart.orderDeliveryTime) + ' ' +
           localised("Comon/minutes", "мин");
}

QString dishCountText(const CartServerResponce& cart)
{
    const int count = int(cart.plates.size());
    return QStringList{QString::number(count), dishWord(count), localised("Vantrel/DishFOR", "на"),
                       moneyText(cart.platesPrice)}
        .join(' ');
}

QString minimumSumText(const CartServerResponce& cart, const QColor& warningColor)
{
    const QString text =
        localised("Vantrel/minimalCost", "Минимальная сумма для заказа") + ' ' + moneyText(cart.orderMinPrice);
    return cart.platesPrice < cart.orderMinPrice && !cart.canOrder ? coloured(text, warningColor) : text;
}

QString additionsText(const CartServerResponce& cart)
{
    return localised("Cart/FreeAddCutlery", "Бесплатно можно добавить") + " - " + QString::number(cart.canAddForFree) +
           ' ' + localised("Cart/Pieces", "шт") + '\n' + localised("Cart/CutlerySum", "Текущая стоимость") + " - " +
           moneyText(cart.additionsPrice);
}

QString bonusWord(double points)
{
    const QString& language = localisation().language();
    if (language == "Kazakh")
        return "бонус";
    if (language == "English")
        return points < 2 ? "bonus" : "bonuses";
    return GetDeclension(int(std::fmod(points, 100)), "бонус", "бонуса", "бонусов");
}
