#pragma once
// Date-times as days since 30 December 1899, the time of day as the fraction.
#include <QDateTime>

using TDateTime = double;

TDateTime Now();                               // local date and time
TDateTime DateTimeFromQt(const QDateTime& dt); // local wall-clock fields of dt
// Local time; invalid for a value that is no date (see IsDateTimeValue).
QDateTime DateTimeToQt(TDateTime value);
// A finite value from 1 January 0001 to 31 December 9999: the dates a date-time can show.
bool IsDateTimeValue(TDateTime value);
// The long date form of the user's locale ("Sunday, 14 December 2026" and the like); empty
// for a value that is no date.
QString FormatLongDate(TDateTime value);
