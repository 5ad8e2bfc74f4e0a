/*
 * Holds a date as a Julian day number and converts it to and from calendar parts, texts in a given
 * format and English names. Input that is no date between the years 1 and 9999 gives the empty
 * date instead of an error, and adding days to an empty date leaves it empty. Reading and writing
 * by a format both map its letters to parts through `PartFor`, and the overloads without a format
 * take it from the runtime settings.
 */
#include "platform/runtime/date.h"

#include "platform/runtime/runtime_settings.h"
#include "platform/runtime/text_rules.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <chrono>
#include <ranges>

namespace tessaly {

namespace {

constexpr int firstJulianDay = 1'721'426; // 1 January 1
constexpr int lastJulianDay = 5'373'484;  // 31 December 9999
// The distance between Julian days and the days of `std::chrono::sys_days`, which count from 1
// January 1970.
constexpr int julianDayOf1970 = 2'440'588;

/// The part of a date that a letter of a date format stands for; null for a separator.
int Date::Parts::*PartFor(QChar letter)
{
    switch (letter.unicode()) {
    case u'Y':
    case u'y': return &Date::Parts::year;
    case u'M':
    case u'm': return &Date::Parts::month;
    case u'D':
    case u'd': return &Date::Parts::day;
    default: return nullptr;
    }
}

/// Removes the next number of up to `maxDigits` digits from `text`, with whatever stands before it.
QStringView TakeDigits(QStringView& text, qsizetype maxDigits)
{
    // With "12/31" and room for 8 digits this takes "12" and leaves "/31". Without any digit the
    // result is empty and so is what remains of the text.
    const auto first = std::find_if(text.begin(), text.end(), IsAsciiDigit);
    const auto last =
        std::find_if_not(first, first + std::min<qsizetype>(maxDigits, text.end() - first), IsAsciiDigit);
    text = QStringView(last, text.end());
    return {first, last};
}

template <std::size_t Count>
QString NameOf(int number, const std::array<const char*, Count>& names)
{
    // Day 0, which `DayOfWeek` gives for an empty date, therefore has no name.
    if (number < 1 || number > static_cast<int>(Count))
        return {};
    return QString::fromLatin1(names[static_cast<std::size_t>(number - 1)]);
}

} // namespace

Date::Date(int year, int month, int day)
{
    // Tested before the conversion, because the month and day types of `std::chrono` hold no
    // reliable value for numbers above 255.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return;
    const auto date = std::chrono::year(year) / month / day;
    // Turns away days that the month lacks, such as 30 February; the date then stays empty.
    if (date.ok())
        julianDay_ =
            static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count()) + julianDayOf1970;
}

Date Date::FromJulianDay(std::int64_t julianDay)
{
    Date date;
    // The range is checked in 64 bits, before the narrowing that could turn a huge number into a
    // valid day.
    if (julianDay >= firstJulianDay && julianDay <= lastJulianDay)
        date.julianDay_ = static_cast<std::int32_t>(julianDay);
    return date;
}

Date Date::Today()
{
    return FromJulianDay(QDate::currentDate().toJulianDay());
}

Date::Parts Date::Split() const
{
    if (IsEmpty())
        return {};
    const std::chrono::year_month_day date{
        std::chrono::sys_days(std::chrono::days(julianDay_ - julianDayOf1970))};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int Date::DayOfWeek() const
{
    // 1 is Sunday, as `DayName` expects. For 1 January 1970, 2440589 % 7 is 4, which gives 5,
    // Thursday.
    return IsEmpty() ? 0 : (julianDay_ + 1) % 7 + 1;
}

Date Date::AddDays(std::int64_t days) const
{
    // Refusing larger values first keeps the sum below from overflowing; a result that is too
    // early is left to `FromJulianDay`.
    if (IsEmpty() || days > lastJulianDay)
        return {};
    return FromJulianDay(julianDay_ + days);
}

QString DToS(Date date)
{
    return DToC(date, u"YYYYMMDD");
}

Date SToD(QStringView text)
{
    constexpr qsizetype length = 8;
    // Only the first eight characters are read, and whatever follows them is ignored.
    if (text.size() < length)
        return {};
    int digits = 0;
    for (const QChar c : text.first(length)) {
        if (!IsAsciiDigit(c))
            return {};
        digits = digits * 10 + (c.unicode() - u'0');
    }
    // 20240229 splits into 2024, 2 and 29.
    return {digits / 10'000, digits / 100 % 100, digits % 100};
}

QString DToC(Date date, QStringView format)
{
    // Filled from the right, so that "YY" receives the last two digits of the year.
    Date::Parts parts = date.Split();
    QString text = format.toString();
    for (QChar& place : std::views::reverse(text)) {
        if (const auto part = PartFor(place)) {
            // An empty date puts blanks in place of the letters and keeps the separators. For
            // 2024, "YY" receives 4 and then 2; places beyond the number's digits receive 0.
            place = date.IsEmpty() ? QChar(u' ') : QChar(u'0' + parts.*part % 10);
            parts.*part /= 10;
        }
    }
    return text;
}

QString DToC(Date date)
{
    return DToC(date, RuntimeSettings().dateFormat);
}

Date CToD(QStringView text, QStringView format)
{
    constexpr qsizetype longestNumber = 8;
    Date::Parts parts;
    while (!format.isEmpty()) {
        const auto part = PartFor(format.front());
        qsizetype width = 1;
        // Separators in a row also form one run, as `PartFor` gives null for each of them.
        while (width < format.size() && PartFor(format[width]) == part)
            ++width;
        format = format.sliced(width);
        if (!part)
            continue;

        // Without a separator behind it, only its width tells where a number ends.
        const bool touchesNext = !format.isEmpty() && PartFor(format.front());
        // Separators in the text are skipped whatever they are, and numbers between them may be
        // shorter than the format: "5-3-2024" fits "DD.MM.YYYY". In "YYYYMMDD" the year takes four
        // digits and the month two.
        const QStringView digits = TakeDigits(text, touchesNext ? width : longestNumber);
        if (digits.isEmpty())
            return {};
        // The digits written decide, not the value: "99" goes through `FullYear`, while "0099" is
        // the year 99.
        const bool lacksCentury = part == &Date::Parts::year && digits.size() <= 2;
        parts.*part = lacksCentury ? RuntimeSettings().FullYear(digits.toInt()) : digits.toInt();
    }
    return {parts.year, parts.month, parts.day};
}

Date CToD(QStringView text)
{
    return CToD(text, RuntimeSettings().dateFormat);
}

QString DayName(int dayOfWeek)
{
    return NameOf(dayOfWeek,
                  std::array{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
}

QString MonthName(int month)
{
    return NameOf(month, std::array{"January", "February", "March", "April", "May", "June", "July", "August",
                                    "September", "October", "November", "December"});
}

} // namespace tessaly
