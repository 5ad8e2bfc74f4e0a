/*
 * Checks the dialogs for borders, shadows, backgrounds and line styles, together with the colour
 * entry and the sample view they share. A test works the controls, then looks at two results: the
 * settings, where an untouched value stays empty until it is applied to all, and the sample, read
 * as an object or as painted pixels. The object that the dialog was opened on keeps its own
 * values. Rows of the lists are chosen by number, so a change in their order changes what these
 * tests pick.
 */
#include "designer/objectdialogs/background_dlg.h"
#include "designer/objectdialogs/border_dlg.h"
#include "designer/objectdialogs/color_entry.h"
#include "designer/objectdialogs/line_style_dlg.h"
#include "designer/objectdialogs/shadow_dlg.h"
#include "engine/drawobjects/ellipse.h"
#include "engine/drawobjects/line.h"
#include "engine/drawobjects/text.h"
#include "harness/dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

constexpr Color red{200, 0, 0};
constexpr Color blue{0, 0, 200};

ColorEntry& EntryOf(Form& dialog)
{
    return dialog.Get<ColorEntry>("Color");
}

SampleView& ViewOf(Form& dialog)
{
    return dialog.Get<SampleView>("ExampleBox");
}

// The view is painted into an image first, so this sees what the user sees, in the coordinates of
// the view and not of the report.
Color SampleColorAt(Form& dialog, QPoint point)
{
    return Color::FromQColor(ViewOf(dialog).grab().toImage().pixelColor(point));
}

TEST(Sample, ShrinksWhatIsTooLargeInProportion)
{
    // The room is 252 by 138, and the last number is the reduction in percent: 300 / 138 gives
    // 217, and 500 / 252 gives 198. For 504 by 380 the height decides the size, but the percentage
    // is that of the width, 504 / 252. No side falls below 1, even for an object without height.
    const std::pair<QSize, SampleFit> cases[] = {
        {{100, 50}, {{100, 50}, 100}},   {{300, 300}, {{138, 138}, 217}}, {{500, 100}, {{252, 50}, 198}},
        {{504, 380}, {{183, 138}, 200}}, {{756, 0}, {{252, 1}, 300}},     {{0, 0}, {{1, 1}, 100}},
    };
    for (const auto& [object, fit] : cases)
        EXPECT_EQ(FigureAspectRatio(object, {252, 138}), fit) << object.width() << "x" << object.height();
}

TEST(ColorEntry, KeepsEditsAndScrollBarsInStepAndInRange)
{
    tsDOBackgroundDlg dialog(nullptr, tsRectangle({}, {40, 40}), false);
    Open(dialog);
    ColorEntry& entry = EntryOf(dialog);
    EXPECT_THAT(LayoutFaults(entry), testing::IsEmpty());
    // A dialog that has only been opened reports no colour, although the entry already shows
    // white.
    EXPECT_FALSE(dialog.Values().color);

    // Numbers are brought into the range from 0 to 255, and the edit shows the corrected one. Text
    // that is no number is left standing but counts as 0. The other two parts keep the 255 of
    // white.
    for (const auto& [typed, shown, part] :
         {std::tuple{"300", "255", 255}, {"-7", "0", 0}, {"17", "17", 17}, {"abc", "abc", 0}}) {
        Type(entry, "GreenEdit", typed);
        EXPECT_EQ(entry.TextValue("GreenEdit"), shown);
        EXPECT_EQ(dialog.Values().color, Color::FromRgb(255, part, 255));
    }

    // One key press moves the bar by one step, from 255 to 254, and the edit follows. Green is
    // still 0 from the last case above.
    entry.Focus("BlueScroll");
    Press(dialog, Qt::Key_Left);
    EXPECT_EQ(entry.TextValue("BlueEdit"), "254");
    EXPECT_EQ(dialog.Values().color, Color::FromRgb(255, 0, 254));
}

TEST(BorderDialog, GivesTheChosenPenOnlyToTheSidesThatArePressed)
{
    tsRectangle box({10, 10}, {120, 60});
    box.LeftColor = red;
    box._SetShadow({8, 8, blue, BrushStyle::Solid});
    tsDOBorderDlg dialog(nullptr, box, false);
    Open(dialog);
    // Held as a reference, so the checks below see each later click without asking the dialog
    // again.
    const BorderSettings& values = dialog.Values();
    EXPECT_FALSE(dialog.Get("ApplyAllBtn").isVisible());

    Click(dialog, "BottomButton");
    // The dialog takes its colour from the left side of the box, which is red, and has no line
    // chosen yet.
    EXPECT_EQ(values.bottom.thickness, 0) << "the list opens on none";
    EXPECT_EQ(values.bottom.color, red);

    // A side takes the pen that is set at the moment it is pressed. Top gets the solid line of 4
    // in the blue of the shadow, and keeps it when row 12 is chosen afterwards; right, pressed
    // after that, gets the dotted line of 1.
    Choose(dialog, "Lines", 4);
    Click(dialog, "SyncShadow");
    EXPECT_FALSE(values.top.color);
    Click(dialog, "TopButton");
    Choose(dialog, "Lines", 12);
    Click(dialog, "RightButton");
    EXPECT_EQ(values.right.thickness, 1);
    EXPECT_EQ(values.right.style, PenStyle::Dot);
    EXPECT_FALSE(values.left.thickness || values.left.color || values.rounded || values.ellipseWidth);

    const tsRectangle& sample = ViewOf(dialog).Object();
    EXPECT_EQ(sample.TopPen(), (Pen{PenStyle::Solid, 4, blue}));
    // The sample has changed, but the box itself still has its old thickness.
    EXPECT_EQ(box.TopThickness, 1);
    SaveImage(dialog, "border_dialog");

    // The shadow is shifted by 8 each way, so a point 5 beyond the lower right corner lies in it
    // and clear of the border.
    const QPoint inShadow = sample.EndPoint() + QPoint(5, 5);
    EXPECT_EQ(SampleColorAt(dialog, inShadow), blue);
    Click(dialog, "HideShadow");
    EXPECT_NE(SampleColorAt(dialog, inShadow), blue);

    // Removing the border takes away the lines and leaves the colour of an untouched side unset.
    Click(dialog, "NoneButton");
    EXPECT_FALSE(sample.HasBorder());
    EXPECT_FALSE(values.left.color);
}

TEST(BorderDialog, RoundsCornersAndAppliesAllButUntouchedColours)
{
    tsRectangle box({}, {120, 60});
    box.LeftThickness = 3;
    tsDOBorderDlg dialog(nullptr, box, true);
    Open(dialog);
    EXPECT_FALSE(dialog.Get("EllipseWidth").isEnabled());

    Click(dialog, "RoundedCorners");
    EXPECT_FALSE(dialog.Get("TopButton").isEnabled());
    // The two values lie outside the range on purpose: 1 is raised to 2, and 500 is cut to 120 for
    // this box of 120 by 60.
    Type(dialog, "EllipseWidth", "1");
    Type(dialog, "EllipseHeight", "500");
    Click(dialog, "ApplyAllBtn");

    const BorderSettings& values = dialog.Values();
    EXPECT_EQ(dialog.Result(), 1);
    EXPECT_EQ(values.ellipseWidth, 2);
    EXPECT_EQ(values.ellipseHeight, 120);
    EXPECT_EQ(values.rounded, true);
    // The thickness of 3 was never touched here; applying to all takes it from the box. The colour
    // is the exception and stays empty, so other objects can keep theirs.
    EXPECT_EQ(values.left.thickness, 3);
    EXPECT_EQ(values.top.style, PenStyle::Solid);
    EXPECT_FALSE(values.left.color);

    const tsDOBorderDlg forEllipse(nullptr, tsEllipse({}, {50, 50}), false);
    // The labels of the corner size go grey with the rounding, and an ellipse has no corners to set.
    for (const char* name :
         {"LeftButton", "RoundedCorners", "WidthSlide", "EllipseHeight", "WidthText", "HeightText"})
        EXPECT_FALSE(forEllipse.Get(name).isEnabled()) << name;
    EXPECT_TRUE(forEllipse.Get("AllButton").isEnabled());

    // The labels follow the Rounded flag of the object even for an ellipse, while the controls
    // beside them stay disabled.
    tsEllipse rounded({}, {50, 50});
    rounded.Rounded = true;
    const tsDOBorderDlg forRoundedEllipse(nullptr, rounded, false);
    for (const char* name : {"WidthText", "HeightText"})
        EXPECT_TRUE(forRoundedEllipse.Get(name).isEnabled()) << name;
    for (const char* name : {"RoundedCorners", "WidthSlide", "EllipseWidth", "LeftButton"})
        EXPECT_FALSE(forRoundedEllipse.Get(name).isEnabled()) << name;
}

TEST(ShadowDialog, RecordsOnlyWhatWasTouchedUntilItIsAppliedToAll)
{
    tsText text({}, {160, 40});
    text.TextValue = "Quarterly sales";
    text.SetThickness(1);
    text.LeftColor = red;
    tsDOShadowDlg dialog(nullptr, text, true);
    Open(dialog);
    const ShadowSettings& values = dialog.Values();

    // The presses add up across zero to -3, which puts the shadow on the left of the text. Nothing
    // but x is recorded.
    for (int press = 0; press < 5; ++press)
        Click(dialog, "MoveLeft");
    EXPECT_EQ(values.x, -3);
    EXPECT_FALSE(values.y || values.color || values.style);

    Click(dialog, "SyncBorder");
    Choose(dialog, "FillStyleListBox", 1);
    const tsRectangle& sample = ViewOf(dialog).Object();
    // The shadow sticks out 3 pixels on the left, so a point 2 pixels out shows it in the red of
    // the border. The second point is inside the text box, where the shadow must not show through.
    EXPECT_EQ(SampleColorAt(dialog, sample.Origin() + QPoint(-2, 20)), red);
    EXPECT_EQ(SampleColorAt(dialog, sample.Origin() + QPoint(140, 35)), Colors::White);
    SaveImage(dialog, "shadow_dialog");

    Choose(dialog, "FillStyleListBox", 2);
    // Now the vertical offset is reported as well, with the 2 it had from the start.
    Click(dialog, "ApplyAllBtn");
    EXPECT_EQ(values.y, 2);
    EXPECT_EQ(values.style, BrushStyle::BackwardDiagonal);
}

TEST(BackgroundDialog, ShowsNoFillAsWhiteWithoutHandingThatOn)
{
    tsRectangle box({}, {30, 30});
    // The box has a colour but no fill, so white in the sample must not replace the blue in the
    // settings.
    box.BackColor = blue;
    tsDOBackgroundDlg dialog(nullptr, box, true);
    Open(dialog);
    const QPoint middle = ViewOf(dialog).rect().center();
    EXPECT_EQ(SampleColorAt(dialog, middle), Colors::White);

    Choose(dialog, "FillStyleListBox", 1);
    // A point 100 pixels from the middle is far outside a box of 30 by 30, so blue there shows
    // that the sample does not keep to the size of the object.
    EXPECT_EQ(SampleColorAt(dialog, middle + QPoint(100, 0)), blue) << "it fills the room";
    Choose(dialog, "FillStyleListBox", 4);
    SaveImage(dialog, "background_dialog");

    Choose(dialog, "FillStyleListBox", 0);
    Click(dialog, "ApplyAllBtn");
    // The fill is off again, yet the colour handed on is still that of the box.
    EXPECT_EQ(dialog.Values().style, BrushStyle::Hollow);
    EXPECT_EQ(dialog.Values().color, blue);
}

TEST(LineStyleDialog, CentresTheLineWithItsSlant)
{
    // Sizes may be negative, as a line can be drawn in any direction. With y growing downwards, a
    // line rises when the signs differ: -900 by 450 rises, and -100 by -50 falls like 100 by 50.
    for (const auto& [size, rises] :
         {std::pair{QSize(100, 50), false}, {{-100, -50}, false}, {{100, -50}, true}, {{-900, 450}, true}}) {
        tsDOLineStyleDlg dialog(nullptr, tsLine({300, 300}, size), false);
        const tsRectangle& sample = ViewOf(dialog).Object();
        const QPoint run = sample.EndPoint() - sample.Origin();
        EXPECT_EQ(run.x() * run.y() < 0, rises);
        // The ratio of 2 to 1 must hold even for the line of 900, which has to be shrunk to fit.
        EXPECT_EQ(sample.AbsWidth(), 2 * sample.AbsHeight());
        // Two pixels of leeway allow for rounding when the line is centred.
        EXPECT_LE((sample.oBoundingBox.WinRect().center() - ViewOf(dialog).rect().center()).manhattanLength(),
                  2);
    }
}

TEST(LineStyleDialog, ChangesThePenOnlyAfterAPick)
{
    tsLine line({}, {200, -60});
    line.LeftThickness = 5;
    tsDOLineStyleDlg dialog(nullptr, line, true);
    Open(dialog);
    // A new colour alone must not record a thickness. The line runs through the middle of the
    // view, so its colour can be read there.
    Type(EntryOf(dialog), "RedEdit", "200");
    EXPECT_FALSE(dialog.Values().thickness);
    EXPECT_EQ(SampleColorAt(dialog, ViewOf(dialog).rect().center()), red);
    SaveImage(dialog, "line_style_dialog");

    // Choosing the row that is already selected still counts as a pick, so a thickness of 0 can be
    // told from none chosen.
    Choose(dialog, "Lines", 0);
    EXPECT_EQ(dialog.Values().thickness, 0) << "although that row was selected from the start";
    Choose(dialog, "Lines", 14);
    EXPECT_EQ(ViewOf(dialog).Object().LeftPen(), (Pen{PenStyle::DashDotDot, 1, red}));
    SaveImage(dialog, "line_style_dialog_patterns");

    // A second dialog on the same line finds thickness 5 and black, so nothing picked in the first
    // one has reached the line.
    tsDOLineStyleDlg untouched(nullptr, line, true);
    Open(untouched);
    Click(untouched, "ApplyAllBtn");
    EXPECT_EQ(untouched.Values().thickness, 5);
    EXPECT_EQ(untouched.Values().color, Colors::Black);
}

} // namespace
} // namespace tessaly::test
