#pragma once

#include "checkout/cart/cart_records.h"
#include "checkout/history/order_records.h"
#include "foundation/text/formats.h"

/// One line of a table bill.
struct CrmResponseItem {
    QString id;
    QString rkeeper_id;
    QString image;
    QString name;
    int count = 0;
    int price = 0;
    RECORD(id, rkeeper_id, image, name, count, price)

    GetOrderResponcePlates ToOrderResponse() const { return {name, image, count, double(price), {}}; }
};

/// The bonus points that a bill may spend or earn.
struct BonusesData {
    int isCanPayByBonuses = 0;
    int isCanGetBonuses = 0;
    QString isPayingByBonuses;
    /// Goes back to the server as it came.
    QString bonusesToPay;
    QString maxBonusesToPay;
    int bonusesToGet = 0;
    QString userBonuses;
    RECORD(isCanPayByBonuses, isCanGetBonuses, isPayingByBonuses, bonusesToPay, maxBonusesToPay, bonusesToGet,
           userBonuses)

    bool IsCanPayByBonuses() const { return isCanPayByBonuses == 1; }
    bool IsCanGetBonuses() const { return isCanGetBonuses == 1; }
    bool IsPayingByBonuses() const { return isPayingByBonuses == "1"; }
    double BonusesToPay() const { return roundToEven(parseNumber(bonusesToPay), 2); }
};

/// A bill run up at a table, as the restaurant's own system keeps it.
struct GetOrderCrmResponse {
    QString order_id;
    QString order_number;
    QString OrderType;
    double total_cost = 0;
    QList<CrmResponseItem> items;
    QString org_name;
    Refusal error;
    /// The order id of the payment requests.
    QString id;
    QString message;
    BonusesData bonus_data;
    QString publicId;
    QString applePayUrl;
    QString applePayUrlWithBonuses;
    QList<CartServerResponceSavedCard> savedCards;
    RECORD(order_id, order_number, OrderType, total_cost, items, org_name, error, id, message, bonus_data, publicId,
           applePayUrl, applePayUrlWithBonuses, savedCards)

    QList<GetOrderResponcePlates> plates() const
    {
        QList<GetOrderResponcePlates> lines;
        for (const CrmResponseItem& item : items)
            lines.append(item.ToOrderResponse());
        return lines;
    }
};

struct CreatePaymentResponse {
    QString url;
    Refusal error;
    QString message;
    RECORD(url, error, message)
};

struct CheckOrderResponse {
    /// 1 is paid.
    int status = 0;
    /// The server would not say, which tells nothing about the payment.
    Refusal error;
    RECORD(status, error)
};
