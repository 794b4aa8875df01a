/*
 * Lets the customer pick a date by month or from a grid of years. choose keeps the current date,
 * the owner and the callback, then opens the pop-up; turning a month and picking a year both end
 * in showMonth, which holds the month in range and rebuilds the cells. pick closes the pop-up and
 * reports the date, while close alone reports nothing.
 */
#include "account/sign_in/calendar.h"

#include "engine/text/localisation.h"
#include "foundation/shell/backdrop.h"

namespace {

QLocale currentLocale()
{
    const QString& language = localisation().language();
    return language == "Kazakh" ? QLocale::Kazakh : language == "English" ? QLocale::English : QLocale::Russian;
}

QString capitalised(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1);
}

QDate firstOfMonth(QDate date)
{
    // The 17th goes back 16 days, and the 1st stays where it is.
    return date.addDays(1 - date.day());
}

constexpr int firstYear = 1900;

} // namespace

void Calendar::choose(QDate current, QObject* owner, std::function<void(QDate)> chosen)
{
    constexpr int typicalAge = 30;
    m_current = current;
    m_owner = owner;
    m_chosen = std::move(chosen);
    choosingYear = false;

    QVariantList offered;
    // The years run without gaps from firstYear, and chooseYear counts on that to find a year's
    // row.
    for (int offeredYear = firstYear; offeredYear <= scene().clock().now().date().year(); ++offeredYear)
        offered.append(offeredYear);
    years = offered;

    QStringList names;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        names.append(capitalised(currentLocale().dayName(day, QLocale::ShortFormat)));
    weekdays = names;
    // With no valid date to start from, it opens on the present month thirty years ago.
    showMonth(firstOfMonth(current.isValid() ? current : scene().clock().now().date().addYears(-typicalAge)));
    BlitBlurShader::instance()->OpenPopUp(node());
}

void Calendar::turn(int months)
{
    showMonth(m_firstOfMonth.addMonths(months));
}

void Calendar::chooseYear()
{
    choosingYear = !choosingYear;
    if (!choosingYear)
        return;
    // Rounds up so that a part-filled last row counts: 126 years in 4 columns make 32 rows.
    const int rows = (int(years.value().size()) + yearColumns - 1) / yearColumns;
    const int row = (year - firstYear) / yearColumns;
    const double shown = yearScroll->viewport->height();
    // Puts the year's row in the middle of the view. For 1996, row 24 of height 44 in a view of
    // 264, that is 1056 - 110 = 946. The clamp below stops at the ends of the grid, and at 0 if
    // the whole grid fits.
    const double top = row * yearHeight - (shown - yearHeight) / 2;
    yearScroll->SetPosition(0, std::clamp(top, 0.0, std::max(0.0, rows * yearHeight - shown)));
}

void Calendar::pickYear(int chosenYear)
{
    choosingYear = false;
    showMonth(QDate(chosenYear, m_firstOfMonth.month(), 1));
}

void Calendar::showMonth(QDate first)
{
    const QDate today = scene().clock().now().date();
    // Picking this year while a later month is shown falls back to the present month.
    m_firstOfMonth = std::clamp(first, QDate(firstYear, 1, 1), firstOfMonth(today));
    year = m_firstOfMonth.year();
    month = capitalised(currentLocale().standaloneMonthName(m_firstOfMonth.month()));
    // 0 marks no day, as when the current date lies in another month.
    chosenDay = m_current.isValid() && firstOfMonth(m_current) == m_firstOfMonth ? m_current.day() : 0;

    QVariantList cells;
    // If the 1st is a Wednesday, this goes back two days. At most six days come before the 1st, so
    // 31 more always fit into the 42 cells.
    const QDate monday = m_firstOfMonth.addDays(Qt::Monday - m_firstOfMonth.dayOfWeek());
    for (QDate date = monday; date < monday.addDays(6 * 7); date = date.addDays(1))
        cells.append(date.month() == m_firstOfMonth.month() && date <= today ? date.day() : 0);
    days = cells;
}

void Calendar::pick(int day)
{
    close();
    // The callback is skipped if its owner has been destroyed in the meantime. The day must be one
    // that was offered: 0 would give the last day of the month before.
    if (m_owner)
        m_chosen(m_firstOfMonth.addDays(day - 1));
}

void Calendar::close()
{
    BlitBlurShader::instance()->ClosePopUp(node());
}
