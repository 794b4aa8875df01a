/*
 * Words an order's numbers and server fields for the customer. The small functions each format one
 * value, and orderDetails() joins them into title and value pairs. Rows with nothing to say, such
 * as an unknown payment type or zero bonuses, are left out, so a caller must not look for a row by
 * its position.
 */
#include "checkout/history/order_texts.h"

#include "engine/text/localisation.h"
#include "foundation/settings/business_kind.h"
#include "foundation/text/formats.h"

QString payTypeTitle(int payType)
{
    // The payment type is the position in this list, so the entries must keep their order. A
    // number outside 0 to 2 gives an empty text: for 3, orderDetails() adds no payment type row.
    return QStringList{localised("Vantrel/CashPayment", "Наличными при получении"),
                       localised("Vantrel/CardPayment", "Картой при получении"),
                       localised("Vantrel/OnlinePayment", "Картой онлайн")}
        .value(payType);
}

QString orderTitle(int orderID)
{
    return localised("Comon/Order", "Заказ") + " №" + QString::number(orderID);
}

QString orderSumText(double sum)
{
    return moneyText(roundToEven(sum, 2));
}

QList<std::pair<QString, QString>> orderDetails(const GetOrderResponceData& order, bool isPaymentUnconfirmed)
{
    QList<std::pair<QString, QString>> rows;
    const auto add = [&rows](const QString& title, const QString& body) { rows.append({title, body}); };
    const bool isDelivery = order.deliveryType == 1;

    add(localised("Vantrel/OrderDate", "Дата заказа"), order.dateCreated);
    add(localised("Vantrel/DeliveryDate", "Дата подачи"),
        order.orderDate == "now" ? localised("Vantrel/ASAP", "Как можно скорее") : order.orderDate);
    add(localised("Vantrel/DeliveryType", "Тип подачи"),
        isDelivery ? localised("Comon/Delivery", "Доставка") : ModGetValue::GetRestourantForm2());
    add(isDelivery ? localised("Comon/DeliveryAddress", "Адрес доставки")
                   : QString(localised("Comon/Adress", "Адрес") + ' ' + ModGetValue::GetRestourantForm4()),
        order.deliveryAddress);
    add(localised("Vantrel/Cost", "Стоимость"), orderSumText(order.price));
    if (order.price != order.salePrice)
        add(localised("Vantrel/DiscountedCost", "Стоимость со скидкой"), orderSumText(order.salePrice));
    if (const QString payType = payTypeTitle(order.payType); !payType.isEmpty())
        add(localised("Vantrel/PaymentType", "Способ оплаты"), payType);
    // Being paid wins over the unconfirmed flag, which changes the wording of an unpaid order
    // alone.
    add(localised("Vantrel/PaymentStatus", "Статус оплаты"),
        order.isPaid           ? localised("Vantrel/PaidFor", "Оплачено")
        : isPaymentUnconfirmed ? localised("Orders/PaymentNotConfirmed", "Не подтверждено")
                               : localised("Vantrel/IsNotPaidFor", "Не оплачено"));
    // This is the server's status word, not a text of the app: if it were localised, the
    // comparison would fail in other languages.
    if (order.bonusesRecieved != 0 && order.status == "Завершен")
        add(localised("Vantrel/BonusesReceived", "Получено бонусов"),
            numberText(roundToEven(order.bonusesRecieved, 2)));
    if (order.bonusesSpent != 0)
        add(localised("Vantrel/PaidByBonuses", "Оплачено бонусами"), numberText(roundToEven(order.bonusesSpent, 2)));
    return rows;
}
