// Date arithmetic of the Date built-ins: time values (milliseconds since 1970-01-01T00:00:00Z, always UTC,
// NaN for an invalid date), the calendar fields of a time value, Date.UTC, Date.parse and toISOString.
#pragma once
#include <cstddef>

constexpr double JS_MS_PER_DAY = 86400000.0;

double Date_DaysInYear(double year);
double Date_DayFromYear(double year);
double Date_TimeFromYear(double year);
double Date_YearFromTime(double t);
bool Date_InLeapYear(double t);
int Date_MonthFromTime(double t); // 0..11
int Date_DateFromTime(double t);  // 1..31

// NaN when any argument is not finite; the components are floored.
double Date_MakeTime(double hours, double minutes, double seconds, double ms);
double Date_MakeDay(double year, double month, double date);
double Date_MakeDate(double day, double time);
// NaN when not finite or beyond 8.64e15 in magnitude, else floored.
double Date_TimeClip(double t);

// Date.UTC and new Date(year, month, ...): `count` components (year, month, date, hours, minutes, seconds,
// ms; missing ones default to 0, 0, 1, 0...), a year 0..99 taken as 1900 + year, clipped.
double Date_FromComponents(const double* components, int count);

// Date.parse: "YYYY-MM-DDTHH:mm:ss.sss" read as far as it fits, fields beyond that at their defaults,
// then an optional "Z" or "+HH:mm"/"-HH:mm" offset once the time has its hours and minutes. A text that
// does not start with four digits gives 0. Never NaN.
double Date_Parse(const char* text);

// toISOString's "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ"; false (nothing written) for a time value that is
// not finite or whose year has more than four digits either way.
bool Date_ISOText(double t, char* out, size_t size);
