/*
 * Works the settings dialog against a scratch DADOV.INI and checks the file, the frame and the
 * settings in use. A test writes the file first where it needs one, runs a script in the dialog
 * through Edit, and reads sections back with Stored. The default font and the data source list
 * belong to the whole program, not to the fixture, so they are set up again after the last test.
 */
#include "designer/datasourcedesign/data_source_kinds.h"
#include "designer/reportwindow/cfg_dlg.h"
#include "designer/reportwindow/drivers_cfg_dlg.h"
#include "engine/drawobjects/default_font.h"
#include "engine/support/settings.h"
#include "harness/dialogs.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "ui/controls/font_dlg.h"
#include "ui/mdi/host_shell_window.h"

#include <QDir>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CountingFrame : HostShellWindow {
    // Counts the calls instead of setting anything up. The tests expect one call after a
    // successful OK and none after Cancel or a failed write.
    void InitEnvironment() override { ++saves; }
    int saves = 0;
};

class SettingsDialog : public testing::Test {
protected:
    // Runs once, after the last fixture and its scratch settings are destroyed, so these calls no
    // longer meet a test's file.
    static void TearDownTestSuite()
    {
        tsGetDefaultFont();
        InitTsDataSourceList();
    }

    // Returns what Show gives: 1 after OK, 0 after Cancel.
    int Edit(const std::function<void(DialogWindow&)>& script)
    {
        const auto user = Drive<TSCfgDlg>(script);
        return TSCfgDlg(frame).Show();
    }

    // Keeps the order in which the section yields its entries, so ElementsAre on the result checks
    // the order of the keys too.
    static QStringList Stored(const char* section)
    {
        QStringList lines;
        for (const auto& [key, value] : Settings().GetSection(section))
            lines << key + u'=' + value;
        return lines;
    }

    // Declared before the frame, so that the scratch settings exist before the frame is built and
    // outlast it.
    ScratchSettings folder;
    CountingFrame frame;
};

TEST_F(SettingsDialog, WritesTheDefaultsOnOkAndNothingOnCancel)
{
    EXPECT_EQ(Edit([](DialogWindow& dialog) { Click(dialog, "CancelBtn"); }), 0);
    EXPECT_EQ(folder.Read("DADOV.INI"), "");
    EXPECT_EQ(frame.saves, 0);

    const int result = Edit([](DialogWindow& dialog) {
        EXPECT_TRUE(dialog.IsChecked("AnsiBox"));
        // This box has the opposite sense of its key: unchecked, it is written as SetDeleted=ON,
        // and SetDeleted=off shows it checked.
        EXPECT_FALSE(dialog.IsChecked("DeletedBox"));
        EXPECT_FALSE(dialog.Get("EditBtn").isEnabled());
        Click(dialog, "OkBtn");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(frame.saves, 1);
    EXPECT_THAT(Stored("Environment"),
                ElementsAre("SetAnsi=ON", "WarnOnExit=OFF", "SetDeleted=ON", "SetCentury=OFF",
                            "UnitOfMeasure=INCHES", "SetCollation=WINDOWS", "SetEpoch=1900",
                            "RptPath=", "DataPath=", "TempPath="));
}

TEST_F(SettingsDialog, ReadsEverySpellingAndKeepsWhatItDoesNotShow)
{
    // The value metric comes back as CM, and an epoch of 0 is shown as 1900. The dialog has no
    // control for LanguageDLL32 here, yet the line must survive. Keys that the file lacks,
    // DataPath and TempPath, are added after those it has.
    folder.Write("DADOV.INI", "[Environment]\nSetAnsi=false\nWarnOnExit=True\nSetDeleted=off\nSetCentury=on\n"
                              "UnitofMeasure=metric\nSetCollation=clipper\nSetEpoch=0\nRptPath=C:\\Reports\n"
                              "LanguageDLL32=TS2ENG32.DLL\n");
    Edit([](DialogWindow& dialog) {
        EXPECT_TRUE(dialog.IsChecked("DeletedBox"));
        EXPECT_EQ(dialog.TextValue("EpochEdit"), "1900");
        Type(dialog, "EpochEdit", "1950");
        Type(dialog, "DBasePath", " /data ");
        Click(dialog, "OkBtn");
    });
    // Compared in upper case, so the spelling of keys and of ON and OFF is left open. The spaces
    // typed around /data are gone.
    EXPECT_EQ(Stored("Environment").join(u' ').toUpper(),
              "SETANSI=OFF WARNONEXIT=ON SETDELETED=OFF SETCENTURY=ON UNITOFMEASURE=CM SETCOLLATION=CLIPPER "
              "SETEPOCH=1950 RPTPATH=C:\\REPORTS LANGUAGEDLL32=TS2ENG32.DLL DATAPATH=/DATA TEMPPATH=");
}

TEST_F(SettingsDialog, RenumbersTheDriverRowsWhateverTheirKeysWere)
{
    // Rows count whether their key is Other or RDD7, and the empty RDD2 is dropped. With Old
    // deleted, Mine renamed and one row added, three are left, numbered 1 to 3 without a gap.
    folder.Write("DADOV.INI",
                 "[DataDrivers]\nOther=Mine,MINE, tsSQLQuery\nRDD1=Old,OLD\nRDD2=\nRDD7=Zed,Z\n");
    Edit([](DialogWindow& dialog) {
        Choose(dialog, "RDDs", "Old,OLD");
        Click(dialog, "DeleteBtn");

        const auto editing = Drive<TSDriversCfgDlg>([](DialogWindow& row) {
            // After the deletion the choice has moved to the row of Mine. The space before its
            // class name is kept and written back.
            EXPECT_EQ(row.TextValue("ClassName"), " tsSQLQuery");
            Type(row, "Description", "Yours ");
            Click(row, "OkBtn");
        });
        Click(dialog, "EditBtn");

        const auto adding = Drive<TSDriversCfgDlg>([](DialogWindow& row) {
            EXPECT_FALSE(row.Get("OkBtn").isEnabled());
            // A comma separates the parts of a row, so the one typed here is taken out and the
            // description becomes "Archive old".
            Type(row, "Description", "Archive, old");
            // A driver name of spaces alone does not enable OK.
            Type(row, "Driver", " ");
            EXPECT_FALSE(row.Get("OkBtn").isEnabled());
            Type(row, "Driver", "DBFNTX");
            Click(row, "OkBtn");
        });
        Click(dialog, "AddBtn");
        EXPECT_EQ(dialog.TextValue("RDDs"), "Archive old,DBFNTX");
        EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
        Click(dialog, "OkBtn");
    });
    EXPECT_THAT(Stored("DataDrivers"),
                ElementsAre("RDD1=Archive old,DBFNTX", "RDD2=Yours,MINE, tsSQLQuery", "RDD3=Zed,Z"));
    // The list in use has the new row as well, not only the file.
    EXPECT_EQ(_GetDS().at(3).description, "Archive old");
}

TEST_F(SettingsDialog, AppliesTheFontAtOnceAndSavesItOnlyOnOk)
{
    folder.Write("DADOV.INI", "[Default Font]\nFontName=No Such Face\nFontHeight=17\nFontColorRed=200\n");
    // Closes only the font dialog with OK. The settings dialog is left to the caller, which
    // decides whether the font is saved.
    const auto makeBold = [](DialogWindow& dialog) {
        EXPECT_FALSE(DefaultFontSettings().FontBold);
        const auto user = Drive<tsFontDlg>([](DialogWindow& font) {
            Click(font, "BoldBtn");
            Click(font, "OkBtn");
        });
        Click(dialog, "FontBtn");
    };

    Edit(makeBold);
    EXPECT_TRUE(DefaultFontSettings().FontBold);
    // Bold is in use already, but the file still has its three lines. The next opening starts
    // without bold again, as makeBold checks.
    EXPECT_EQ(Stored("Default Font").size(), 3);

    Edit([&](DialogWindow& dialog) {
        makeBold(dialog);
        Click(dialog, "OkBtn");
    });
    EXPECT_THAT(Stored("Default Font"), testing::IsSupersetOf({"FontName=No Such Face", "FontHeight=17",
                                                               "FontColorRed=200", "FontBold=TRUE"}));
}

TEST_F(SettingsDialog, StaysOpenWhenTheFileCannotBeWritten)
{
    // A directory under the file's name makes writing fail. The file has to go first, since mkdir
    // does not replace one.
    QFile::remove(folder.Path("DADOV.INI"));
    QDir().mkdir(folder.Path("DADOV.INI"));
    Edit([](DialogWindow& dialog) {
        Click(dialog, "OkBtn");
        EXPECT_TRUE(dialog.isVisible());
    });
    // value(0) gives an empty string when nothing was shown, so the test fails here instead of
    // reading past the end.
    EXPECT_TRUE(Prompted().Shown().value(0).contains(folder.Path("DADOV.INI")));
    EXPECT_EQ(frame.saves, 0);
}

} // namespace
} // namespace tessaly::test
