/*
 * Checks the dialogs for the content of fields and pictures, and two small ones for the alignment
 * and rotation of text. A test opens a dialog on an object, works its controls by name, and
 * compares the settings it hands out with what was touched. Those settings stay apart from the
 * object until _SetPictureSpec or the like applies them. Expressions come from the answers queued
 * in Prompted(), so these must be set before the click that asks for one.
 */
#include "designer/objectdialogs/field_specs_dlg.h"
#include "designer/objectdialogs/picture_dlg.h"
#include "designer/objectdialogs/text_dialogs.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/drawobjects/picture.h"
#include "engine/support/texts/object_dialogs.h"
#include "harness/controls.h"
#include "harness/dialogs.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"

#include <QFile>
#include <QFileDialog>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

class ContentDialogs : public testing::Test {
protected:
    // A fatal failure here keeps the body of the test from running, so no test works on a report
    // without its source.
    void SetUp() override { ASSERT_TRUE(report.Connect2Source()); }

    QString MakeImage(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // The format is named outright, so the spelling of the suffix, as in Logo.PNG, has no say
        // in how the file is written.
        EXPECT_TRUE(image.save(files.Path(name), "png"));
        return files.Path(name);
    }

    static void ChooseSourceFile(Form& dialog, const QString& file)
    {
        const auto user = Drive<QFileDialog>([file](QFileDialog& chooser) { ChooseFile(chooser, file); });
        Click(dialog, "FileNameBtn");
    }

    ScratchDirectory files;
    ReportDocument report;
    // The order of these members matters: the section is made in the report above it, and the
    // field in the body of that section. The picture belongs to no band.
    tsSection& section = AddSection(report, "ORDERS.DBF");
    tsField& field = AddField(Band(section, BandType::Body), "ORDERS.AMOUNT", {0, 0, 180, 24}, "9,999.99");
    tsPicture picture{{}, {80, 80}};
};

TEST_F(ContentDialogs, FieldGetsANewExpressionWithItsBlock)
{
    tsDOFieldSpecsDlg dialog(nullptr, field, false, section);
    Open(dialog);
    EXPECT_EQ(dialog.TextValue("ExpressionBtn"), "ORDERS.AMOUNT ...");

    Prompted().expressions = {"'R&D ' + 'and all the other costs'"};
    Click(dialog, "ExpressionBtn");
    Click(dialog, "RightAlignmentBtn");
    // The caption takes the first 25 characters of the expression, up to "oth", and adds the dots.
    // The ampersand is doubled because a button would otherwise take it as the mark of a shortcut
    // key; the doubling does not count towards the 25.
    EXPECT_EQ(dialog.TextValue("ExpressionBtn"), "'R&&D ' + 'and all the oth ...");
    EXPECT_THAT(LayoutFaults(dialog), testing::IsEmpty());
    SaveImage(dialog, "field_dialog");

    const FieldSettings& values = dialog.Values();
    ASSERT_TRUE(values.expression && values.expression->block);
    EXPECT_EQ(dynamic_cast<tsField&>(dialog.Get<SampleView>("ExampleBox").Object()).Expression,
              values.expression->text);
    // Settings that nobody touched stay empty, which tells them apart from settings changed to an
    // empty or false value.
    EXPECT_FALSE(values.picture || values.printWhen || values.richText || values.printDuplicates);

    Click(dialog, "RTFStreamBtn");
    // Rich text rules out a picture and full justification, but the right alignment chosen earlier
    // must survive the switch.
    EXPECT_FALSE(dialog.Get("PictureEdit").isEnabled() || dialog.Get("FullJustifyBtn").isEnabled());
    EXPECT_EQ(values.alignment, TextAlignment::Right);
}

TEST_F(ContentDialogs, PrintWhenBoxShowsTheConditionInForce)
{
    field.PrintWhenExp = "ORDERS.AMOUNT > 0";
    tsDOFieldSpecsDlg dialog(nullptr, field, false, section);
    Open(dialog);

    // No answer is queued, so the prompt counts as cancelled. The click must not leave the box
    // unticked, since the old condition still holds.
    Click(dialog, "PrintWhenBtn");
    EXPECT_TRUE(dialog.IsChecked("PrintWhenBtn")) << "after a cancel";
    EXPECT_FALSE(dialog.Values().printWhen);

    // One answer serves two clicks: the first takes the empty condition, and the second finds the
    // queue used up and cancels. The list of offered expressions shows that the third prompt
    // starts from the new empty condition and no longer from that of the field.
    Prompted().expressions = {""};
    Click(dialog, "PrintWhenBtn");
    Click(dialog, "PrintWhenBtn");
    EXPECT_FALSE(dialog.IsChecked("PrintWhenBtn"));
    EXPECT_EQ(dialog.Values().printWhen, "");
    EXPECT_THAT(Prompted().offeredExpressions, ElementsAre(field.PrintWhenExp, field.PrintWhenExp, ""));
}

TEST_F(ContentDialogs, FieldsShareAllButExpressionAndDuplicates)
{
    tsDOFieldSpecsDlg dialog(nullptr, field, true, section);
    Open(dialog);
    Click(dialog, "VerticalShrinkBtn");
    // Applying to all fills in the settings that were not touched from the field itself, such as
    // its picture 9,999.99. The expression and the handling of duplicates are left out, as they
    // belong to the single field.
    Click(dialog, "ApplyAllBtn");

    const FieldSettings& values = dialog.Values();
    EXPECT_EQ(values.picture, "9,999.99");
    EXPECT_EQ(values.verticalShrink, true);
    EXPECT_TRUE(values.printWhen && values.richText && values.alignment);
    EXPECT_FALSE(values.expression || values.printDuplicates);

    // A fixed text has no expression to edit, format or compare with the last record, yet it can
    // still be aligned.
    const tsDOFieldSpecsDlg fixed(nullptr, tsFixedField({}, {50, 20}, "Total"), false, section);
    for (const char* name : {"ExpressionBtn", "PictureEdit", "PrintDuplicatesBtn", "RTFStreamBtn"})
        EXPECT_FALSE(fixed.Get(name).isEnabled()) << name;
    EXPECT_TRUE(fixed.Get("LeftAlignmentBtn").isEnabled());
}

TEST_F(ContentDialogs, PictureTakesOnlyAFileThatLoads)
{
    const QString file = MakeImage("Logo.PNG", {100, 200});
    tsDOPictureDlg dialog(nullptr, picture, true, section);
    Open(dialog);

    ChooseSourceFile(dialog, file);
    Click(dialog, "EmbedPictureBtn");
    // The picture is 100 by 200, so the sample takes the full height of its room and half of that
    // as its width.
    const tsRectangle& sample = dialog.Get<SampleView>("ExampleBox").Object();
    EXPECT_EQ(sample.AbsHeight(), dialog.Get("Sizing").height());
    EXPECT_EQ(sample.AbsWidth(), sample.AbsHeight() / 2);
    SaveImage(dialog, "picture_dialog");

    // A file that cannot be read brings one message and leaves the earlier choice in place, as the
    // check of the source below confirms.
    ChooseSourceFile(dialog, files.Write("broken.png", "no image"));
    EXPECT_EQ(Prompted().messages.size(), 1U);

    Click(dialog, "ApplyAllBtn");
    EXPECT_TRUE(dialog.isVisible());
    const PictureSettings values = dialog.Values();
    EXPECT_EQ(values.source->text, file);
    EXPECT_EQ(values.embed, true);
    EXPECT_EQ(values.isExpression, false);
    // The dialog has loaded the file for its sample, but the picture it was opened on still has no
    // image.
    EXPECT_FALSE(picture.Image().IsValid());
}

TEST_F(ContentDialogs, ChooserOffersOnlyKindsOfFileThatLoad)
{
    // Qt cannot write these two, so here is a picture of one pixel in each.
    files.Write("a.gif", QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///ywAAAAAAQABAAACAkQBADs="));
    // The length of 18 takes in the zero byte that ends the 17 characters, which a plain
    // conversion from the literal would drop. The spaces in the hex text are skipped.
    files.Write("a.tga", QByteArray::fromHex("000002000000000000000000010001001800 0000ff 0000000000000000") +
                             QByteArray("TRUEVISION-XFILE.", 18));
    const QImage image(MakeImage("a.png", {1, 1}));

    // A pattern such as *.png loses its star and becomes a.png. Files that exist already are kept,
    // and the rest are saved by Qt in the format of their suffix, so a new pattern fails here if
    // its kind can be neither written nor loaded.
    for (const QString& pattern : tsLangString(Text::PicturePatterns).split(u';')) {
        const QString file = files.Path("a" + pattern.mid(1));
        EXPECT_TRUE(QFile::exists(file) || image.save(file)) << file.toStdString();
        EXPECT_TRUE(picture.SetPictureFile(nullptr, file)) << file.toStdString();
    }
}

TEST_F(ContentDialogs, PictureKeepsItsOldTextUntilASourceOfTheNewKindIsChosen)
{
    const QString file = MakeImage("logo.png", {40, 10});
    ASSERT_TRUE(picture.SetPictureFile(nullptr, file));
    tsDOPictureDlg dialog(nullptr, picture, false, section);
    Open(dialog);

    // Switching to an expression changes nothing else yet: the old file name stands, and embedding
    // stays on offer until an expression has been given.
    Click(dialog, "ExpFileBtn");
    EXPECT_EQ(dialog.Values().source->text, file);
    EXPECT_TRUE(dialog.Get("EmbedPictureBtn").isEnabled());

    // The path is put in quotes to make it a string expression whose value is the file name. The
    // width of 40 at the end shows that the file was found through it.
    Prompted().expressions = {"'" + file + "'"};
    Click(dialog, "FileNameBtn");
    EXPECT_FALSE(dialog.Get("EmbedPictureBtn").isEnabled());
    picture._SetPictureSpec(dialog.Values());
    EXPECT_TRUE(picture.lExpression && picture.lExpIsFile && picture.bSourceExp);
    EXPECT_EQ(picture.ImageWidth(), 40);
}

TEST_F(ContentDialogs, EmbeddedPictureOutlivesItsFile)
{
    const QString file = MakeImage("gone.png", {40, 10});
    ASSERT_TRUE(picture.SetPictureFile(nullptr, file));
    picture.lEmbedPicture = true;
    // The file goes after it was loaded and marked for embedding, so the sample and the settings
    // have to live on the image held by the picture.
    ASSERT_TRUE(QFile::remove(file));

    const tsDOPictureDlg dialog(nullptr, picture, false, section);
    EXPECT_TRUE(dynamic_cast<tsPicture&>(dialog.Get<SampleView>("ExampleBox").Object()).Image().IsValid());
    picture._SetPictureSpec(dialog.Values());
    EXPECT_EQ(picture.ImageWidth(), 40);
}

TEST(TextDialogs, ShowThePresentValueAndReportAClick)
{
    tsDOTextAlignDlg align(nullptr, TextAlignment::Center);
    Open(align);
    EXPECT_TRUE(align.IsChecked("CenterAlignmentBtn"));
    // The result stays empty until a button is clicked, although the button for the present
    // alignment is already down.
    EXPECT_FALSE(align.Alignment);
    Click(align, "FullJustifyBtn");
    EXPECT_EQ(align.Alignment, TextAlignment{4});

    TsDoFontRotationDlg rotation(nullptr, 45);
    Open(rotation);
    // An angle of 45 must not be shown as south, and it is kept as it is until a button replaces
    // it.
    EXPECT_FALSE(rotation.IsChecked("SouthButton"));
    EXPECT_EQ(rotation.Rotation, 45);
    Click(rotation, "EastButton");
    EXPECT_EQ(rotation.Rotation, 270);
}

} // namespace
} // namespace tessaly::test
