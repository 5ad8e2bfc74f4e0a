/*
 * Computes with dates, times of day and working time for expressions, and registers these
 * functions with the runtime. Times are texts that are turned into minutes or seconds of a day,
 * reckoned with as integers and, where a time is the result, written back as HH:MM:SS.
 * `HoursBetween` builds on `MinutesBetween`, so both treat weekends and bad input alike.
 */
#include "engine/expressions/time_functions.h"

#include "engine/expressions/report_functions.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/runtime_settings.h"

#include <cstdint>

namespace tessaly {

namespace {

constexpr int sunday = 1;
constexpr int saturday = 7;
constexpr int minutesPerDay = 24 * 60;
constexpr int secondsPerDay = minutesPerDay * 60;
constexpr int badSpan = -1;

/// The whole number in some characters of a text; 0 when there is none.
int NumberAt(QStringView text, qsizetype position, qsizetype length)
{
    return static_cast<int>(Val(text.mid(position, length)).value);
}

bool IsWeekend(Date date)
{
    return date.DayOfWeek() == saturday || date.DayOfWeek() == sunday;
}

// Counts from the first day up to, but not including, the day `days` later. Each full week has two
// weekend days, and the rest falls on the same weekdays as the first days: ten days from a Friday
// give 2 for the week and 2 for Friday to Sunday, so 4.
int WeekendDays(Date first, int days)
{
    int count = days / 7 * 2;
    for (int day = 0; day < days % 7; ++day)
        count += IsWeekend(first.AddDays(day)) ? 1 : 0;
    return count;
}

/// Strictly HHMM: "8:00" is 80 hours. The figures in existing reports depend on it.
int MinuteOfDay(QStringView time)
{
    // The caller has removed the colons: "08:30" arrives as "0830" and gives 510.
    return NumberAt(time, 0, 2) * 60 + NumberAt(time, 2, 2);
}

std::int64_t MinutesBetween(Arguments a)
{
    Date startDate = a[0].AsDate();
    Date endDate = a[2].AsDate();
    const QString startTime = QString(a[1].AsText()).remove(u':');
    const QString endTime = QString(a[3].AsText()).remove(u':');
    const bool weekendsCount = a.LogicalOr(4, true);
    if (startDate.IsEmpty() || endDate.IsEmpty() || Value(startTime).IsEmpty() || Value(endTime).IsEmpty())
        return badSpan;

    int startMinute = MinuteOfDay(startTime);
    int endMinute = MinuteOfDay(endTime);
    // When weekends do not count, a start on one moves to Monday 00:00 and an end on one back to
    // Friday 23:59.
    for (; !weekendsCount && IsWeekend(startDate); startDate = startDate.AddDays(1))
        startMinute = 0;
    for (; !weekendsCount && IsWeekend(endDate); endDate = endDate.AddDays(-1))
        endMinute = minutesPerDay - 1;
    // Tested after the moves, since a span within one weekend now starts on Monday and ends on the
    // Friday before.
    if (startDate > endDate || (startDate == endDate && endMinute < startMinute))
        return badSpan;

    const int days = endDate - startDate;
    // Friday 16:00 to Monday 09:00 without the weekend: 3 days less 2 leave 1, and 1440 + 540 -
    // 960 gives 1020 minutes.
    const std::int64_t countedDays = weekendsCount ? days : days - WeekendDays(startDate, days);
    return countedDays * minutesPerDay + endMinute - startMinute;
}

Value HoursBetween(Arguments a)
{
    constexpr int decimals = 2;
    const std::int64_t minutes = MinutesBetween(a);
    // Passed on undivided, so that the mark for a bad span stays -1 here too.
    if (minutes < 0)
        return minutes;
    return Number{Round(static_cast<double>(minutes) / 60, decimals), 0, decimals};
}

QString TimeText(int hours, int minutes, int seconds)
{
    return QString::asprintf("%02d:%02d:%02d", hours, minutes, seconds);
}

/// Reads HH:MM:SS, of which the later parts may be missing.
int SecondOfDay(const QString& time)
{
    int seconds = 0;
    // A missing part still multiplies by 60, so "1:30" is an hour and a half, 5400 seconds.
    for (int part = 0; part < 3; ++part)
        seconds = seconds * 60 + NumberAt(time.section(u':', part, part).trimmed(), 0, 2);
    return seconds;
}

/// An end before the start lies on the next day.
Value ElapsedTime(Arguments a)
{
    const int difference = SecondOfDay(a[1].AsText()) - SecondOfDay(a[0].AsText());
    // `%` keeps the sign in C++, so a day is added before the second one. From 23:00 to 01:00 the
    // difference of -79200 becomes 7200, which is "02:00:00".
    const int seconds = (difference % secondsPerDay + secondsPerDay) % secondsPerDay;
    return TimeText(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Value MakeDate(Arguments a)
{
    const int year = a[0].AsInt();
    // Only years from 0 to 99 are completed by the runtime's setting; others are taken as they
    // are.
    const bool lacksCentury = year >= 0 && year < 100;
    return Date(lacksCentury ? RuntimeSettings().FullYear(year) : year, a[1].AsInt(), a[2].AsInt());
}

Value MakeTime(Arguments a)
{
    // Nothing is carried over: 90 minutes are written as 90.
    return TimeText(a[0].AsInt(), a[1].AsInt(), a[2].AsInt());
}

Value Sec2Days(Arguments a)
{
    return Number{Truncate(a[0].AsDouble() / secondsPerDay)};
}

} // namespace

Date SQLTimeStamp2Date(const QString& timeStamp)
{
    // The separators at positions 4 and 7 are skipped unread, as is what follows the day.
    return {NumberAt(timeStamp, 0, 4), NumberAt(timeStamp, 5, 2), NumberAt(timeStamp, 8, 2)};
}

void RegisterTimeFunctions()
{
    RegisterFunction("MinutesBetween", 4, 5, MinutesBetween);
    RegisterFunction("HoursBetween", 4, 5, HoursBetween);
    RegisterFunction("ElapsedTime", 2, 2, ElapsedTime);
    RegisterFunction("MakeDate", 3, 3, MakeDate);
    RegisterFunction("MakeTime", 3, 3, MakeTime);
    RegisterFunction("Sec2Days", 1, 1, Sec2Days);
    RegisterFunction("Num2CDOW", 1, 1, [](Arguments a) { return DayName(a[0].AsInt()); });
    RegisterFunction("Num2CMonth", 1, 1, [](Arguments a) { return MonthName(a[0].AsInt()); });
    RegisterFunction("SQLTimeStamp2Date", 1, 1, [](Arguments a) { return SQLTimeStamp2Date(a[0].AsText()); });
}

} // namespace tessaly
