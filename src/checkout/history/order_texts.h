#pragma once

#include "checkout/history/order_records.h"

/// "Заказ №12".
QString orderTitle(int orderID);
/// Empty for a type that the app does not know.
QString payTypeTitle(int payType);
/// A sum at two decimals, with the currency sign.
QString orderSumText(double sum);
/// The titles and values under an order's dishes; a payment that could not be confirmed is not called unpaid.
QList<std::pair<QString, QString>> orderDetails(const GetOrderResponceData& order, bool isPaymentUnconfirmed = false);
