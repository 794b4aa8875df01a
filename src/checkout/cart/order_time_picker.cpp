/*
 * Offers the cart's allowed times in the picker and puts the chosen one into the cart.
 */
#include "checkout/cart/order_time_picker.h"

#include "checkout/cart/cart_manager.h"

void CartDateTimeScript::OpenDateTimeSelector()
{
    CartManager* manager = CartManager::instance();
    if (!manager->cart().canPreorder)
        return;
    QList<TimeSlot> offered;
    for (const CartServerResponceTimeList& slot : manager->cart().allowedOrderTimeList)
        offered.append({slot.datetime, slot.isNow});
    picker->OpenDateTimeSelector(offered, DayNames::Localised, [manager](const DatetimeTimeData& time) {
        // The slot for now is sent as the word "now", not as its own time.
        manager->SetOrderDateTime(time.isNow ? "now" : time.datetime);
    });
}
