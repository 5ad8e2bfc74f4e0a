#include "designer/objectdialogs/line_style_dlg.h"

#include "designer/objectdialogs/color_entry.h"
#include "designer/objectdialogs/line_list_box.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/object_dialogs.h"

namespace tessaly {

namespace {

using namespace forms;

constexpr Control controls[] = {
    {"ExampleBox", Custom<SampleView>, {7, 7, 192, 103}},
    {"Sizing", Canvas, {19, 16, 168, 85}, Hidden},
    {"Lines", Custom<tsDOLineListBox>, {7, 117, 97, 100}},
    {"ColorGroup", GroupBox, {110, 114, 164, 60}, Text::Colour},
    {"Color", Custom<ColorEntry>, {114, 125, 156, 42}},
    {"OkBtn", Button, {221, 7, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {221, 25, 53, 14}, Text::Cancel},
    {"ApplyAllBtn", Button, {221, 51, 53, 14}, Text::ApplyToAll},
};

} // namespace

constexpr FormTable tsDOLineStyleDialog{
    "tsDOLineStyleDialog", {280, 222}, Text::LineStyleCaption, controls, "Line Style"};

tsDOLineStyleDlg::tsDOLineStyleDlg(QWidget* owner, const tsRectangle& line, bool severalSelected)
    : OptionDlg(tsDOLineStyleDialog, owner, line, severalSelected)
{
    SlantSampleLike(line);

    auto& lines = Get<tsDOLineListBox>("Lines");
    lines.SetColor(line.LeftColor);
    WhenPicked("Lines", [this] { OnLines(); });

    auto& entry = Get<ColorEntry>("Color");
    entry.SetColor(line.LeftColor);
    entry.WhenChosen = [this, &lines](Color color) {
        values_.color = color;
        lines.SetColor(color);
        RepaintExample();
    };
}

/// The sample starts out falling to the right.
void tsDOLineStyleDlg::SlantSampleLike(const tsRectangle& line)
{
    if ((line.Size().width() < 0) != (line.Size().height() < 0)) {
        BoundingBox& box = Sample().oBoundingBox;
        box = {box.AbsRight(), box.AbsBottom(), -box.Width(), box.Height()};
    }
}

void tsDOLineStyleDlg::OnLines()
{
    const Pen pen = Get<tsDOLineListBox>("Lines").ChosenPen();
    values_.thickness = pen.width;
    values_.style = pen.style;
    RepaintExample();
}

void tsDOLineStyleDlg::ApplyToSample()
{
    Sample()._SetLineStyle(values_);
}

void tsDOLineStyleDlg::OnApplyAllBtn()
{
    const Pen pen = Sample().LeftPen();
    values_ = {pen.width, pen.style, pen.color};
    EndDialog(Accepted);
}

} // namespace tessaly
