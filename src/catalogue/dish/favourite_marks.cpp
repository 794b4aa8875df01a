#include "catalogue/dish/favourite_marks.h"

#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
#include "foundation/shell/message_pop_up.h"

FavouriteMarks& FavouriteMarks::instance()
{
    static FavouriteMarks marks;
    return marks;
}

void FavouriteMarks::send(const PlateRef& plate, int plateID)
{
    const int number = ++m_sent;
    // The answer to an earlier request that is still due will be overruled, so it will not say whether that one was
    // stored: should this one be refused, the server's list tells which mark it holds.
    const bool overrules = m_latest.contains(plate.get());
    m_latest.insert(plate.get(), number);
    server()
        .post("NewApi/User/SetFavoritePlate.php")
        .field("PlateID", plateID)
        .field("State", plate->isFavorite)
        .unreadableFails()
        .unlessCustomerChanged()
        .changes(AfterLoss::ReadAgain, [this, plate, plateID, number] { askServer(plate, plateID, number); })
        .then<DefaultServerResponce>(this,
                                     [this, plate, plateID, number, overrules](const DefaultServerResponce& answer) {
                                         if (answer.error)
                                             showNoAccountError(answer);
                                         if (answer.error && overrules)
                                             return askServer(plate, plateID, number);
                                         settle(plate, number, !answer.error);
                                     })
        .failed([this, plate, plateID, number] { askServer(plate, plateID, number); });
}

void FavouriteMarks::askServer(const PlateRef& plate, int plateID, int number)
{
    if (m_latest.value(plate.get()) != number)
        return;
    // The mark may have been stored although its answer did not come.
    server()
        .post("NewApi/User/GetFavoritePlates.php")
        .withLanguage()
        .silent()
        .unreadableFails()
        .unlessCustomerChanged()
        .then<ResponceGetFavoritePlates>(
            this,
            [this, plate, plateID, number](const ResponceGetFavoritePlates& answer) {
                if (answer.error)
                    return settle(plate, number, false);
                const bool isFavourite = std::ranges::any_of(answer.plates, [&](const PlateRef& listed) {
                    return listed && (listed->id == plateID || listed->id == plate->id);
                });
                follow(plate, number, isFavourite);
            })
        .failed([this, plate, number] { settle(plate, number, false); });
}

void FavouriteMarks::follow(const PlateRef& plate, int number, bool isFavourite)
{
    if (m_latest.value(plate.get()) != number)
        return;
    m_latest.remove(plate.get());
    if (plate->isFavorite == isFavourite)
        return;
    plate->isFavorite = isFavourite;
    emit restored(plate.get());
}

void FavouriteMarks::settle(const PlateRef& plate, int number, bool isStored)
{
    if (m_latest.value(plate.get()) != number)
        return;
    m_latest.remove(plate.get());
    if (isStored)
        return;
    plate->isFavorite = !plate->isFavorite;
    emit restored(plate.get());
}
