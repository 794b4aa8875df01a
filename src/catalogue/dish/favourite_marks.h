#pragma once

#include "catalogue/menu/catalogue_records.h"

#include <QHash>
#include <QObject>

/// Sends a dish's favourite mark, and puts the mark back wherever it shows when the server has not stored it. When the
/// answer is lost, or a refused request overruled one whose answer was not waited for, the server's list of favourites
/// says what it holds.
class FavouriteMarks : public QObject {
    Q_OBJECT
public:
    static FavouriteMarks& instance();

    /// `plate` already carries the new mark; `plateID` is the dish's or that of its chosen size.
    void send(const PlateRef& plate, int plateID);

signals:
    /// The record's mark has been put back, or set as the server has it; whatever shows it reads it again.
    void restored(const ResponceGetCatalogPlates* plate);

private:
    void settle(const PlateRef& plate, int number, bool isStored);
    void askServer(const PlateRef& plate, int plateID, int number);
    void follow(const PlateRef& plate, int number, bool isFavourite);

    /// The number of each record's latest request: an earlier one that fails is overruled by it.
    QHash<const ResponceGetCatalogPlates*, int> m_latest;
    int m_sent = 0;
};
