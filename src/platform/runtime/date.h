#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>

namespace tessaly {

/// A day of the Gregorian calendar in the years 1 to 9999, or the empty date, which sorts before all others.
/// Whatever would be an invalid date is the empty one.
class Date {
public:
    struct Parts {
        int year = 0;
        int month = 0;
        int day = 0;
    };

    constexpr Date() = default;
    Date(int year, int month, int day);

    static Date FromJulianDay(std::int64_t julianDay);
    static Date Today();

    constexpr bool IsEmpty() const { return julianDay_ == 0; }

    /// The Julian day number, as index files store it; 0 for the empty date.
    constexpr int JulianDay() const { return julianDay_; }

    /// Year, month and day; all 0 for the empty date.
    Parts Split() const;
    int Year() const { return Split().year; }
    int Month() const { return Split().month; }
    int Day() const { return Split().day; }

    /// 1 for Sunday to 7 for Saturday; 0 for the empty date.
    int DayOfWeek() const;

    /// The empty date stays empty.
    Date AddDays(std::int64_t days) const;

    friend constexpr int operator-(Date a, Date b) { return a.julianDay_ - b.julianDay_; }
    friend constexpr auto operator<=>(Date, Date) = default;

private:
    std::int32_t julianDay_ = 0;
};

/// The date as YYYYMMDD; eight blanks for the empty date.
QString DToS(Date date);

/// The date that `text` begins with, written YYYYMMDD.
Date SToD(QStringView text);

/// The date in `format`, whose runs of D, M and Y stand for its parts; by default in the current date format.
QString DToC(Date date, QStringView format);
QString DToC(Date date);

/// Reads three numbers in the order of `format`. A year of up to two digits falls into the hundred years from
/// the epoch.
Date CToD(QStringView text, QStringView format);
Date CToD(QStringView text);

/// The English name of day 1 (Sunday) to 7, or of month 1 to 12; empty for any other number.
QString DayName(int dayOfWeek);
QString MonthName(int month);

} // namespace tessaly
