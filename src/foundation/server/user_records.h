#pragma once

#include "engine/data/record.h"

#include <cmath>
#include <limits>

struct UserDataResponceStoriesSeen {
    int storieBundleID = 0;
    RECORD(storieBundleID)
};

struct UserDataResponceBrand {
    int id = 0;
    QString logo;
    int markerID = 0;
    RECORD(id, logo, markerID)
};

struct UserDataResponceNotifications {
    int id = 0;
    QString text;
    QString date;
    bool isSeen = false;
    RECORD(id, text, date, isSeen)
};

/// What the server knows of the customer.
struct UserDataResponce {
    int id = 0;
    QString phone;
    QString name;
    QString dateOfBirth;
    QString email;
    QString bonusScore;
    /// 1 delivery, 2 pick-up, 0 none yet.
    int lastAddressType = 0;
    int lastAddressID = 0;
    int lastAddressOrgID = 0;
    QString lastAddressName;
    QString lastCityName;
    bool isShowStorieOnStart = false;
    int storieID = 0;
    Refusal error;
    QList<UserDataResponceStoriesSeen> storiesSeen;
    QList<UserDataResponceBrand> brands;
    QList<UserDataResponceNotifications> notifications;
    RECORD(id, phone, name, dateOfBirth, email, bonusScore, lastAddressType, lastAddressID, lastAddressOrgID,
           lastAddressName, lastCityName, isShowStorieOnStart, storieID, error, storiesSeen, brands, notifications)
};

/// The customer's loyalty card.
struct UserDataBonuses {
    /// Not a number until the server names the balance: a card that shows none it did not name.
    double bonuses = std::numeric_limits<double>::quiet_NaN();
    QString cardLink;
    QString qrCodeLink;
    /// The cashback percentage, without its sign.
    QString coefficient;
    Refusal error;
    RECORD(bonuses, cardLink, qrCodeLink, coefficient, error)

    bool isBalance() const { return !error && !std::isnan(bonuses); }
};
