#include "toolkit/DateTimeUn.h"

#include <QLocale>
#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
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
    if (!std::isfinite(value))
        value = 0;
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
