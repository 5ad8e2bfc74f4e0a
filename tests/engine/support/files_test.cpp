#include "engine/support/files.h"

#include "engine/support/file_names.h"
#include "engine/support/settings.h"
#include "engine/support/temp_files.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FileNames, SplitIntoUpperCaseParts)
{
    for (auto [name, drive, path, base, extension] :
         {std::tuple{" c:\\Data\\Sub\\Report.Html ", "C:", "\\DATA\\SUB\\", "REPORT", ".HTM"},
          {"C:\\DIR.X\\FILE", "C:", "\\DIR.X\\", "FILE", ""},
          {"/srv/a.b/orders.v2.dbf", "", "/SRV/A.B/", "ORDERS.V2", ".DBF"},
          {"\\\\server\\share\\report.", "", "\\\\SERVER\\SHARE\\", "REPORT", "."},
          {"ab:file.x", "", "", "FILE", ".X"},
          {"", "", "", "", ""}}) {
        EXPECT_THAT((QStringList{ParseDrive(name), ParsePath(name), ParseWoExt(name), ParseExt(name)}),
                    ElementsAre(drive, path, base, extension));
    }
}

struct TempFiles : testing::Test {
    TempFiles()
    {
        QDir().mkdir(scratch.Path("Temp"));
        Settings().WriteString("Environment", "TempPath", scratch.Path("Temp"));
    }

    ScratchSettings scratch;
};

TEST_F(TempFiles, GetNewNamesInAPrivateDirectory)
{
    namespace fs = std::filesystem;
    scratch.Write("Temp/Ts2/open to all");

    const QString first = TempFile("DBF");
    const QString second = TempFile(".DBF");
    EXPECT_NE(first, second);
    for (const QString& name : {first, second}) {
        EXPECT_EQ(DirectoryOf(name), scratch.Path("Temp/Ts2/"));
        EXPECT_EQ(ExtensionOf(name), ".DBF");
        EXPECT_FALSE(FileExists(name));
        EXPECT_TRUE(IsTempFile(name));
    }
    EXPECT_FALSE(IsTempFile(scratch.Path("Temp/Ts2/open to all")));
    EXPECT_EQ(fs::status(scratch.Path("Temp/Ts2").toStdString()).permissions(), fs::perms::owner_all);
}

TEST_F(TempFiles, AvoidALinkPlantedUnderTheDirectorysName)
{
    QFile::link(scratch.Path(), scratch.Path("Temp/Ts2"));
    EXPECT_EQ(DirectoryOf(TempFile("UND")), scratch.Path("Temp/Ts2-%1/").arg(UserNumber()));
}

TEST_F(TempFiles, RaiseAnErrorWithoutADirectory)
{
    QDir().rmdir(scratch.Path("Temp"));
    EXPECT_EQ(TsGetTempFileName(), "");
    EXPECT_THROW(TempFile("UND"), Error);
}

TEST_F(TempFiles, DoNotOutliveTheHost)
{
    scratch.Write("Temp/Ts2/TS00000000.DBF", "of another process");
    const auto host = [] {
        const QString table = TempFile("DBF");
        const bool made = ReplaceFile(table, "rows") && ReplaceFile(WithExtension(table, ".FPT"), "memos") &&
                          FileExists(TsGetTempFileName());
        std::exit(made ? 0 : 1);
    };
    EXPECT_EXIT(host(), testing::ExitedWithCode(0), "");
    EXPECT_THAT(scratch.Entries("Temp/Ts2"), ElementsAre("TS00000000.DBF"));
}

TEST(ReportFiles, AreKnownByTheirSignature)
{
    const ScratchDirectory scratch;
    EXPECT_TRUE(ValidReportFile(scratch.Write("old.rpt", "TSW_V01.003_RPT_FILE...").toUpper()));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
    for (const char* start : {"TSW_V", "TSW_V02.002_RPT_FILE"})
        EXPECT_FALSE(ValidReportFile(scratch.Write("other.rpt", start)));
    EXPECT_THAT(Prompted().Shown(), testing::Each(tsLangString(Text::NotAReportFile)));
    EXPECT_EQ(Prompted().messages.size(), 2u);
}

TEST(ReportFiles, ThatCannotBeOpenedOrMadeAreReportedWithTheReason)
{
    const ScratchDirectory scratch;
    const QString path = scratch.Path("missing/a.rpt");
    EXPECT_EQ(OpenReportFile(path), nullptr);
    EXPECT_EQ(CreateReportFile(path), nullptr);
    const QString reason = "\r[No such file or directory]";
    EXPECT_THAT(Prompted().Shown(), ElementsAre("Cannot open the file " + path + reason,
                                                "Cannot create the file " + path + reason));
}

} // namespace
} // namespace tessaly::test
