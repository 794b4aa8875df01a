#pragma once

#include "engine/data/entries.h"

/// One dish line of an order.
struct GetOrderResponcePlates {
    QString name;
    QString thumbnailPicture;
    int count = 0;
    double price = 0;
    QString mass;
    RECORD(name, thumbnailPicture, count, price, mass)
};

/// One order, in the list or as an answer of its own.
struct GetOrderResponceData {
    Refusal error;
    int orderID = 0;
    QString status;
    QString color;
    bool isPaid = false;
    double price = 0;
    double salePrice = 0;
    double bonusesSpent = 0;
    double bonusesRecieved = 0;
    /// 1 is delivery; anything else is pick-up.
    int deliveryType = 0;
    QString deliveryAddress;
    /// 0 is cash, 1 a card on receipt, 2 online.
    int payType = 0;
    /// "now", or the due time as the server words it.
    QString orderDate;
    QString dateCreated;
    bool IsDeleted = false;
    QList<GetOrderResponcePlates> plates;
    RECORD(error, orderID, status, color, isPaid, price, salePrice, bonusesSpent, bonusesRecieved, deliveryType,
           deliveryAddress, payType, orderDate, dateCreated, IsDeleted, plates)

    bool awaitsOnlinePayment() const { return payType == 2 && !isPaid; }
};

struct OrdersResponce {
    Refusal error;
    json::Entries<GetOrderResponceData> orders;
    RECORD(error, orders)
};
