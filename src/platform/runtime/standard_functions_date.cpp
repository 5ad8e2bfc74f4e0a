/*
 * Registers the functions that tell the current date and time, take dates apart and convert them
 * to and from text. The work is left to `Date` and its helpers, so what an empty date or an
 * unreadable text gives is decided there.
 */
#include "platform/runtime/functions.h"
#include "platform/runtime/standard_functions.h"

#include <QTime>

namespace tessaly {

namespace {

Value Today(Arguments)
{
    return Date::Today();
}

Value Time(Arguments)
{
    // The ISO format is HH:mm:ss on the 24-hour clock, which is why Time24 can share this
    // function.
    return QTime::currentTime().toString(Qt::ISODate);
}

} // namespace

void RegisterDateFunctions()
{
    RegisterFunction("Date", 0, 0, Today);
    RegisterFunction("Today", 0, 0, Today);
    RegisterFunction("Time", 0, 0, Time);
    RegisterFunction("Time24", 0, 0, Time);

    RegisterFunction("Day", 1, 1, [](Arguments a) { return a[0].AsDate().Day(); });
    RegisterFunction("Month", 1, 1, [](Arguments a) { return a[0].AsDate().Month(); });
    RegisterFunction("Year", 1, 1, [](Arguments a) { return a[0].AsDate().Year(); });
    RegisterFunction("DOW", 1, 1, [](Arguments a) { return a[0].AsDate().DayOfWeek(); });
    RegisterFunction("CDOW", 1, 1, [](Arguments a) { return DayName(a[0].AsDate().DayOfWeek()); });
    RegisterFunction("CMonth", 1, 1, [](Arguments a) { return MonthName(a[0].AsDate().Month()); });

    // CToD and DToC pass no date format here, unlike the picture code, which hands over its own.
    RegisterFunction("CToD", 1, 1, [](Arguments a) { return CToD(a[0].AsText()); });
    RegisterFunction("DToC", 1, 1, [](Arguments a) { return DToC(a[0].AsDate()); });
    RegisterFunction("SToD", 1, 1, [](Arguments a) { return SToD(a[0].AsText()); });
    RegisterFunction("DToS", 1, 1, [](Arguments a) { return DToS(a[0].AsDate()); });
}

} // namespace tessaly
