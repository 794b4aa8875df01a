/*
 * Turns offered slots into days with times and a chosen slot into a phrase, then drives the sheet
 * that lets a customer choose. The first two tests pass a fixed today, so the words for today and
 * tomorrow don't depend on the clock. The last one opens the sheet twice on the same picker and
 * collects what its callback hands back.
 */
#include "engine/text/localisation.h"
#include "foundation/toolkit/time/slot_picker.h"
#include "support/app.h"

using testing::ElementsAre;

namespace {

QStringList describe(const QList<DatetimeDayData>& days)
{
    QStringList lines;
    for (const DatetimeDayData& day : days) {
        lines.append(day.dayName + ':');
        for (const DatetimeTimeData& time : day.times)
            lines.last() += ' ' + time.timeName;
    }
    return lines;
}

} // namespace

TEST(Slots, OnlyNeighboursOfOneDateShareADayAndUnreadableOnesAreLeftOut)
{
    App app;
    // 18:00 on 1 May begins a second "today", because 2 May stands between it and the earlier
    // times. The word, the hour 25 and 30 February are dropped, and 1 May 2025 gets its date since
    // the year differs.
    const QList<TimeSlot> offered{{"2024-05-01 12:00"}, {"soon"},
                                  {"2024-05-01 12:30"}, {"2024-05-02 10:00"},
                                  {"2024-05-01 18:00"}, {"2024-05-03 25:00"},
                                  {"2024-02-30 10:00"}, {"2025-05-01 09:05"}};
    const QDate today(2024, 5, 1);
    localisation().setLanguage("English");
    // The language is English here, so Russian day names must come from the argument alone.
    EXPECT_THAT(describe(groupIntoDays(offered, today, DayNames::Russian)),
                ElementsAre("Сегодня: 12:00 12:30", "Завтра: 10:00", "Сегодня: 18:00", "1 мая: 09:05"));
    EXPECT_THAT(describe(groupIntoDays(offered, today, DayNames::Localised)),
                ElementsAre("Today: 12:00 12:30", "Tomorrow: 10:00", "Today: 18:00", "1 May: 09:05"));
}

TEST(Slots, AChosenSlotReadsAsADayAndATimeInTheChosenLanguage)
{
    App app;
    const QDate today(2026, 12, 30);
    struct Case {
        const char* language;
        const char* slot;
        const char* text;
    };
    // 31 December is tomorrow, while 1 January, two days on, gets its date. A slot without a time
    // gives an empty text.
    for (const Case& want :
         {Case{"Russian", "2026-12-30 10:00", "Сегодня в 10:00"}, Case{"Russian", "2026-12-31 23:30", "Завтра в 23:30"},
          Case{"Russian", "2027-01-01 09:05", "1 января в 09:05"},
          Case{"Kazakh", "2027-01-02 18:00", "2 қаңтар сағат 18:00"},
          Case{"English", "2026-12-31 10:00", "Tomorrow at 10:00"},
          Case{"English", "2027-03-03 10:00", "3 March at 10:00"}, Case{"English", "2027-03-03", ""}}) {
        localisation().setLanguage(want.language);
        EXPECT_EQ(slotText(want.slot, today), want.text) << want.language << " " << want.slot;
    }
}

TEST(Slots, TheTimeWheelFollowsTheDayAndAnEmptySheetChoosesNothing)
{
    App app;
    auto* picker = app.load("SlotSheet {}")->componentInChildren<SlotPicker>();
    QStringList chosen;
    const auto open = [&](const QList<TimeSlot>& offered) {
        picker->OpenDateTimeSelector(offered, DayNames::Localised, [&](const auto& time) { chosen << time.datetime; });
        app.settle();
    };

    open({{"2030-05-01 12:00", true}, {"2030-05-01 12:30"}, {"2030-05-02 10:00"}});
    EXPECT_TRUE(app.shows("Сейчас"));
    // Dragging up by 50 brings the second day under the choice, whose only time is 10:00.
    const QPointF days = Stage::centreOf(app.find("DayWheel"));
    app.drag(days, days - QPointF(0, 50));
    app.tap("ChooseSlot");

    open({{"never"}});
    app.tap("Закрыть");
    EXPECT_THAT(chosen, ElementsAre("2030-05-02 10:00"));
}
