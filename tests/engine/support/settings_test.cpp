#include "engine/support/settings.h"

#include "harness/scratch.h"

#include <QDir>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using Entry = tsIniFileSpec::Entry;

TEST(SettingsFile, AChangeLeavesTheRestAlone)
{
    const ScratchSettings scratch("; caf\xE9 settings\r\n"
                                  "[Environment]\r\n"
                                  "Zebra = a, b ;c\r\n"
                                  "DataPath=C:\\Data\\\r\n"
                                  "setepoch =1900\r\n"
                                  "\r\n"
                                  "; about drivers\r\n"
                                  "[DataDrivers]\r\n"
                                  "RDD1=gone\r\n"
                                  "[Old]\r\n"
                                  "x=1\r\n"
                                  "[Last]\r\n"
                                  "stray line");
    EXPECT_TRUE(Settings().WriteInt("ENVIRONMENT", "SetEpoch", 1950));
    EXPECT_TRUE(Settings().WriteString("Environment", "RptPath", "D:\\My Reports"));
    EXPECT_TRUE(Settings().WriteString("DataDrivers", "rdd1", std::nullopt));
    EXPECT_TRUE(Settings().DeleteSection("old"));
    EXPECT_TRUE(Settings().WriteString("Default Font", "FontName", ""));
    EXPECT_FALSE(Settings().WriteString("Environment", "TempPath", "x\n[FunctionLibs]\n1=evil"));

    EXPECT_EQ(scratch.Read("DADOV.INI"), "; caf\xE9 settings\r\n"
                                         "[Environment]\r\n"
                                         "Zebra = a, b ;c\r\n"
                                         "DataPath=C:\\Data\\\r\n"
                                         "setepoch =1950\r\n"
                                         "RptPath=D:\\My Reports\r\n"
                                         "\r\n"
                                         "; about drivers\r\n"
                                         "[DataDrivers]\r\n"
                                         "[Last]\r\n"
                                         "stray line\r\n"
                                         "[Default Font]\r\n"
                                         "FontName=\r\n");
}

TEST(SettingsFile, ReadsWhatWindowsWrote)
{
    const ScratchSettings scratch("\xEF\xBB\xBF[ Libs ]\n 1 =  caf\xE9  \n;X=no\nRDD2=\"a=b \"\nX=12 rows\n"
                                  "[Environment]\nDataPath=  \nRptPath=/büro\nMinus=-4\n");
    EXPECT_THAT(Settings().GetSection("libs"),
                testing::ElementsAre(Entry{"1", "café"}, Entry{"RDD2", "a=b "}, Entry{"X", "12 rows"}));
    EXPECT_EQ(Settings().GetString("Libs", "Minus", "fallback"), "fallback");
    EXPECT_EQ(Settings().GetInt("Libs", "x"), 12);
    EXPECT_EQ(Settings().GetInt("Libs", "1"), 0);
    EXPECT_EQ(Settings().GetInt("Environment", "Minus"), 0);
    EXPECT_EQ(DefaultDataPath(), QDir::currentPath());
    EXPECT_EQ(DefaultReportPath(), "/büro");
}

TEST(SettingsFile, IsMadeByTheFirstWrite)
{
    const ScratchDirectory scratch;
    const tsIniFileSpec file(scratch.Path("new.ini"));
    EXPECT_TRUE(file.WriteString("A", "Quoted", "'x'"));
    EXPECT_EQ(file.GetStringUpper("A", "Quoted"), "'X'");
    EXPECT_TRUE(file.Create());
    EXPECT_EQ(scratch.Read("new.ini"), "");

    EXPECT_FALSE(tsIniFileSpec(scratch.Path("Win.ini")).Create());
    EXPECT_FALSE(tsIniFileSpec(scratch.Path("missing/new.ini")).WriteInt("A", "B", 1));
}

} // namespace
} // namespace tessaly::test
