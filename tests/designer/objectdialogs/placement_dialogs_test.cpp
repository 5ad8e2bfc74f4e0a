/*
 * Checks the dialogs that align objects and set their position and size. The alignment tests read
 * which boxes are still enabled after each choice, since one choice closes others. The position
 * tests type into the fields and compare the corrected values with limits worked out from the
 * section and the body band. The unit chosen in the position dialog carries over to the next one,
 * so the last test puts it back.
 */
#include "designer/objectdialogs/align_dlg.h"
#include "designer/objectdialogs/position_dlg.h"
#include "engine/drawobjects/rectangle.h"
#include "harness/dialogs.h"
#include "harness/report_builder.h"

#include <QCheckBox>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

using testing::UnorderedElementsAre;

// The names come in whatever order the boxes are found, so the tests compare them without regard
// to order.
QStringList OpenBoxes(const QWidget& dialog)
{
    QStringList names;
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->isEnabled())
            names << box->objectName();
    }
    return names;
}

TEST(AlignDialog, OffersOneObjectOnlyItsBand)
{
    EXPECT_THAT(OpenBoxes(tsDOAlignDlg(nullptr, false)),
                UnorderedElementsAre("BandLeft", "BandRight", "BandTop", "BandBottom", "BandCenterVertical",
                                     "BandCenterHorizontal"));
}

TEST(AlignDialog, AllowsOneChoiceForEachAxis)
{
    tsDOAlignDlg dialog(nullptr, true);
    Open(dialog);

    // Even spacing shuts out every other placement and leaves the sizes. The second click releases
    // it, so that the next steps start with all choices open.
    Click(dialog, "EvenHorizontal");
    EXPECT_THAT(OpenBoxes(dialog),
                UnorderedElementsAre("EvenHorizontal", "SameSize", "SameVSize", "SameHSize"));
    Click(dialog, "EvenHorizontal");

    // Top settles the vertical axis and HorizontalCenter the horizontal one, while SameSize takes
    // the place of the two separate sizes clicked before it.
    for (const char* name : {"Top", "HorizontalCenter", "SameVSize", "SameHSize", "SameSize"})
        Click(dialog, name);
    EXPECT_THAT(OpenBoxes(dialog),
                UnorderedElementsAre("Top", "HorizontalCenter", "BandCenterHorizontal", "SameSize"));

    // Centring in the band replaces HorizontalCenter, which is therefore absent from the result.
    Click(dialog, "BandCenterHorizontal");
    EXPECT_EQ(dialog.Values(), AlignOption::Top | AlignOption::BandCenterHorizontal | AlignOption::SameSize);
}

class PositionDialog : public testing::Test {
protected:
    // The resolution is fixed because the expected lengths depend on it: 100 pixels at 96 to the
    // inch are 2.646 cm or 1.042 inches.
    PositionDialog() { report.nHPixelsPerInch = report.nVPixelsPerInch = 96; }

    ReportDocument report;
    tsSection& section = AddSection(report);
    tsBand& body = Band(section, BandType::Body);
    tsRectangle& box = AddObject<tsRectangle>(body, {100, 5, 50, 20});
};

TEST_F(PositionDialog, KeepsTheObjectOnThePage)
{
    const int below = section.MaxObjTop() - body.nCanvasTop;
    // The box is 50 by 20 and starts at 100, 5. Across the page one more pixel is kept free, hence
    // 51 and 101; downwards it may reach the limit itself, hence 20 and 5. A lone minus sign
    // counts as zero and is raised to the least size of 1.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"LeftEdit", "-9999", section.MaxObjLeft()},
        {"LeftEdit", "9999", section.MaxObjRight() - 51},
        {"TopEdit", "-4", 0},
        {"TopEdit", "9999", below - 20},
        {"WidthEdit", "0", 1},
        {"WidthEdit", "9999", section.MaxObjRight() - 101},
        {"HeightEdit", "-", 1},
        {"HeightEdit", "9999", below - 5},
    };
    for (const auto& [edit, typed, corrected] : cases) {
        tsDOPositionDlg dialog(nullptr, box, section);
        Open(dialog);
        Type(dialog, edit, typed);
        // The value is read after Tab has left the field. Each case gets a new dialog, so no
        // correction affects the next.
        Press(dialog, Qt::Key_Tab);
        EXPECT_EQ(dialog.WholeValue(edit), corrected) << edit << " " << typed;
    }
}

TEST_F(PositionDialog, TakesCentimetresConfirmedWithEnterAndRemembersTheUnit)
{
    report.lMetric = true;
    tsDOPositionDlg dialog(nullptr, box, section);
    Open(dialog);
    EXPECT_EQ(dialog.TextValue("TopEdit"), "5");

    Click(dialog, "HumanCoords");
    EXPECT_EQ(dialog.TextValue("LeftEdit"), "2.646");
    SaveImage(dialog, "position_dialog");
    // Typing the text already shown is no change, so left stays empty and is not rounded through
    // centimetres. The top becomes 0.254 / 2.54 * 96 = 9.6, rounded to 10 pixels below the start
    // of the band, and the line break confirms the dialog as Enter.
    Type(dialog, "LeftEdit", "2.646");
    Type(dialog, "TopEdit", "0.254\n");

    const PositionSettings values = dialog.Values();
    EXPECT_EQ(dialog.Result(), 1);
    EXPECT_EQ(values.top, body.nCanvasTop + 10);
    EXPECT_FALSE(values.left || values.width || values.height);

    report.lMetric = false;
    box.SetTop(body.nPosition);
    tsDOPositionDlg next(nullptr, box, section);
    Open(next);
    EXPECT_EQ(next.TextValue("LeftEdit"), "1.042");
    EXPECT_FALSE(next.Get("TopEdit").isEnabled()) << "the object starts on a caption strip";
    // The choice of unit outlives the dialog, so it is set back to pixels for tests that run later
    // in the same process.
    Click(next, "ObjectCoords");
}

} // namespace
} // namespace tessaly::test
