#include "engine/expressions/report_functions.h"
#include "harness/expressions.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tessaly::test {
namespace {

TEST(ReportFunctions, AddressesLeaveOutWhatIsEmpty)
{
    ExpectValues({
        {"AddressBlk(' Ann ', '1 High St', '  ', 'Leeds ', 'WY', 'LS1')", "Ann\r1 High St\rLeeds, WY LS1"},
        {"AddressBlk('Ann', '', '', 'Leeds', '', ' ')", "Ann\rLeeds"},
        {"AddressBlk('', NIL, 0, 'Leeds', '', 'LS1')", "Leeds, LS1"},
        {"AddressBlk('', '', '', '', 'WY', '')", "WY "},
        {"AddressBlk('', '', '', '', '', '')", ""},
    });
    ExpectErrors({"AddressBlk('Ann', '', '', '', '', 12345)"});
}

TEST(ReportFunctions, SearchAndShapeTexts)
{
    ExpectValues({
        {"AtNoCase('AN', 'banana')", 2},
        {"AtLineNum('c', 'C' + Chr(13) + Chr(10) + 'b' + Chr(13) + 'c')", 3},
        {"AtLineNoCase('c', 'a' + Chr(10) + 'C')", 2},
        {"AtLineNum('x', 'abc') + AtNoCase('', 'abc') + OccursIn('', 'abc')", 0},
        {"OccursIn('aa', 'aaaaa')", 2},
        {"Properize('mARY ann  CUST_NO')", "Mary Ann  Cust_no"},
        {"NumTrim(-12.50) + NumTrim(3)", "-12.503"},
    });
}

TEST(ReportFunctions, Calculate)
{
    ExpectValues({
        {"Ceiling(2.01)", 3},
        {"Ceiling(-2.9)", -2},
        {"Ceiling(1.1 * 100)", 110},
        {"Modulus(-7, 3)", -1},
        {"Power(2, 0.5)", std::numbers::sqrt2},
        {"IsBetween(1, 1, 2) .and. IsBetween(2, 1, 2) .and. !IsBetween(3, 1, 2)", true},
        {"Sine(0.5)", 0.479425538604203},
        {"Cosine(0.5)", 0.877582561890373},
        {"Tangent(0.5)", 0.546302489843790},
        {"Cotangent(0.5)", 1.830487721712452},
    });
}

TEST(ReportFunctions, BuildDatesAndTimes)
{
    ExpectValues({
        {"MakeDate(2024, 2, 29)", Date(2024, 2, 29)},
        {"MakeDate(99, 12, 31)", Date(1999, 12, 31)},
        {"MakeDate(2023, 2, 29)", Date()},
        {"MakeTime(8, 5, 0)", "08:05:00"},
        {"ElapsedTime('08:15:30', '17:00')", "08:44:30"},
        {"ElapsedTime('23:00:00', '01:00:01')", "02:00:01"},
        {"Num2CDOW(1) + Num2CMonth(12) + Num2CDOW(8) + Num2CMonth(0)", "SundayDecember"},
        {"Sec2Days(86399) * 100 + Sec2Days(86400) * 10 + Sec2Days(172800.5)", 12},
        {"SQLTimeStamp2Date('2024-03-05 17:30:00.000')", Date(2024, 3, 5)},
        {"SQLTimeStamp2Date('')", Date()},
    });
}

TEST(ReportFunctions, MeasureWorkingTime)
{
    // 1 March 2024 is a Friday.
    const auto span = [](int firstDay, const char* start, int lastDay, const char* end,
                         const char* more = "") {
        return QString::asprintf("Between(MakeDate(2024,3,%d), '%s', MakeDate(2024,3,%d), '%s'%s)", firstDay,
                                 start, lastDay, end, more);
    };
    for (const auto& [call, minutes] : std::initializer_list<std::pair<QString, int>>{
             {span(1, "08:00", 1, "173059"), 570},
             {span(1, "17:00", 4, "09:00"), 3840},
             {span(1, "17:00", 4, "09:00", ", .F."), 960},
             {span(1, "17:00", 18, "09:00", ", .F."), 960 + 10 * 1440},
             {span(2, "17:00", 4, "09:00", ", .F."), 540},
             {span(1, "23:00", 3, "09:00", ", .F."), 59},
             {span(1, "8:00", 5, "08:00"), 4 * 1440 + 480 - 80 * 60},
             {span(2, "08:00", 3, "09:00", ", .F."), -1},
             {span(1, "09:00", 1, "08:00"), -1},
             {span(1, "  :  ", 4, "08:00"), -1},
             {span(0, "08:00", 4, "08:00"), -1},
         })
        ExpectValue("Minutes" + call, minutes);

    ExpectValue("Hours" + span(1, "08:00", 1, "17:10"), 9.17);
    ExpectValue("Hours" + span(2, "08:00", 1, "08:00"), -1);
}

TEST(ReportFunctions, TheSqlDateSwitchAnswersItsFormerState)
{
    EXPECT_TRUE(tsDateTimeAsDate(false));
    EXPECT_FALSE(tsDateTimeAsDate());
    EXPECT_FALSE(tsDateTimeAsDate(true));
}

} // namespace
} // namespace tessaly::test
