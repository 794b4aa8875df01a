#pragma once

#include "engine/data/record.h"

/// A free slot: "yyyy-MM-dd HH:mm".
struct ReservationsLastDataTimeList {
    QString datetime;
    RECORD(datetime)
};

/// A place that the customer may choose.
struct ReservationsLastDataAllowedOrg {
    int id = 0;
    int brandID = 0;
    QString name;
    QString address;
    bool canReservate = false;
    QList<ReservationsLastDataTimeList> allowedOrderTimeList;
    RECORD(id, brandID, name, address, canReservate, allowedOrderTimeList)
};

/// What the booking form starts from; the answer to a booking has only `error` and `reservationID`.
struct ReservationsLastData {
    Refusal error;
    QString phone;
    QString name;
    QList<ReservationsLastDataAllowedOrg> allowedOrganisations;
    int orgID = 0;
    int reservationID = 0;
    QString orgName;
    QString orgAddress;
    bool canReservate = false;
    QList<ReservationsLastDataTimeList> allowedOrderTimeList;

    ReservationsLastDataAllowedOrg proposedPlace() const
    {
        return {orgID, 0, orgName, orgAddress, canReservate, allowedOrderTimeList};
    }

    RECORD(error, phone, name, allowedOrganisations, orgID, reservationID, orgName, orgAddress, canReservate,
           allowedOrderTimeList)
};
