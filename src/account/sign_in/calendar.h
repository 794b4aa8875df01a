#pragma once

#include "engine/scene/component.h"
#include "foundation/toolkit/scroll/scroll_advanced.h"
#include "platform/system/date_chooser.h"

/// A small calendar in a pop-up that stands in for a phone's date picker. It offers no day after today. The year is
/// chosen from a grid of years, since a birth date lies decades back.
class Calendar : public Component, public DateChooser {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollAdvanced, yearScroll)
    SCENE_VALUE(int, yearColumns, 4)
    SCENE_VALUE(double, yearHeight, 44)
    SCENE_STATE(int, year)
    SCENE_STATE(QString, month)
    SCENE_STATE(QStringList, weekdays)
    /// Six weeks from a Monday; a cell that offers no day is 0.
    SCENE_STATE(QVariantList, days)
    SCENE_STATE(int, chosenDay)
    /// The years that can be chosen, oldest first.
    SCENE_STATE(QVariantList, years)
    /// The year grid is shown in place of the days.
    SCENE_STATE(bool, choosingYear)
public:
    void choose(QDate current, QObject* owner, std::function<void(QDate)> chosen) override;

    Q_INVOKABLE void turn(int months);
    Q_INVOKABLE void pick(int day);
    /// Shows the year grid with the shown year in its middle, or goes back to the days.
    Q_INVOKABLE void chooseYear();
    Q_INVOKABLE void pickYear(int chosenYear);
    Q_INVOKABLE void close();

private:
    /// Keeps the month within the years offered.
    void showMonth(QDate firstOfMonth);

    QDate m_current;
    QDate m_firstOfMonth;
    QPointer<QObject> m_owner;
    std::function<void(QDate)> m_chosen;
};
