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
    m_latest.insert(plate.get(), number);
    server()
        .post("NewApi/User/SetFavoritePlate.php")
        .field("PlateID", plateID)
        .field("State", plate->isFavorite)
        .unreadableFails()
        .unlessCustomerChanged()
        .then<DefaultServerResponce>(this,
                                     [this, plate, number](const DefaultServerResponce& answer) {
                                         if (answer.error)
                                             showNoAccountError(answer);
                                         settle(plate, number, !answer.error);
                                     })
        .failed([this, plate, number] { settle(plate, number, false); });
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
