#pragma once
// Date-times as days since 30 December 1899, the time of day as the fraction.
#include <QDateTime>

using TDateTime = double;

TDateTime Now();                               // local date and time
TDateTime DateTimeFromQt(const QDateTime& dt); // local wall-clock fields of dt
QDateTime DateTimeToQt(TDateTime value);       // local time
// The long date form of the user's locale ("Sunday, 14 December 2026" and the like).
QString FormatLongDate(TDateTime value);
