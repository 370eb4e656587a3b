#include "toolkit/DateTimeUn.h"

#include <QLocale>
#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
// Days from the epoch to 1 January 0001, and to the day after 31 December 9999.
constexpr double kFirstDay = -693593.0;
constexpr double kPastLastDay = 2958466.0;
}

bool IsDateTimeValue(TDateTime value)
{
    // Before the epoch the fraction counts forward, so -693593.5 is still on the first day.
    return std::isfinite(value) && value > kFirstDay - 1 && value < kPastLastDay;
}

TDateTime DateTimeFromQt(const QDateTime& dt)
{
    double days = static_cast<double>(kEpoch.daysTo(dt.date()));
    double frac = dt.time().msecsSinceStartOfDay() / kMsPerDay;
    // Before the epoch the fraction still counts forward from midnight: -1.25 is 29 Dec 1899, 06:00.
    return days >= 0 ? days + frac : days - frac;
}

TDateTime Now()
{
    return DateTimeFromQt(QDateTime::currentDateTime());
}

QDateTime DateTimeToQt(TDateTime value)
{
    if (!IsDateTimeValue(value))
        return QDateTime();
    double whole = std::trunc(value);
    double frac = std::fabs(value - whole);
    qint64 ms = std::llround(frac * kMsPerDay);
    if (ms >= static_cast<qint64>(kMsPerDay))
        ms = static_cast<qint64>(kMsPerDay) - 1;
    QDate date = kEpoch.addDays(static_cast<qint64>(whole));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QString FormatLongDate(TDateTime value)
{
    QLocale locale = QLocale::system();
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    if (pattern.isEmpty())
        pattern = QStringLiteral("MMMM d, yyyy");
    return locale.toString(DateTimeToQt(value).date(), pattern);
}
