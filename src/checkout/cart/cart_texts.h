#pragma once

#include "checkout/cart/cart_records.h"

// The lines of the cart screen that are put together from the record.

QString bonusHeaderText(const CartServerResponce& cart, const QColor& balanceColor);
/// Delivery with the range of its prices, or pick-up with its discount.
QString orderTypeText(const CartServerResponce& cart);
/// When the order comes, or why it cannot.
QString orderTimeText(const CartServerResponce& cart);
/// "2 блюда на 980₽"; it counts lines, not pieces.
QString dishCountText(const CartServerResponce& cart);
QString minimumSumText(const CartServerResponce& cart, const QColor& warningColor);
QString additionsText(const CartServerResponce& cart);
/// The word for that many bonus points.
QString bonusWord(double points);
