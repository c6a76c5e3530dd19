// Date-time values and their calendar fields, over the C library's time conversions.
#include "runner/builtins/DateTime.h"

#include <climits>
#include <cmath>
#include <ctime>



// Midnight is therefore not a whole number: second 86400 gives 86400.5 / 86400 + 25569, about
// 25570.0000058.
double Date_SecondsToValue(int64_t seconds)
{
    // The half second makes the truncation back to seconds give the same whole second.
    return (static_cast<double>(seconds) + 0.5) / 86400.0 + 25569.0;
}

bool Date_ValueToSeconds(double value, int64_t* seconds)
{
    double s = (value - 25569.0) * 86400.0;
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // limit lies just under 2^63, about 9.223e18, which keeps the cast below defined.
    if (!(s > -9.2e18 && s < 9.2e18)) return false;
    *seconds = static_cast<int64_t>(s);
    return true;
}

bool Date_Split(int64_t seconds, bool utc, DateFields* fields)
{
    // This is where times before 1970 become failures for every reader that splits a value.
    if (seconds < 0) return false;
    time_t t = static_cast<time_t>(seconds);
    struct tm tm {};
    bool ok = (utc || g_Builtins.dateTimeZone == 0) ? gmtime_r(&t, &tm) != nullptr : localtime_r(&t, &tm) != nullptr;
    if (!ok) return false;
    // struct tm counts years from 1900 and months from 0; Date_Join undoes both offsets.
    fields->year = tm.tm_year + 1900;
    fields->month = tm.tm_mon + 1;
    fields->day = tm.tm_mday;
    fields->hour = tm.tm_hour;
    fields->minute = tm.tm_min;
    fields->second = tm.tm_sec;
    fields->weekday = tm.tm_wday;
    fields->yearDay = tm.tm_yday;
    // A negative tm_isdst means unknown and counts as no daylight saving.
    fields->daylightSaving = tm.tm_isdst > 0;
    return true;
}

int64_t Date_Join(const DateFields& fields, bool utc)
{
    // 64-bit arithmetic, so taking 1900 from a very small year cannot wrap. Month needs no upper
    // check, because subtracting 1 only moves it away from the upper limit.
    int64_t year = static_cast<int64_t>(fields.year) - 1900;
    int64_t month = static_cast<int64_t>(fields.month) - 1;
    if (year < INT_MIN || year > INT_MAX || month < INT_MIN) return -1;
    struct tm tm {};
    tm.tm_year = static_cast<int>(year);
    tm.tm_mon = static_cast<int>(month);
    tm.tm_mday = fields.day;
    tm.tm_hour = fields.hour;
    tm.tm_min = fields.minute;
    tm.tm_sec = fields.second;
    tm.tm_isdst = -1; // daylight saving as the library decides
    time_t t = (utc || g_Builtins.dateTimeZone == 0) ? timegm(&tm) : mktime(&tm);
    // A library failure and a time before 1970 both come out as -1, so callers test for a negative
    // result only.
    return t < 0 ? -1 : static_cast<int64_t>(t);
}

bool Date_SplitValue(double value, bool utc, DateFields* fields)
{
    int64_t seconds;
    return Date_ValueToSeconds(value, &seconds) && Date_Split(seconds, utc, fields);
}

int64_t Date_CurrentSeconds() { return static_cast<int64_t>(time(nullptr)); }

bool Date_Now(DateFields* fields) { return Date_Split(Date_CurrentSeconds(), false, fields); }

bool Date_IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t Date_DaysInMonth(int32_t month, int32_t year)
{
    // February stands at its ordinary length; the leap day is added in the return below.
    static const int32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return (month == 2 && Date_IsLeapYear(year)) ? 29 : kLengths[month - 1];
}

bool Date_IsValidDate(int32_t day, int32_t month, int32_t year)
{
    // The lower bound agrees with Date_Split and Date_Join, which refuse times before 1970. There
    // is no upper bound on the year.
    if (year < 1970 || month < 1 || month > 12) return false;
    return day >= 1 && day <= Date_DaysInMonth(month, year);
}

int64_t Date_SecondsIntoYear(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
{
    int64_t days = 0;
    for (int32_t m = 1; m < month && m <= 12; ++m) days += Date_DaysInMonth(m, year);
    // The day counts from 1, hence the -1: for 1 March 2024 the loop adds 31 + 29 = 60 days,
    // giving 60 * 86400 = 5184000 seconds at midnight.
    return (days + day - 1) * 86400 + static_cast<int64_t>(hour) * 3600 + minute * 60 + second;
}
