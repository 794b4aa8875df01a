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
    return date.addDays(1 - date.day());
}

} // namespace

void Calendar::choose(QDate current, QObject* owner, std::function<void(QDate)> chosen)
{
    constexpr int typicalAge = 30;
    m_current = current;
    m_owner = owner;
    m_chosen = std::move(chosen);
    m_firstOfMonth = firstOfMonth(current.isValid() ? current : scene().clock().now().date().addYears(-typicalAge));

    QStringList names;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        names.append(capitalised(currentLocale().dayName(day, QLocale::ShortFormat)));
    weekdays = names;
    turn(0);
    BlitBlurShader::instance()->OpenPopUp(node());
}

void Calendar::turn(int months)
{
    const QDate today = scene().clock().now().date();
    m_firstOfMonth = std::clamp(m_firstOfMonth.addMonths(months), QDate(1900, 1, 1), firstOfMonth(today));
    year = QString::number(m_firstOfMonth.year());
    month = capitalised(currentLocale().standaloneMonthName(m_firstOfMonth.month()));
    chosenDay = m_current.isValid() && firstOfMonth(m_current) == m_firstOfMonth ? m_current.day() : 0;

    QVariantList cells;
    const QDate monday = m_firstOfMonth.addDays(Qt::Monday - m_firstOfMonth.dayOfWeek());
    for (QDate date = monday; date < monday.addDays(6 * 7); date = date.addDays(1))
        cells.append(date.month() == m_firstOfMonth.month() && date <= today ? date.day() : 0);
    days = cells;
}

void Calendar::pick(int day)
{
    close();
    if (m_owner)
        m_chosen(m_firstOfMonth.addDays(day - 1));
}

void Calendar::close()
{
    BlitBlurShader::instance()->ClosePopUp(node());
}
