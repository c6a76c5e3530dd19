// Date arithmetic of the Date built-ins.
#include "runner/scriptobj/builtins/DateArithmetic.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "runner/core/Utf8.h"

namespace {
// Days before each month in a common year. In a leap year MonthStart adds one from March (index 2)
// on: 59 becomes 60.
const int kMonthStart[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Remainder that is never negative for a positive `b`. fmod keeps the sign of `a`, so Mod(-1, 12)
// turns -1 into 11; times before 1970 and negative months depend on this.
double Mod(double a, double b)
{
    double r = std::fmod(a, b);
    return r < 0 ? r + b : r;
}

// The first day of month `m` (0..11) within a year.
double MonthStart(int m, bool leap) { return kMonthStart[m] + (leap && m >= 2 ? 1 : 0); }
}

double Date_DaysInYear(double y)
{
    // 2000 divides by 400 and has 366 days; 1900 divides by 100 but not by 400 and has 365.
    return std::fmod(y, 4) == 0 && (std::fmod(y, 100) != 0 || std::fmod(y, 400) == 0) ? 366 : 365;
}

double Date_DayFromYear(double y)
{
    // The floor terms count the leap days between 1970 and the year, and go negative before it.
    // For 1973: 3 * 365 + 1 - 0 + 0 = 1096, the extra day being that of 1972.
    return 365 * (y - 1970) + std::floor((y - 1969) / 4) - std::floor((y - 1901) / 100) + std::floor((y - 1601) / 400);
}

double Date_TimeFromYear(double y) { return JS_MS_PER_DAY * Date_DayFromYear(y); }

double Date_YearFromTime(double t)
{
    // The mean year length gives only a first guess, which the two loops below move to the year
    // that contains `t`. For 1 January 1971, day 365, the guess is 0.999 floored, so 1970; the
    // second loop then steps to 1971.
    double y = std::floor(t / (JS_MS_PER_DAY * 365.2425)) + 1970;
    if (!std::isfinite(t) || std::fabs(t) > 1e18) return y; // past where a year step still moves the time
    while (Date_TimeFromYear(y) > t) --y;
    while (Date_TimeFromYear(y + 1) <= t) ++y;
    return y;
}

bool Date_InLeapYear(double t) { return Date_DaysInYear(Date_YearFromTime(t)) == 366; }

namespace {
double DayWithinYear(double t) { return std::floor(t / JS_MS_PER_DAY) - Date_DayFromYear(Date_YearFromTime(t)); }
}

int Date_MonthFromTime(double t)
{
    // Expects a finite time; Date_ISOText turns the others away before it gets here.
    double day = DayWithinYear(t);
    bool leap = Date_InLeapYear(t);
    // Walks back from December to the last month that starts on or before the day. Day 59 stops at
    // February (1) in a leap year, where March starts at 60, and at March (2) in a common year.
    int m = 11;
    while (m > 0 && day < MonthStart(m, leap)) --m;
    return m;
}

int Date_DateFromTime(double t)
{
    // The day within the month counts from 0, hence the + 1: day 59 of a leap year is 59 - 31 + 1
    // = 29 February.
    return static_cast<int>(DayWithinYear(t) - MonthStart(Date_MonthFromTime(t), Date_InLeapYear(t))) + 1;
}

double Date_MakeTime(double h, double min, double s, double ms)
{
    if (!std::isfinite(h) || !std::isfinite(min) || !std::isfinite(s) || !std::isfinite(ms)) return NAN;
    // Fields are not held to their usual ranges; an excess simply carries on, so 25 hours is one
    // day and one hour.
    return std::floor(h) * 3600000.0 + std::floor(min) * 60000.0 + std::floor(s) * 1000.0 + std::floor(ms);
}

double Date_MakeDay(double year, double month, double date)
{
    if (!std::isfinite(year) || !std::isfinite(month) || !std::isfinite(date)) return NAN;
    double m = std::floor(month);
    // Months outside 0..11 move the year. Month 14 of 2023 gives year 2024 and month 2 (March);
    // month -1 of 2024 gives year 2023 and month 11 (December).
    double ym = std::floor(year) + std::floor(m / 12);
    int mn = static_cast<int>(Mod(m, 12));
    // The month's start counts in days, added to the year's first day.
    double day = Date_DayFromYear(ym) + MonthStart(mn, Date_DaysInYear(ym) == 366);
    // `date` counts from 1, so 0 names the last day of the month before.
    return day + std::floor(date) - 1;
}

double Date_MakeDate(double day, double time)
{
    if (!std::isfinite(day) || !std::isfinite(time)) return NAN;
    return day * JS_MS_PER_DAY + time;
}

double Date_TimeClip(double t)
{
    if (!std::isfinite(t) || std::fabs(t) > 8.64e15) return NAN;
    // Rounds towards negative infinity, so -0.5 becomes -1.
    return std::floor(t);
}

double Date_FromComponents(const double* c, int count)
{
    // Defaults for the components not given; the date is 1 because days of the month count from 1.
    double f[7] = {0, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < count && i < 7; ++i) f[i] = c[i];
    if (!std::isnan(f[0]) && f[0] >= 0 && f[0] <= 99) f[0] += 1900;
    // A NaN or infinite component makes MakeDay or MakeTime return NaN, which passes through the
    // outer calls to the result.
    return Date_TimeClip(Date_MakeDate(Date_MakeDay(f[0], f[1], f[2]), Date_MakeTime(f[3], f[4], f[5], f[6])));
}

namespace {
// Reads the text one code point at a time against the fixed pattern.
struct DateReader {
    const char* p;
    // Gives 0 at the terminator, which matches no digit and no separator asked for, so the reader
    // does not step past the end.
    uint32_t Peek() const { return *p ? UTF8_PeekChar(p) : 0; }
    bool Take(uint32_t c)
    {
        if (Peek() != c) return false;
        UTF8_DecodeChar(&p);
        return true;
    }
    // Exactly `n` decimal digits; the position is left alone when they are not all there.
    bool Digits(int n, int* out)
    {
        // On failure neither the position nor `*out` changes. Date_Parse relies on this to keep
        // its default for a field that is not there.
        const char* start = p;
        int v = 0;
        for (int i = 0; i < n; ++i) {
            uint32_t c = Peek();
            if (c < '0' || c > '9') {
                p = start;
                return false;
            }
            v = v * 10 + static_cast<int>(c - '0');
            UTF8_DecodeChar(&p);
        }
        *out = v;
        return true;
    }
    // A separator followed by its digits, as one field.
    bool Field(uint32_t separator, int n, int* out)
    {
        // Take may already have moved past the separator when the digits turn out to be missing,
        // so the start is kept here and put back.
        const char* start = p;
        if (Take(separator) && Digits(n, out)) return true;
        p = start;
        return false;
    }
};
}

double Date_Parse(const char* text)
{
    if (!text) return 0;
    DateReader r{text};
    int year = 1970, month = 1, day = 1, hours = 0, minutes = 0, seconds = 0, ms = 0;
    if (!r.Digits(4, &year)) return 0;
    bool timeRead = false;
    // The && chain ends at the first field that does not fit, leaving the rest at their defaults:
    // "2020-05" gives 1 May 2020, midnight.
    if (r.Field('-', 2, &month) && r.Field('-', 2, &day) && r.Field('T', 2, &hours) && r.Field(':', 2, &minutes)) {
        timeRead = true;
        if (r.Field(':', 2, &seconds)) r.Field('.', 3, &ms);
    }
    double offset = 0;
    if (timeRead && !r.Take('Z')) {
        uint32_t sign = r.Peek();
        int oh = 0, om = 0;
        // Read through a copy, and the offset is set only if the sign, hours, colon and minutes
        // are all there. A partial offset counts as none.
        DateReader o = r;
        if ((sign == '+' || sign == '-') && o.Take(sign) && o.Digits(2, &oh) && o.Field(':', 2, &om))
            offset = (sign == '-' ? -1 : 1) * (oh * 3600000.0 + om * 60000.0);
    }
    // The text's month counts from 1 and Date_MakeDay's from 0. The offset is subtracted to reach
    // UTC: 12:00 with "+02:00" is 10:00Z.
    return Date_MakeDate(Date_MakeDay(year, month - 1, day), Date_MakeTime(hours, minutes, seconds, ms)) - offset;
}

bool Date_ISOText(double t, char* out, size_t size)
{
    if (!std::isfinite(t)) return false;
    double year = Date_YearFromTime(t);
    if (year < -9999 || year > 9999) return false;
    // Flooring before Mod keeps times before 1970 right. For -1 the hour is floor(-1 / 3600000) =
    // -1, which Mod turns into 23, and the whole text is 1969-12-31T23:59:59.999Z.
    snprintf(out, size, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", static_cast<int>(year), Date_MonthFromTime(t) + 1,
             Date_DateFromTime(t), static_cast<int>(Mod(std::floor(t / 3600000.0), 24)),
             static_cast<int>(Mod(std::floor(t / 60000.0), 60)), static_cast<int>(Mod(std::floor(t / 1000.0), 60)),
             static_cast<int>(Mod(t, 1000)));
    return true;
}
