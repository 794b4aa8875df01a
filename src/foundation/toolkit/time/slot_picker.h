#pragma once

#include "foundation/toolkit/sheet/expanding_panel_movement.h"
#include "foundation/toolkit/time/slot_days.h"
#include "foundation/toolkit/wheel/scroll_mechanic.h"

/// Lets the customer pick one of the offered times on a day wheel and a time wheel.
class SlotPicker : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ExpandingPanelMovement, sheet)
    SCENE_REF(ScrollMechanic, daysScroll)
    SCENE_REF(ScrollMechanic, timeScroll)
    /// Without one the sheet says so and can only be closed.
    SCENE_STATE(bool, hasSlots, true)

public:
    using Chosen = std::function<void(const DatetimeTimeData&)>;

    /// Opens on the first time of the first day.
    void OpenDateTimeSelector(const QList<TimeSlot>& offered, DayNames names, Chosen onChosen);
    /// Closes the sheet and hands over the time under the wheels.
    Q_INVOKABLE void SelectDateTime();

protected:
    void onMade() override;

private:
    void showTimesOf(int day);

    QList<DatetimeDayData> datetimeData;
    Chosen m_onChosen;
};
