// The date_* built-ins: create, check, shift, split, compare and print date-time values.
#include <clocale>
#include <cmath>
#include <ctime>

#include "runner/builtins/BuiltinDefine.h"
#include "runner/builtins/DateTime.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/RuntimeError.h"

namespace {

// Seconds that stand for a failed conversion. Date_SecondsToValue turns them into -0.5 / 86400 +
// 25569, about 25568.999994, just below the first day of 1970.
constexpr int64_t kFailedSeconds = -1;

void SetReal(ScriptValue& result, double v) { Value_SetReal(&result, v); }

// Joins for the create built-ins: a failed join is the fatal error, then the value of -1 seconds.
void CreateFrom(ScriptValue& result, const DateFields& fields)
{
    // The fields count as local time or UTC as the time-zone setting says. Out-of-range fields
    // carry over, so 32 January becomes 1 February and is no error.
    int64_t seconds = Date_Join(fields, false);
    if (seconds < 0) {
        Code_RuntimeError("invalid date conversion - dates earlier than 1 Jan 1970 will be incorrect");
        seconds = kFailedSeconds;
    }
    SetReal(result, Date_SecondsToValue(seconds));
}

// The casts fold the lower bound into the upper one: -1 becomes 4294967295 and fails the test for
// < 24. Second 60 is refused, so a leap second does not count as valid.
bool TimeValid(int32_t hour, int32_t minute, int32_t second)
{
    return static_cast<uint32_t>(hour) < 24 && static_cast<uint32_t>(minute) < 60 && static_cast<uint32_t>(second) < 60;
}

// The unit ShiftValue adds to. Week has no field in DateFields and is added as days.
enum class Shift { Year, Month, Week, Day, Hour, Minute, Second };

// Adds the amount to one field of the value split in UTC and joins in UTC, carrying overflow.
void ShiftValue(ScriptValue& result, ScriptValue* args, Shift shift)
{
    double value = Arg_GetReal(args, 0);
    // Held in 64 bits so that neither the multiplication by 7 for weeks nor the sum with the field
    // can overflow a 32-bit amount.
    int64_t amount = Arg_GetInt32(args, 1);
    DateFields f;
    // Split and join both force UTC, so a day is 86400 seconds here whatever the setting, and no
    // daylight-saving change can move the hour. A value that cannot be split gives a plain -1.0,
    // unlike a failed join below, which gives the value of -1 seconds.
    if (!Date_SplitValue(value, true, &f)) {
        SetReal(result, -1.0);
        return;
    }
    int32_t* field = nullptr;
    switch (shift) {
    case Shift::Year: field = &f.year; break;
    case Shift::Month: field = &f.month; break;
    case Shift::Week: amount *= 7; field = &f.day; break;
    case Shift::Day: field = &f.day; break;
    case Shift::Hour: field = &f.hour; break;
    case Shift::Minute: field = &f.minute; break;
    case Shift::Second: field = &f.second; break;
    }
    // The sum may leave the field's normal range; Date_Join carries it. Month 11 plus 3 is 14,
    // which becomes February of the next year.
    int64_t shifted = *field + amount;
    int64_t seconds = kFailedSeconds;
    // DateFields holds 32-bit fields, so a sum that does not fit is never stored and the result
    // stays the failed one.
    if (shifted >= INT32_MIN && shifted <= INT32_MAX) {
        *field = static_cast<int32_t>(shifted);
        seconds = Date_Join(f, true);
    }
    // The value is rebuilt from whole seconds, so a fraction of a second in the argument is lost
    // even when the amount is 0.
    SetReal(result, Date_SecondsToValue(seconds < 0 ? kFailedSeconds : seconds));
}

// Field readers: the value split per the setting, or the failure result.
template <typename Read>
void ReadField(ScriptValue& result, ScriptValue* args, double failure, Read read)
{
    DateFields f;
    // False means the time-zone setting applies, so the same value can give another hour, day or
    // even year after date_set_timezone.
    bool ok = Date_SplitValue(Arg_GetReal(args, 0), false, &f);
    // The failure result is chosen by each caller: -1 for the plain fields, 0 for the counts
    // within a year, 365 for the length of the year.
    SetReal(result, ok ? static_cast<double>(read(f)) : failure);
}

// Counts from 0: 1 January 00:00:00 gives 0. The hour, minute and second readers divide this count
// by their unit.
int64_t SecondsIntoYear(const DateFields& f)
{
    return Date_SecondsIntoYear(f.year, f.month, f.day, f.hour, f.minute, f.second);
}

// The distance between two values in days, times the units per day. The order of the arguments
// does not matter and fractions stay: 1.5 days with factor 24 gives 36 hours.
void Span(ScriptValue& result, ScriptValue* args, double factor)
{
    double a = Arg_GetReal(args, 0);
    double b = Arg_GetReal(args, 1);
    SetReal(result, std::fabs(a - b) * factor);
}

// An exact comparison; the maths tolerance in g_Builtins is not used. Passing 32-bit integers is
// fine, since a double holds each of them exactly.
int32_t Compare(double a, double b) { return a == b ? 0 : (a > b ? 1 : -1); }

void Text(ScriptValue& result, ScriptValue* args, const char* format)
{
    DateFields f;
    int64_t seconds;
    struct tm tm {};
    double value = Arg_GetReal(args, 0);
    // The split is made as a check: it turns away times before 1970 and those the library cannot
    // convert, so the conversion below works on a time already known to split.
    if (!Date_ValueToSeconds(value, &seconds) || !Date_Split(seconds, false, &f)) {
        Value_SetString(&result, "invalid time");
        return;
    }
    time_t t = static_cast<time_t>(seconds);
    // The same choice of zone as in Date_Split, so the text agrees with what the field readers
    // give for this value.
    if (g_Builtins.dateTimeZone == 0)
        gmtime_r(&t, &tm);
    else
        localtime_r(&t, &tm);
    char text[1024];
    // The empty name selects the environment's locale, which the %c, %x and %X formats depend on.
    // The locale belongs to the whole process, so it is set for strftime alone and LC_TIME goes
    // back to "C" straight after.
    setlocale(LC_TIME, "");
    size_t n = strftime(text, sizeof text, format, &tm);
    setlocale(LC_TIME, "C");
    // strftime returns 0 when the text does not fit and leaves the buffer's content unspecified;
    // the terminator at 0 then makes it an empty string.
    text[n] = '\0';
    Value_SetString(&result, text);
}

} // namespace

// The table registers this one function for the current datetime, date and time, so all three
// names give the full value with both day and time of day. The setting plays no part in it.
VEXA_BUILTIN(F_DateCurrentDateTime) { SetReal(result, Date_SecondsToValue(Date_CurrentSeconds())); }

VEXA_BUILTIN(F_DateCreateDateTime)
{
    DateFields f;
    f.year = Arg_GetInt32(args, 0);
    f.month = Arg_GetInt32(args, 1);
    f.day = Arg_GetInt32(args, 2);
    f.hour = Arg_GetInt32(args, 3);
    f.minute = Arg_GetInt32(args, 4);
    f.second = Arg_GetInt32(args, 5);
    CreateFrom(result, f);
}

// Hour, minute and second keep their default of 0, so the value is midnight in the zone of the
// setting.
VEXA_BUILTIN(F_DateCreateDate)
{
    DateFields f;
    f.year = Arg_GetInt32(args, 0);
    f.month = Arg_GetInt32(args, 1);
    f.day = Arg_GetInt32(args, 2);
    CreateFrom(result, f);
}

VEXA_BUILTIN(F_DateCreateTime)
{
    // The time of day on 1 January 1970, or on 2 January where the local zone puts the first day before 1970.
    DateFields f;
    f.year = 1970;
    f.month = 1;
    f.day = 1;
    f.hour = Arg_GetInt32(args, 0);
    f.minute = Arg_GetInt32(args, 1);
    f.second = Arg_GetInt32(args, 2);
    // A trial join decides the day. In a zone two hours ahead of UTC, 01:00 on 1 January is -3600
    // seconds and fails, while 01:00 on 2 January is 82800 seconds and works.
    if (Date_Join(f, false) < 0) f.day = 2;
    CreateFrom(result, f);
}

VEXA_BUILTIN(F_DateValidDateTime)
{
    int32_t year = Arg_GetInt32(args, 0), month = Arg_GetInt32(args, 1), day = Arg_GetInt32(args, 2);
    int32_t hour = Arg_GetInt32(args, 3), minute = Arg_GetInt32(args, 4), second = Arg_GetInt32(args, 5);
    // Date_IsValidDate takes the day first, the reverse of the script's argument order. Unlike the
    // create built-ins, nothing carries over here: 31 April gives 0.
    SetReal(result, Date_IsValidDate(day, month, year) && TimeValid(hour, minute, second));
}

VEXA_BUILTIN(F_DateValidDate)
{
    int32_t year = Arg_GetInt32(args, 0), month = Arg_GetInt32(args, 1), day = Arg_GetInt32(args, 2);
    SetReal(result, Date_IsValidDate(day, month, year));
}

VEXA_BUILTIN(F_DateValidTime)
{
    int32_t hour = Arg_GetInt32(args, 0), minute = Arg_GetInt32(args, 1), second = Arg_GetInt32(args, 2);
    SetReal(result, TimeValid(hour, minute, second));
}

// The script's number is the reverse of the stored one: 0 selects local time and is stored as 1,
// any other number selects UTC and is stored as 0. F_DateGetTimeZone must turn it back the same
// way.
VEXA_BUILTIN(F_DateSetTimeZone)
{
    g_Builtins.dateTimeZone = Arg_GetInt32(args, 0) == 0 ? 1 : 0;
    SetReal(result, 0.0);
}

// Gives 0 for local time, which is also the answer after a reset, and 1 for UTC.
VEXA_BUILTIN(F_DateGetTimeZone) { SetReal(result, g_Builtins.dateTimeZone == 0 ? 1.0 : 0.0); }

// 29 February 2020 plus one year is joined as 29 February 2021 and comes out as 1 March 2021.
VEXA_BUILTIN(F_DateIncYear) { ShiftValue(result, args, Shift::Year); }
// The day is not clipped to the shorter month: 31 January plus one month is joined as 31 February,
// which gives 3 March, or 2 March in a leap year.
VEXA_BUILTIN(F_DateIncMonth) { ShiftValue(result, args, Shift::Month); }
VEXA_BUILTIN(F_DateIncWeek) { ShiftValue(result, args, Shift::Week); }
VEXA_BUILTIN(F_DateIncDay) { ShiftValue(result, args, Shift::Day); }
VEXA_BUILTIN(F_DateIncHour) { ShiftValue(result, args, Shift::Hour); }
VEXA_BUILTIN(F_DateIncMinute) { ShiftValue(result, args, Shift::Minute); }
VEXA_BUILTIN(F_DateIncSecond) { ShiftValue(result, args, Shift::Second); }

VEXA_BUILTIN(F_DateGetYear) { ReadField(result, args, -1, [](const DateFields& f) { return f.year; }); }
VEXA_BUILTIN(F_DateGetMonth) { ReadField(result, args, -1, [](const DateFields& f) { return f.month; }); }
VEXA_BUILTIN(F_DateGetDay) { ReadField(result, args, -1, [](const DateFields& f) { return f.day; }); }
VEXA_BUILTIN(F_DateGetHour) { ReadField(result, args, -1, [](const DateFields& f) { return f.hour; }); }
VEXA_BUILTIN(F_DateGetMinute) { ReadField(result, args, -1, [](const DateFields& f) { return f.minute; }); }
VEXA_BUILTIN(F_DateGetSecond) { ReadField(result, args, -1, [](const DateFields& f) { return f.second; }); }
VEXA_BUILTIN(F_DateGetWeekday) { ReadField(result, args, -1, [](const DateFields& f) { return f.weekday; }); }
// Blocks of seven days counted from 1 January, starting at 0, not calendar weeks: day of the year
// 6 is still week 0, day 7 is week 1 and day 364 is week 52.
VEXA_BUILTIN(F_DateGetWeek) { ReadField(result, args, -1, [](const DateFields& f) { return f.yearDay / 7; }); }

VEXA_BUILTIN(F_DateGetDayOfYear)
{
    ReadField(result, args, 0, [](const DateFields& f) {
        // The extra day makes the count start at 1: for 1 January the seconds are 86400 plus the
        // time of day, and the integer division drops the time.
        return Date_SecondsIntoYear(f.year, f.month, f.day + 1, f.hour, f.minute, f.second) / 86400;
    });
}
// 2 January 05:30 is 106200 seconds into the year, which gives 29.
VEXA_BUILTIN(F_DateGetHourOfYear) { ReadField(result, args, 0, [](const DateFields& f) { return SecondsIntoYear(f) / 3600; }); }
VEXA_BUILTIN(F_DateGetMinuteOfYear) { ReadField(result, args, 0, [](const DateFields& f) { return SecondsIntoYear(f) / 60; }); }
VEXA_BUILTIN(F_DateGetSecondOfYear) { ReadField(result, args, 0, [](const DateFields& f) { return SecondsIntoYear(f); }); }

VEXA_BUILTIN(F_DateDaysInMonth)
{
    // The argument is a date value, not a month number; month and year come from splitting it.
    ReadField(result, args, 0, [](const DateFields& f) { return Date_DaysInMonth(f.month, f.year); });
}
VEXA_BUILTIN(F_DateDaysInYear)
{
    ReadField(result, args, 365, [](const DateFields& f) { return Date_IsLeapYear(f.year) ? 366 : 365; });
}
VEXA_BUILTIN(F_DateLeapYear)
{
    ReadField(result, args, 0, [](const DateFields& f) { return Date_IsLeapYear(f.year) ? 1 : 0; });
}

VEXA_BUILTIN(F_DateIsToday)
{
    DateFields f, now;
    // Both splits follow the same setting, so "today" begins at midnight in that zone. A value
    // that cannot be split gives 0.
    bool ok = Date_SplitValue(Arg_GetReal(args, 0), false, &f) && Date_Now(&now);
    SetReal(result, ok && f.year == now.year && f.month == now.month && f.yearDay == now.yearDay);
}

// One divided by 365.25, the mean year with leap days: 1461 days give 4, while 365 days give
// slightly less than 1.
VEXA_BUILTIN(F_DateYearSpan) { Span(result, args, 0.0027378507871321013); }
// Twelve divided by 365.25, so a month is a twelfth of the mean year whatever months the two dates
// lie in.
VEXA_BUILTIN(F_DateMonthSpan) { Span(result, args, 0.03285420944558522); }
VEXA_BUILTIN(F_DateWeekSpan) { Span(result, args, 0.14285714285714285); }
VEXA_BUILTIN(F_DateDaySpan) { Span(result, args, 1.0); }
VEXA_BUILTIN(F_DateHourSpan) { Span(result, args, 24.0); }
VEXA_BUILTIN(F_DateMinuteSpan) { Span(result, args, 1440.0); }
VEXA_BUILTIN(F_DateSecondSpan) { Span(result, args, 86400.0); }

VEXA_BUILTIN(F_DateCompareDateTime)
{
    double a = Arg_GetReal(args, 0);
    double b = Arg_GetReal(args, 1);
    SetReal(result, Compare(a, b));
}

// Both arguments are 32-bit whole numbers before they are compared, whereas F_DateCompareTime
// looks only at what follows the point.
VEXA_BUILTIN(F_DateCompareDate)
{
    int32_t a = Arg_GetInt32(args, 0);
    int32_t b = Arg_GetInt32(args, 1);
    SetReal(result, Compare(a, b));
}

VEXA_BUILTIN(F_DateCompareTime)
{
    double a = Arg_GetReal(args, 0);
    double b = Arg_GetReal(args, 1);
    // The fraction is the time of day in UTC, since whole values fall on midnight UTC; the setting
    // does not shift it. 25569.25 and 25600.25 compare as equal, both being 06:00.
    SetReal(result, Compare(a - std::trunc(a), b - std::trunc(b)));
}

VEXA_BUILTIN(F_DateDateOf) { SetReal(result, Arg_GetInt32(args, 0)); }

// 25569.75 gives 0.75, that is 18:00 UTC. Taken as a date value the result lies before 1970, so
// the field readers answer it with their failure result.
VEXA_BUILTIN(F_DateTimeOf)
{
    double v = Arg_GetReal(args, 0);
    SetReal(result, v - std::trunc(v));
}

// The three text built-ins differ only in the format: %c is the locale's date and time, %x its
// date, %X its time.
VEXA_BUILTIN(F_DateDateTimeString) { Text(result, args, "%c"); }
VEXA_BUILTIN(F_DateDateString) { Text(result, args, "%x"); }
VEXA_BUILTIN(F_DateTimeString) { Text(result, args, "%X"); }

namespace {
// The first number of a row matches the arguments its function reads. The functions index args
// without testing argc, so the two must change together.
const BuiltinRegistration kDateBuiltins[] = {
    {"date_current_datetime", F_DateCurrentDateTime, 0, 0},
    {"date_current_date", F_DateCurrentDateTime, 0, 0},
    {"date_current_time", F_DateCurrentDateTime, 0, 0},
    {"date_create_datetime", F_DateCreateDateTime, 6, 0},
    {"date_create_date", F_DateCreateDate, 3, 0},
    {"date_create_time", F_DateCreateTime, 3, 0},
    {"date_valid_datetime", F_DateValidDateTime, 6, 0},
    {"date_valid_date", F_DateValidDate, 3, 0},
    {"date_valid_time", F_DateValidTime, 3, 0},
    {"date_inc_year", F_DateIncYear, 2, 0},
    {"date_inc_month", F_DateIncMonth, 2, 0},
    {"date_inc_week", F_DateIncWeek, 2, 0},
    {"date_inc_day", F_DateIncDay, 2, 0},
    {"date_inc_hour", F_DateIncHour, 2, 0},
    {"date_inc_minute", F_DateIncMinute, 2, 0},
    {"date_inc_second", F_DateIncSecond, 2, 0},
    {"date_get_year", F_DateGetYear, 1, 0},
    {"date_get_month", F_DateGetMonth, 1, 0},
    {"date_get_week", F_DateGetWeek, 1, 0},
    {"date_get_day", F_DateGetDay, 1, 0},
    {"date_get_hour", F_DateGetHour, 1, 0},
    {"date_get_minute", F_DateGetMinute, 1, 0},
    {"date_get_second", F_DateGetSecond, 1, 0},
    {"date_get_weekday", F_DateGetWeekday, 1, 0},
    {"date_get_day_of_year", F_DateGetDayOfYear, 1, 0},
    {"date_get_hour_of_year", F_DateGetHourOfYear, 1, 0},
    {"date_get_minute_of_year", F_DateGetMinuteOfYear, 1, 0},
    {"date_get_second_of_year", F_DateGetSecondOfYear, 1, 0},
    {"date_year_span", F_DateYearSpan, 2, 0},
    {"date_month_span", F_DateMonthSpan, 2, 0},
    {"date_week_span", F_DateWeekSpan, 2, 0},
    {"date_day_span", F_DateDaySpan, 2, 0},
    {"date_hour_span", F_DateHourSpan, 2, 0},
    {"date_minute_span", F_DateMinuteSpan, 2, 0},
    {"date_second_span", F_DateSecondSpan, 2, 0},
    {"date_compare_datetime", F_DateCompareDateTime, 2, 0},
    {"date_compare_date", F_DateCompareDate, 2, 0},
    {"date_compare_time", F_DateCompareTime, 2, 0},
    {"date_date_of", F_DateDateOf, 1, 0},
    {"date_time_of", F_DateTimeOf, 1, 0},
    {"date_datetime_string", F_DateDateTimeString, 1, 0},
    {"date_date_string", F_DateDateString, 1, 0},
    {"date_time_string", F_DateTimeString, 1, 0},
    {"date_leap_year", F_DateLeapYear, 1, 0},
    {"date_is_today", F_DateIsToday, 1, 0},
    {"date_set_timezone", F_DateSetTimeZone, 1, 0},
    {"date_get_timezone", F_DateGetTimeZone, 0, 0},
    {"date_days_in_month", F_DateDaysInMonth, 1, 0},
    {"date_days_in_year", F_DateDaysInYear, 1, 0},
};
// Adding or removing a row stops the build until this number is changed as well.
static_assert(sizeof kDateBuiltins / sizeof kDateBuiltins[0] == 49, "the 49 date built-ins");
} // namespace

void InitDateFunctions()
{
    Code_Function_AddTable(kDateBuiltins);
}
