/*
 * Drives the file, font and colour dialogs as a user would. The calls that open them return only
 * when the dialog is closed, so each test first sets up a Drive object with the user's actions and
 * keeps it alive during the call. What the call returns is then checked, along with the questions
 * asked on the way.
 */
#include "engine/support/screen.h"
#include "harness/controls.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "ui/controls/file_dialogs.h"
#include "ui/controls/font_dlg.h"

#include <QColorDialog>
#include <QComboBox>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

/// Waits for the listing, which is read in the background.
bool Lists(QFileDialog& dialog, int files)
{
    // Counts the rows below the view's root, which are the files that the chosen type lets
    // through.
    const auto* view = dialog.findChild<QListView*>("listView");
    return QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == files; });
}

TEST(FileDialog, StaysOpenWhileItsCheckRefuses)
{
    const ScratchDirectory folder;
    const QString bad = folder.Write("bad.dbf");
    const QString good = folder.Write("Good.Dbf");
    folder.Write("picture.JPEG");
    folder.Write("README");

    QStringList checked;
    const auto user = Drive<QFileDialog>([&](QFileDialog& dialog) {
        // The patterns ignore case, so "Good.Dbf" and "picture.JPEG" are listed and README is not.
        // The next file type shows all four.
        EXPECT_TRUE(Lists(dialog, 3));
        SaveImage(dialog, "open-file");
        QTest::keyClick(dialog.findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Down);
        EXPECT_TRUE(Lists(dialog, 4));

        ChooseFile(dialog, "bad.dbf");
        EXPECT_TRUE(dialog.isVisible());
        ChooseFile(dialog, "Good.Dbf");
    });
    EXPECT_EQ(OpenFileName32(nullptr, "Table", folder.Path(), {"Tables"}, {"*.DBF;*.jpeg"},
                             [&](const QString& path) { return (checked << path).last() == good; }),
              good);
    EXPECT_THAT(checked, ElementsAre(bad, good));
}

TEST(FileDialog, AnswersNothingAfterARefusalAndCancel)
{
    const ScratchDirectory folder;
    const auto user = Drive<QFileDialog>([](QFileDialog& dialog) {
        Press(dialog, Qt::Key_Return);
        Press(dialog, Qt::Key_Escape);
    });
    int checks = 0;
    // The count is never 0 after the increment, so this check refuses every file. Return offers
    // the preset "a.dbf" once, and Escape then leaves with an empty answer.
    EXPECT_EQ(OpenFileName32(nullptr, "Table", folder.Write("a.dbf"), {}, {},
                             [&](const QString&) { return ++checks == 0; }),
              "");
    EXPECT_EQ(checks, 1);
}

TEST(FileDialog, AddsTheExtensionBeforeAskingToOverwrite)
{
    const ScratchDirectory folder;
    folder.Write("old.rpt");
    const auto user = Drive<QFileDialog>([](QFileDialog& dialog) {
        const auto declines =
            Drive<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
        // No file is called just "old", so the question about overwriting comes up only because
        // ".rpt" is added first. Declining it, or naming a folder that does not exist, leaves the
        // dialog open for the next name.
        ChooseFile(dialog, "old");
        ChooseFile(dialog, "nowhere/new");
        EXPECT_TRUE(dialog.isVisible());
        ChooseFile(dialog, "new");
    });
    EXPECT_EQ(SaveFileName32(nullptr, "Save", folder.Path(), {"Reports"}, {"*.rpt"}), folder.Path("new.rpt"));
}

TEST(FontDialog, HandsBackAnUnchangedFontUnchanged)
{
    // The size is shown in points but kept in pixels. At 96 dots per inch 17 pixels are 12.75
    // points, so rounding must not reach a size nobody touched.
    const FontChoice fonts[] = {
        {},
        {"A face that nobody has, with a very long name", 17, 7, true, true, true, true, {1, 2, 200}},
        {"arial", 5000},
        {"", 0},
    };
    for (const FontChoice& font : fonts) {
        const auto user = Drive([](DialogWindow& dialog) { Click(dialog, "OkBtn"); });
        tsFontDlg dialog(nullptr, font);
        EXPECT_EQ(dialog.Show(), 1);
        EXPECT_EQ(dialog.Chosen(), font);
    }
}

TEST(FontDialog, TakesPointsAndAnswersPixels)
{
    const auto user = Drive([](DialogWindow& dialog) {
        Type(dialog, "SizeBox", "big");
        Click(dialog, "OkBtn");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Prompted().messages.size(), 1U);

        // The colour dialog opens inside the click on "ColorBtn", so its driver has to be ready
        // before that.
        const auto picks = Drive<QColorDialog>([](QColorDialog& colours) {
            colours.setCurrentColor({200, 0, 10});
            colours.accept();
        });
        Click(dialog, "ColorBtn");
        Choose(dialog, "FaceList", "Times New Roman");
        Type(dialog, "SizeBox", "22,5");
        Click(dialog, "ItalicBtn");
        Click(dialog, "StrikeOutBtn");
        SaveImage(dialog, "font");
        Click(dialog, "OkBtn");
    });
    tsFontDlg dialog(nullptr, {.Width = 6});
    ASSERT_EQ(dialog.Show(), 1);
    // At 96 dots per inch, 22.5 points make 30 pixels.
    const int pixels = qRound(22.5 * CalcVPixelsPerInch() / 72);
    // The width of 6 passed in comes back as 0 after a new face and size are chosen.
    EXPECT_EQ(dialog.Chosen(),
              (FontChoice{"Times New Roman", pixels, 0, false, true, false, true, {200, 0, 10}}));
}

TEST(FontDialog, HidesSizeAndStrikeOutOnRequest)
{
    const FontChoice font{.Height = 21, .StrikeOut = true};
    const tsFontDlg dialog(nullptr, font, tsFontDlg::HideSize | tsFontDlg::HideStrikeOut);
    for (const char* name : {"SizeText", "SizeBox", "StrikeOutBtn"})
        EXPECT_FALSE(dialog.Get(name).isVisibleTo(&dialog)) << name;
    EXPECT_EQ(dialog.Chosen(), font);
}

} // namespace
} // namespace tessaly::test
