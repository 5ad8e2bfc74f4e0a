/*
 * Checks that the settings file is read leniently, changed line by line without disturbing the
 * rest, and read again only after a change. Settings() works on the file that ScratchSettings
 * provides, while the later tests open files of their own through tsIniFileSpec. Refused writes
 * return false and must leave the file as it was, so the tests compare bytes or sizes as well as
 * results.
 */
#include "engine/support/settings.h"

#include "harness/scratch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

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
    // Sections and keys are found whatever their case, and the line keeps its own spelling and
    // blank, as in "setepoch =1950".
    EXPECT_TRUE(Settings().WriteInt("ENVIRONMENT", "SetEpoch", 1950));
    // A new key goes behind the last entry of its section, before the blank line and the comment
    // that lead to the next.
    EXPECT_TRUE(Settings().WriteString("Environment", "RptPath", "D:\\My Reports"));
    // No value removes the line, whereas the empty value given to FontName below keeps the key.
    EXPECT_TRUE(Settings().WriteString("DataDrivers", "rdd1", std::nullopt));
    EXPECT_TRUE(Settings().DeleteSection("old"));
    EXPECT_TRUE(Settings().WriteString("Default Font", "FontName", ""));
    // A line break in the value would start a section of its own, so the write is refused.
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
    // The byte E9 alone is no UTF-8 but the ü further on is, and both read correctly in one file,
    // even after a UTF-8 mark. Blanks around a value are dropped unless quotes hold them.
    const ScratchSettings scratch("\xEF\xBB\xBF[ Libs ]\n 1 =  caf\xE9  \n;X=no\nRDD2=\"a=b \"\nX=12 rows\n"
                                  "[Environment]\nDataPath=  \nRptPath=/büro\nMinus=-4\n");
    EXPECT_THAT(Settings().GetSection("libs"),
                testing::ElementsAre(Entry{"1", "café"}, Entry{"RDD2", "a=b "}, Entry{"X", "12 rows"}));
    // Minus exists in another section only, so the fallback is given.
    EXPECT_EQ(Settings().GetString("Libs", "Minus", "fallback"), "fallback");
    EXPECT_EQ(Settings().GetInt("Libs", "x"), 12);
    EXPECT_EQ(Settings().GetInt("Libs", "1"), 0);
    // A negative number reads as 0, just like text without digits.
    EXPECT_EQ(Settings().GetInt("Environment", "Minus"), 0);
    // A value of blanks counts as not set, and the current folder is used.
    EXPECT_EQ(DefaultDataPath(), QDir::currentPath());
    EXPECT_EQ(DefaultReportPath(), "/büro");
}

/// The bytes that the process has read from files and pipes so far.
qint64 BytesRead()
{
    for (const QByteArray& line : ReadFile("/proc/self/io").split('\n')) {
        // rchar counts the bytes that read calls returned, even when they came from the system's
        // cache and not from disk.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

TEST(SettingsFile, IsReadOnceAndAgainOnlyWhenItHasChanged)
{
    // 60,000 lines of 17 bytes make about a million, so a single further reading of the file would
    // exceed the limit checked below.
    const QByteArray comments = QByteArray("; a long comment\n").repeated(60'000);
    const ScratchSettings scratch(comments + "[Environment]\nUnitofMeasure=CM\n");
    const QString path = Settings().FullPath();
    const auto age = [&] {
        // What changed long ago cannot change again within the same tick of the file system's clock.
        const timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - 3600, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };
    age();
    EXPECT_EQ(Settings().GetString("Environment", "UnitofMeasure"), "CM");
    const qint64 before = BytesRead();
    for (int read = 0; read < 28; ++read)
        EXPECT_EQ(Settings().GetString("Environment", "UnitofMeasure"), "CM");
    EXPECT_LT(BytesRead() - before, comments.size());

    // The same size and the same time of change, but another content.
    QFile same(path);
    ASSERT_TRUE(same.open(QIODevice::ReadWrite));
    ASSERT_TRUE(same.seek(same.size() - 3));
    ASSERT_EQ(same.write("IN\n"), 3);
    same.close();
    // utimensat sets back the time of modification, but the inode's own change time moves on and
    // cannot be set this way.
    age();
    EXPECT_EQ(Settings().GetString("Environment", "UnitofMeasure"), "IN");
    EXPECT_TRUE(Settings().WriteString("Environment", "UnitofMeasure", "MM"));
    // A write must be visible at once, without waiting for the file to look old.
    EXPECT_EQ(Settings().GetString("Environment", "UnitofMeasure"), "MM");
}

TEST(SettingsFile, ThatIsAPipeADeviceOrTooLargeReadsAsMissingAndIsNotWritten)
{
    const ScratchDirectory scratch;
    const QString pipe = scratch.Path("pipe.ini");
    // Nobody writes to this pipe, so opening it plainly for reading would block forever, and
    // /dev/zero below would never end.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), S_IRUSR | S_IWUSR), 0);
    const QString zeros = scratch.Path("zeros.ini");
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));
    // The entry B=C is there, so getting "default" shows that the file was refused for its size of
    // over 5 MB.
    const QString huge = scratch.Write("huge.ini", "[A]\nB=C\n" + QByteArray(5 << 20, ';'));
    for (const QString& path : {pipe, zeros, huge}) {
        const tsIniFileSpec file(path);
        EXPECT_EQ(file.GetString("A", "B", "default"), "default") << path;
        EXPECT_FALSE(file.WriteString("A", "B", "D")) << path;
    }
    // The 8 bytes are "[A]" and "B=C" with their line ends; the refused write added nothing.
    EXPECT_EQ(QFileInfo(huge).size(), 8 + (5 << 20));
}

TEST(SettingsFile, IsMadeByTheFirstWrite)
{
    const ScratchDirectory scratch;
    const tsIniFileSpec file(scratch.Path("new.ini"));
    EXPECT_TRUE(file.WriteString("A", "Quoted", "'x'"));
    // Reading strips quotes around a value, yet these belong to the value and must survive the
    // round trip.
    EXPECT_EQ(file.GetStringUpper("A", "Quoted"), "'X'");
    // Create empties a file that already exists.
    EXPECT_TRUE(file.Create());
    EXPECT_EQ(scratch.Read("new.ini"), "");

    EXPECT_FALSE(tsIniFileSpec(scratch.Path("Win.ini")).Create());
    // The missing folder is not made for the sake of the file, so the write fails.
    EXPECT_FALSE(tsIniFileSpec(scratch.Path("missing/new.ini")).WriteInt("A", "B", 1));
}

} // namespace
} // namespace tessaly::test
