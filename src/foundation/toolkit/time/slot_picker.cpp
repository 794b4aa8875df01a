/*
 * Fills a day wheel and a time wheel from the offered slots and hands the chosen one to a
 * callback. The day wheel's `callback` refills the time wheel, and the choice is looked up by the
 * two row numbers.
 */
#include "foundation/toolkit/time/slot_picker.h"

#include "engine/text/localisation.h"

void SlotPicker::OpenDateTimeSelector(const QList<TimeSlot>& offered, DayNames names, Chosen onChosen)
{
    m_onChosen = std::move(onChosen);
    datetimeData = groupIntoDays(offered, scene().clock().now().date(), names);
    hasSlots = !datetimeData.isEmpty();
    sheet->Open();

    QStringList dayNames;
    for (const DatetimeDayData& day : std::as_const(datetimeData))
        dayNames.append(day.dayName);
    // Reports its first row at once, which fills the time wheel, so `datetimeData` must be set by
    // now.
    daysScroll->Initialize(dayNames);
}

void SlotPicker::SelectDateTime()
{
    sheet->Close();
    const DatetimeDayData day = datetimeData.value(daysScroll->GetCurrentValue());
    const DatetimeTimeData time = day.times.value(timeScroll->GetCurrentValue());
    // Without slots the lookups give an empty time and nothing is handed over. Clearing the member
    // first lets the callback open the picker again.
    if (const Chosen onChosen = std::exchange(m_onChosen, {}); onChosen && !time.datetime.isEmpty())
        onChosen(time);
}

void SlotPicker::onMade()
{
    connect(daysScroll, &ScrollMechanic::callback, this, &SlotPicker::showTimesOf);
}

void SlotPicker::showTimesOf(int day)
{
    const DatetimeDayData shown = datetimeData.value(day);
    QStringList timeNames;
    for (const DatetimeTimeData& time : shown.times)
        timeNames.append(time.isNow ? localised("Comon/now", "Сейчас") : time.timeName);
    timeScroll->Initialize(timeNames);
}
