#pragma once

#include "checkout/history/order_records.h"

/// "Заказ №12".
QString orderTitle(int orderID);
/// Empty for a type that the app does not know.
QString payTypeTitle(int payType);
/// A sum at two decimals, with the currency sign.
QString orderSumText(double sum);
/// The titles and values under an order's dishes.
QList<std::pair<QString, QString>> orderDetails(const GetOrderResponceData& order);
