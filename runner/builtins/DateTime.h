// Date-time values (days since 30 December 1899, 25569 is 1 January 1970 UTC) and their calendar fields,
// split and joined in local time or in UTC as the runner's time-zone setting says.
#pragma once
#include <cstdint>

#include "runner/builtins/BuiltinsState.h"

// Calendar fields as game code sees them: month 1..12, weekday 0 (Sunday) .. 6, day of the year 0..365.
struct DateFields {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t weekday = 0;
    int32_t yearDay = 0;
    bool daylightSaving = false;
};


double  Date_SecondsToValue(int64_t seconds);
// False for a value whose seconds do not fit a 64-bit count (NaN, infinities, far out).
bool    Date_ValueToSeconds(double value, int64_t* seconds);
// Fields of the seconds, per the setting (utc forces UTC); false before 1970 or beyond the library's reach.
bool    Date_Split(int64_t seconds, bool utc, DateFields* fields);
// Seconds of the fields (month 1-based, out-of-range fields carry over); -1 for a date before 1970.
int64_t Date_Join(const DateFields& fields, bool utc);
// Splits a value; false when it cannot be split.
bool    Date_SplitValue(double value, bool utc, DateFields* fields);

// Seconds since 1970 now, and the current time split per the setting (the current_* variables read it).
int64_t Date_CurrentSeconds();
bool    Date_Now(DateFields* fields);

bool    Date_IsLeapYear(int32_t year);
int32_t Date_DaysInMonth(int32_t month, int32_t year);
bool    Date_IsValidDate(int32_t day, int32_t month, int32_t year);
int64_t Date_SecondsIntoYear(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);

// Registers the date and time built-ins; part of the miscellaneous family's registration.
void InitDateFunctions();
