#pragma once

#include "engine/data/entries.h"
#include "foundation/server/user_records.h"

/// The sub-brand that a list of places is narrowed to, if any.
using ChosenBrand = std::optional<UserDataResponceBrand>;

/// An address as it is shown and stored everywhere.
inline QString addressLine(const QString& street, const QString& houseNumber)
{
    return street + ", " + houseNumber;
}

/// A place that takes orders.
struct organisationsResponceArr {
    int id = 0;
    int brandID = 0;
    /// Which of the brand's map markers stands for it.
    int markerID = 0;
    QString name;
    QString address;
    QString city;
    QString phone;
    double minPriceForDeliverySale = 0;
    float deliverySale = 0;
    double minPriceForLocalSale = 0;
    float localOrderSale = 0;
    float lattitude = 0;
    float longitude = 0;
    bool isHaveDelivery = false;
    bool isHaveLocalOrder = false;
    bool isCanPayInApp = false;
    bool isCanPayByCard = false;
    bool isCanPayByCash = false;
    int onlineBankType = 0;
    QString onlineBankToken;
    QString monTime, tueTime, wedTime, thuTime, friTime, satTime, sunTime;

    /// In degrees, with both points taken to lie on a plane: enough to tell which place is nearer.
    float distanceFromUser(float userLatitude, float userLongitude) const
    {
        return std::hypot(lattitude - userLatitude, longitude - userLongitude);
    }

    RECORD(id, brandID, markerID, name, address, city, phone, minPriceForDeliverySale, deliverySale,
           minPriceForLocalSale, localOrderSale, lattitude, longitude, isHaveDelivery, isHaveLocalOrder, isCanPayInApp,
           isCanPayByCard, isCanPayByCash, onlineBankType, onlineBankToken, monTime, tueTime, wedTime, thuTime, friTime,
           satTime, sunTime)
};

struct organisationsResponce {
    Refusal error;
    QList<organisationsResponceArr> data;
    RECORD(error, data)
};

/// One of the customer's saved delivery addresses.
struct userDeliveryResponceArr {
    int id = 0;
    int brandID = 0;
    /// The place that delivers to it.
    int organisationID = 0;
    float lattitude = 0;
    float longitude = 0;
    QString country;
    QString city;
    QString street;
    bool isPrivateHouse = false;
    QString houseNumber;
    QString entreance;
    QString floor;
    QString doorNumber;
    QString commentory;
    int polygonID = 0;

    QString line() const { return addressLine(street, houseNumber); }

    RECORD(id, brandID, organisationID, lattitude, longitude, country, city, street, isPrivateHouse, houseNumber,
           entreance, floor, doorNumber, commentory, polygonID)
};

struct userDeliveryResponce {
    Refusal error;
    json::Entries<userDeliveryResponceArr> data;
    RECORD(error, data)
};
