/*
 * Checks that texts are looked up by number in the language module named in the settings, and how
 * a module that cannot be used is reported. The loaded module outlives a test, so the fixture's
 * destructor loads TS2ENG32.DLL again.
 */
#include "engine/support/language.h"

#include "engine/support/dll_version.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Language : testing::Test {
    ~Language() override { SetTsRunLangDLL("TS2ENG32.DLL"); }

    static void StartWith(const QByteArray& moduleName)
    {
        // These settings last only until this function returns; the module loaded from them stays.
        const ScratchSettings settings("[Environment]\nLanguageDLL32=" + moduleName);
        _LoadTsLanguageDLL();
    }
};

TEST_F(Language, EnglishHasTheTextsThatReportsStore)
{
    StartWith("");
    // A number without a text gives an empty string, even when negative or very large.
    for (auto [number, words] : {std::pair{4007, "Standard Report (No Columns)"},
                                 {4008, "User Defined Format"},
                                 {4019, "Arial"},
                                 {4102, "Page"},
                                 {4103, "Report"},
                                 {4104, "Section"},
                                 {4646, ".rpt"},
                                 {9999, ""},
                                 {-1, ""},
                                 {1 << 30, ""}})
        EXPECT_EQ(tsLangString(number), words);
}

TEST_F(Language, ComesFromTheModuleInTheSettings)
{
    EXPECT_EQ(WinDLLVersion("GERMAN.DLL").MajorVersion, 0u);
    StartWith("GERMAN.DLL");
    EXPECT_EQ(tsLangString(Text::Close), "Schließen");
    // A text that the module lacks is empty and is not filled in from English.
    EXPECT_EQ(tsLangString(Text::Ok), "");

    const WinDLLVersion version("GERMAN.DLL");
    EXPECT_EQ(std::tuple(version.MajorVersion, version.MinorVersion, version.Build), std::tuple(2, 6, 17));
    EXPECT_TRUE(version.IsWinNT());
}

TEST_F(Language, AModuleWithoutTheMarkIsRefusedEveryTime)
{
    StartWith("libm.so.6");
    SetTsRunLangDLL("libm.so.6");
    const QString refusal = "File is not an TS 2.6 Language File: libm.so.6";
    EXPECT_THAT(Prompted().Shown(), ElementsAre(refusal, refusal));
    EXPECT_EQ(tsLangDLLHandle(), nullptr);
    EXPECT_EQ(tsLangString(Text::Ok), "");
}

TEST_F(Language, AMissingModuleIsReportedOnceAndNotAtStartUp)
{
    StartWith("NONE.DLL");
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
    SetTsRunLangDLL("GERMAN.DLL");
    SetTsRunLangDLL("FIRST.DLL");
    SetTsRunLangDLL("SECOND.DLL");
    // The failure at start-up is silent and does not use up the one report. FIRST.DLL gets it and
    // SECOND.DLL fails quietly.
    EXPECT_THAT(Prompted().Shown(), ElementsAre("Cannot load language library: FIRST.DLL"));
    // The German module was let go when its successor failed to load.
    EXPECT_EQ(tsLangString(Text::Close), "");
}

} // namespace
} // namespace tessaly::test
