/*
 * Runs the properties dialog of a one-section report through the ConfigureReport command, with a
 * scripted user in place of a person, and compares the report's own fields with what was typed.
 * The script is set up before the command starts, because the dialog opens and ends inside the
 * command. When the command returns, the report can be checked at once. The password tests set up
 * a second script for the prompt that opens from within the dialog or ahead of it.
 */
#include "designer/reportwindow/report_cfg_dlg.h"

#include "harness/designer.h"
#include "harness/dialogs.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "ui/prompts/report_log_dlg.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::SizeIs;

struct ReportProperties : testing::Test {
    void Edit(const std::function<void(tsReportCfgDlg&)>& script)
    {
        // The driver needs a name to stay alive while the command runs; a temporary would be gone
        // at the end of this statement.
        const auto user = Drive<tsReportCfgDlg>(script);
        RunCommand(*report.Window(), Command::ConfigureReport);
    }

    static auto Answering(const QString& password)
    {
        // The password is captured by value because the script runs after this function has
        // returned.
        return Drive<tsReportLogDlg>(
            [password](tsReportLogDlg& prompt) { Type(prompt, "Password", password + '\n'); });
    }

    DesignerFrame frame;
    TsReport& report = frame.Build([](ReportDocument& built) { AddSection(built); });
};

TEST_F(ReportProperties, ChangeTheReportOnlyAfterOk)
{
    // Cancel has to come first: the expectation at the top of the second round is what proves that
    // it changed nothing.
    for (const QString button : {"CancelBtn", "OkBtn"}) {
        EXPECT_FALSE(report.RptUpdated() || report.lSupport1ofN);
        Edit([&](tsReportCfgDlg& dialog) {
            Type(dialog, "Title", "Sales");
            Type(dialog, "Comments", "By month");
            Type(dialog, "PrintToFileName", "sales.pdf");
            Click(dialog, "Support1ofN");
            Click(dialog, qPrintable(button));
        });
    }
    EXPECT_EQ(report.Window()->windowTitle(), report.cRptFile + " {Sales}");
    EXPECT_EQ(report.cReportComments, "By month");
    EXPECT_EQ(report.cPrintFile, "sales.pdf");
    EXPECT_TRUE(report.lSupport1ofN);

    // One Undo takes back the title set by OK, and the braces go with it.
    RunCommand(*report.Window(), Command::Undo);
    EXPECT_EQ(report.Window()->windowTitle(), report.cRptFile);
}

TEST_F(ReportProperties, KeepTheGridWithinItsLimits)
{
    // Pixels end between 2 and 100 and are rounded, so 12.6 gives 13. Inches end between 0.021 and
    // 2, and the metric upper limit is the same 2 inches, 2 * 2.54 = 5.08.
    const struct {
        bool metric;
        const char* unit;
        const char* typed;
        double stored;
    } cases[] = {{false, "PixelsBtn", "150", 100},    {false, "PixelsBtn", "1", 2},
                 {false, "PixelsBtn", "12.6", 13},    {false, "InchesBtn", "3", 2},
                 {false, "InchesBtn", "0.01", 0.021}, {false, "InchesBtn", "x", 0.021},
                 {true, "InchesBtn", "6", 5.08},      {true, "InchesBtn", "0.5", 0.5}};
    for (const auto& entry : cases) {
        report.Window()->SetMetric(entry.metric);
        Edit([&](tsReportCfgDlg& dialog) {
            Click(dialog, entry.unit);
            Type(dialog, "VerticalGridEdit", entry.typed);
            Click(dialog, "OkBtn");
        });
        EXPECT_DOUBLE_EQ(report.nVGrid, entry.stored) << entry.typed;
        // The QString makes this a comparison of text; two plain char pointers would be compared
        // by address.
        EXPECT_EQ(report.lGridInches, entry.unit == QString("InchesBtn"));
    }
}

TEST_F(ReportProperties, ShowAMetricGridAsItIsStored)
{
    report.Window()->SetMetric(true);
    Edit([](tsReportCfgDlg& dialog) {
        EXPECT_EQ(dialog.TextValue("HorizontalGridEdit"), "0.635");
        // 0.635 cm is a quarter of an inch, shown as 24 pixels. Clicking the unit already chosen
        // must not convert a second time, and going back to centimetres must give 0.635 again.
        for (const auto& [unit, shown] :
             {std::pair{"PixelsBtn", "24"}, {"PixelsBtn", "24"}, {"InchesBtn", "0.635"}}) {
            Click(dialog, unit);
            EXPECT_EQ(dialog.TextValue("HorizontalGridEdit"), shown);
        }
        Click(dialog, "OkBtn");
    });
    // Compared exactly, since OK must not leave a rounding error from the trip through pixels.
    EXPECT_EQ(report.nHGrid, 0.635);
}

TEST_F(ReportProperties, ANewPasswordIsTypedTwice)
{
    // The last character is one that a report file cannot hold.
    const QString password = QString("caf") + QChar(0xe9) + QChar(0x3a9);
    Edit([&](tsReportCfgDlg& dialog) {
        // The wrong second entry brings one message and leaves the dialog open with its password
        // field emptied, which the next round checks before it types again.
        for (const QString& secondEntry : {QString("other"), password}) {
            EXPECT_EQ(dialog.TextValue("PasswordEdit"), "");
            // The leading spaces are not part of the password: the prompt is answered without
            // them, and the report ends up with the password alone.
            dialog.SetTextValue("PasswordEdit", "  " + password);
            const auto user = Drive<tsReportLogDlg>([&](tsReportLogDlg& prompt) {
                prompt.SetTextValue("Password", secondEntry);
                Click(prompt, "OkBtn");
            });
            Click(dialog, "OkBtn");
        }
    });
    EXPECT_THAT(Prompted().messages, SizeIs(1));
    EXPECT_EQ(report.cReportPassword, ScrambledPassword(password));
}

TEST_F(ReportProperties, OnlyWhoKnowsThePasswordCanRemoveIt)
{
    SetPassword(report, "secret");
    // The wrong guess goes first, as the round with the right password removes it. Spaces alone
    // count as an empty password.
    for (const bool knows : {false, true}) {
        const auto user = Answering(knows ? "secret" : "guess");
        Edit([&](tsReportCfgDlg& dialog) {
            ASSERT_EQ(dialog.Get("PasswordEdit").isVisible(), knows);
            if (knows)
                Type(dialog, "PasswordEdit", "  ");
            Click(dialog, "OkBtn");
        });
        EXPECT_EQ(report.cReportPassword, knows ? QByteArray() : ScrambledPassword("secret"));
    }
}

} // namespace
} // namespace tessaly::test
