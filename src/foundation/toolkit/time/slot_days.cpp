/*
 * Turns the server's slots into named days with their times, and a single slot into a line of
 * text. `slotText` sends its slot through `groupIntoDays`, so both read dates and name days by the
 * same rules.
 */
#include "foundation/toolkit/time/slot_days.h"

#include "engine/text/localisation.h"

namespace {

struct Word {
    const char* key;
    const char* russian;
};

QString nameOf(QDate date, QDate today, DayNames names)
{
    static const QList<Word> months{{"Monthes/Jan", "января"},  {"Monthes/Feb", "февраля"}, {"Monthes/Mar", "марта"},
                                    {"Monthes/Apr", "апреля"},  {"Monthes/May", "мая"},     {"Monthes/Jun", "июня"},
                                    {"Monthes/Jul", "июля"},    {"Monthes/Aug", "августа"}, {"Monthes/Sep", "сентября"},
                                    {"Monthes/Oct", "октября"}, {"Monthes/Nov", "ноября"},  {"Monthes/Dec", "декабря"}};
    const auto say = [names](const Word& word) {
        return names == DayNames::Russian ? QString(word.russian) : localised(word.key, word.russian);
    };
    if (date == today)
        return say({"Comon/today", "Сегодня"});
    if (date == today.addDays(1))
        return say({"Comon/tomorrow", "Завтра"});
    // Months count from 1 and the list from 0, so March, month 3, is entry 2. The year is not
    // shown.
    return QString::number(date.day()) + ' ' + say(months.value(date.month() - 1));
}

} // namespace

QList<DatetimeDayData> groupIntoDays(const QList<TimeSlot>& offered, QDate today, DayNames names)
{
    QList<DatetimeDayData> days;
    QDate lastDate;
    for (const TimeSlot& slot : offered) {
        // Read apart, since the place's clock may show an hour that the device's time zone skips.
        const QDate date = QDate::fromString(slot.datetime.section(' ', 0, 0), "yyyy-MM-dd");
        // Takes all that follows the first space, so a time with seconds, such as "10:00:30", does
        // not match the format and its slot is left out.
        const QString time = slot.datetime.section(' ', 1);
        if (!date.isValid() || !QTime::fromString(time, "HH:mm").isValid())
            continue;
        // `lastDate` starts out invalid, so the first readable slot opens a day and `days.last()`
        // has one to return. Only neighbours are compared: slots on the 3rd, 4th and 3rd again
        // make three days. Skipped slots do not get here and so do not split a day.
        if (std::exchange(lastDate, date) != date)
            days.append({nameOf(date, today, names), {}});
        days.last().times.append({time, slot.datetime, slot.isNow});
    }
    return days;
}

QString slotText(const QString& datetime, QDate today)
{
    const QList<DatetimeDayData> days = groupIntoDays({{datetime}}, today, DayNames::Localised);
    if (days.isEmpty())
        return {};
    // A day is created together with its first time, so both `first()` calls find an entry.
    return days.first().dayName + ' ' + localised("Comon/in", "в") + ' ' + days.first().times.first().timeName;
}
