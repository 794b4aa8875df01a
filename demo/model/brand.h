#pragma once

#include "demo/model/city_plan.h"

#include <QJsonObject>

namespace demo {

struct City {
    QString name;
    city_plan::Position centre;
};

/// One restaurant, cafe or shop.
struct Place {
    int id = 0;
    int brandId = 0;
    QString name; ///< in three languages
    QString city;
    QString cityNames; ///< the city in three languages
    QString address;
    QString phone;
    QString art;
    city_plan::Position position;
    bool takesReservations = true;
};

/// The business that is served: its prices, cities and places.
struct Brand {
    explicit Brand(const QString& key);

    /// A sum of the data files, which are written in roubles, in this brand's currency.
    double money(double roubles) const { return roubles * priceFactor; }
    /// The place with this id, or else the first.
    Place place(int id) const;
    City cityNear(city_plan::Position position) const;
    /// The nearest place of each sub-brand, if the position lies in the delivery zone.
    QList<Place> deliveringTo(city_plan::Position position) const;

    QString name;
    QString country;
    QString currency;
    QString addressProvider;
    double priceFactor = 1;
    bool delivers = true;
    bool hasAdvancedStories = false;
    bool givesSeveralGifts = false;
    QList<QJsonObject> subBrands;
    QList<City> cities;
    QList<Place> places;
};

} // namespace demo
