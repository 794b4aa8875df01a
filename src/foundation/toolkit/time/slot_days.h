#pragma once

#include <QDate>
#include <QList>
#include <QString>

/// A time that the server offers.
struct TimeSlot {
    /// "yyyy-MM-dd HH:mm"
    QString datetime;
    /// It means "as soon as possible".
    bool isNow = false;
};

/// One row of the time wheel.
struct DatetimeTimeData {
    /// "HH:mm"
    QString timeName;
    /// As the server sent it, and as it wants it back.
    QString datetime;
    bool isNow = false;
};

/// One row of the day wheel; it has at least one time.
struct DatetimeDayData {
    QString dayName;
    QList<DatetimeTimeData> times;
};

enum class DayNames { Localised, Russian };

/// A slot as the app writes a time everywhere: "Сегодня в 10:00", "3 марта в 10:00"; empty when it cannot be read.
QString slotText(const QString& datetime, QDate today);

/// Gathers neighbouring slots of one date into a day, keeping their order. A slot that cannot be read is left out.
QList<DatetimeDayData> groupIntoDays(const QList<TimeSlot>& offered, QDate today, DayNames names);
