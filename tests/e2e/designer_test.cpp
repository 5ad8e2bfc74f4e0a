// A report is designed from nothing in the real host, with the real mouse and keyboard.

#include "harness/host.h"
#include "harness/live_host.h"

#include <QDirIterator>
#include <gmock/gmock.h>

#include <algorithm>

namespace tessaly::test {
namespace {

using enum DrawObjectType;
using testing::Contains;
using testing::UnorderedElementsAre;

// Band compares whole captions with these and throws when none matches.
constexpr char header[] = "Page Header";
constexpr char body[] = "Body";
constexpr char footer[] = "Page Footer";
constexpr char title[] = "Our customers";
constexpr int gridStep = 24;

// The steps share one running host, and each works on the report as the step before left it.
// Places are given relative to a band and turned into mouse positions when needed, since a band
// that grows pushes the ones below it down.
class Designing : public testing::Test {
protected:
    // Reads the state once, without waiting, and returns a copy. An unknown caption throws, which
    // ends the test instead of sending the mouse to a wrong place.
    ShownBand Band(const QString& caption)
    {
        const QList<ShownBand> bands = host.State().bands;
        const auto found = std::ranges::find(bands, caption, &ShownBand::caption);
        return found == bands.end() ? throw std::runtime_error("No such band") : *found;
    }

    /// The first of its kind, once there is one.
    ShownObject Object(DrawObjectType type)
    {
        const auto first = [&](const ScreenState& state) {
            return std::ranges::find(state.objects, type, &ShownObject::type);
        };
        // The iterator points into the state that Await returns, so it is dereferenced and copied
        // within the same expression. The wait is for existence only, not for a new position or
        // text.
        return *first(
            host.Await("an object of type " + QString::number(int(type)),
                       [&](const ScreenState& state) { return first(state) != state.objects.end(); }));
    }

    /// A place in a band, counted from the left margin and the band's first row.
    QPoint In(const QString& band, int x, int y) { return Band(band).area.topLeft() + QPoint(x, y); }

    // QRect counts its last pixel as inside, so right() is left + width - 1. A box of {400, 20,
    // 70, 40} is dragged from (400, 20) to (469, 59) and comes back as 70 by 40.
    void Draw(const QString& tool, const QString& band, const QRect& box)
    {
        host.Choose({tool});
        host.Drag(In(band, box.left(), box.top()), In(band, box.right(), box.bottom()));
    }

    void StartReport();
    void ResizeBands();
    void DrawShapesAndText();
    void DrawObjectsWithData();
    void RubberBand();
    void DragIntoFooter();
    void Stretch();
    void Snap();
    void Undo();
    void SaveAndReopen();
    void Preview();

    LiveHost host{{"--data", SampleData()}};
};

void Designing::StartReport()
{
    host.Choose({"File", "New", "Standard Report", "CUSTOMER.DBF"});
    host.Screenshot("design-01-table");
    host.Choose({"OK"});
    host.AwaitChild("Untitled");
    // Later steps aim the mouse at bands as they are shown, so the report has to take up the frame
    // before the first position is read.
    host.Await("the report to fill the frame",
               [](const ScreenState& state) { return state.window.contains("Untitled"); });
}

void Designing::ResizeBands()
{
    for (const char* caption : {header, footer}) {
        // Read anew for each caption, because the taller header has already moved the footer and
        // its grip. The extra 60 pixels make room for what is drawn later, such as the graph that
        // reaches down to row 101 of the footer.
        const ShownBand before = Band(caption);
        host.Drag(before.grip, before.grip + QPoint(0, 60));
        EXPECT_EQ(Band(caption).area.height(), before.area.height() + 60) << caption;
    }
    host.Screenshot("design-02-bands");
}

void Designing::DrawShapesAndText()
{
    Draw("Line", header, {10, 80, 600, 1});
    Draw("Rectangle", header, {400, 20, 70, 40});
    Draw("Ellipse", body, {400, 6, 50, 24});
    EXPECT_EQ(Object(Line).box.width(), 600);
    EXPECT_EQ(Object(Rectangle).box, QRect(In(header, 400, 20), QSize(70, 40)));
    EXPECT_EQ(Object(Ellipse).band, body);

    Draw("Text", header, {10, 30, 220, 26});
    // Keys sent before the editor is open would not reach the text object.
    host.Await("the in-place edit", &ScreenState::editingText);
    host.Type(title);
    host.MoveTo(In(header, 330, 10));
    host.Screenshot("design-03-typing");
    host.Choose({"Pointer"});
    // At (330, 10) the header is bare: the text ends at x 229 and the rectangle starts at 400. The
    // click therefore lands on no object and ends the edit before the text is read.
    host.Click(In(header, 330, 10));
    EXPECT_EQ(Object(Text).text, title);
}

void Designing::DrawObjectsWithData()
{
    Draw("Field", body, {10, 8, 150, 20});
    host.Choose({"ExpEditBox"});
    host.Type("Customer.Company");
    host.Screenshot("design-04-expression");
    host.Choose({"OK"});
    EXPECT_EQ(Object(Field).text, "Customer.Company");

    Draw("Picture", header, {520, 8, 64, 64});
    host.Choose({"FileNameBtn"});
    host.EnterFileName(SampleData() + "/LOGO.BMP");
    host.Choose({"OK"});
    EXPECT_EQ(Object(Picture).band, header);

    // Covers x 190 to 379, which leaves room for the embedded section on its left and for the
    // rectangle that DragIntoFooter drops at x 403.
    Draw("Graph", footer, {190, 6, 190, 96});
    host.Choose({"NextBtn", "Show field list", "Customer.Credit", "Add"});
    host.Screenshot("design-04-graph");
    host.Press("Escape");
    host.Choose({"OK"});
    EXPECT_EQ(Object(Graph).band, footer);

    Draw("Embedded Section", footer, {10, 10, 160, 70});
    host.Choose({"PRODUCTS.DBF", "OK"});
    EXPECT_EQ(Object(EmbeddedSection).band, footer);
    // RubberBand needs the pointer, as a drag with a drawing tool would draw another object.
    host.Choose({"Pointer"});
    host.Screenshot("design-05-drawn");
}

// Sweeps x 380 to 490 from row 8 of the header to row 20 of the body. The rectangle lies wholly
// inside, while the line (x 10 to 609) and the ellipse (rows 6 to 29) are only partly covered, so
// touching is enough to select. Text, field and picture lie to either side. Press, moves and
// release are separate so that the screenshot catches the band half drawn.
void Designing::RubberBand()
{
    host.MoveTo(In(header, 380, 8));
    host.PressButton();
    host.MoveTo(In(header, 430, 50));
    host.MoveTo(In(body, 490, 20));
    host.Screenshot("design-06-rubber-band");
    host.ReleaseButton();

    std::vector<DrawObjectType> selected;
    for (const ShownObject& object : host.State().objects) {
        if (object.selected)
            selected.push_back(object.type);
    }
    EXPECT_THAT(selected, UnorderedElementsAre(Rectangle, Line, Ellipse));
    host.Screenshot("design-07-selected");
    // A click on the bare spot drops the selection, so that the next drag concerns the rectangle
    // alone.
    host.Click(In(header, 330, 10));
}

void Designing::DragIntoFooter()
{
    const QRect box = Object(Rectangle).box;
    // The drag holds the rectangle by its centre, but the same offset carries its top left corner
    // to (403, 17) in the footer. Neither number is a multiple of gridStep, which leaves Snap
    // something to correct.
    const QPoint way = In(footer, 403, 17) - box.topLeft();
    host.Drag(box.center(), box.center() + way);
    EXPECT_EQ(Object(Rectangle).band, footer);
    EXPECT_EQ(Object(Rectangle).box, box.translated(way));
    host.Screenshot("design-08-dragged");
}

void Designing::Stretch()
{
    const QRect box = Object(Rectangle).box;
    host.Drag(box.bottomRight(), box.bottomRight() + QPoint(55, 13));
    // Only the right and bottom edges may move: 70 by 40 becomes 125 by 53, and the top left
    // corner stays for Snap and Undo to count on.
    EXPECT_EQ(Object(Rectangle).box, box.adjusted(0, 0, 55, 13));
    host.Screenshot("design-09-stretched");
}

void Designing::Snap()
{
    host.Choose({"Tools", "Grid", "Tools", "Snap"});
    const QRect box = Object(Rectangle).box;
    host.Drag(box.center(), box.center() + QPoint(101, 3));
    const QPoint corner = Object(Rectangle).box.topLeft() - In(footer, 0, 0);
    // The corner goes from (403, 17) to (504, 20). 504 is already 21 * 24, and 20 is pulled to the
    // nearest line at 24. The grid counts from the footer's own corner and applies to the object's
    // corner, not to the pointer.
    EXPECT_EQ(corner, QPoint(21 * gridStep, gridStep));
    host.Screenshot("design-10-snapped");
}

void Designing::Undo()
{
    const QRect snapped = Object(Rectangle).box;
    const int footerTop = Band(footer).area.top();
    // A taller body pushes the footer down and the rectangle with it, which gives the first undo
    // something to take back.
    host.Drag(Band(body).grip, Band(body).grip + QPoint(0, 50));
    EXPECT_EQ(Object(Rectangle).box, snapped.translated(0, 50));

    host.Press("ctrl+z");
    // The key press may take effect later, so the footer's return is awaited before the rectangle
    // is compared.
    host.Await("the undo", [&](const ScreenState&) { return Band(footer).area.top() == footerTop; });
    EXPECT_EQ(Object(Rectangle).box, snapped);
    host.Choose({"Edit", "Undo"});
    // The second undo, this time from the menu, takes back the snapped drag and leads to the
    // corner set by DragIntoFooter.
    EXPECT_EQ(Object(Rectangle).box.topLeft(), In(footer, 403, 17));
    host.Screenshot("design-11-undone");
}

void Designing::SaveAndReopen()
{
    const ScreenState designed = host.State();
    host.Press("ctrl+s");
    // Entered without an extension; the title awaited next shows that the host adds .rpt.
    host.EnterFileName(host.Files().Path("customers"));
    host.AwaitChild("customers.rpt");

    host.Choose({"File", "Close"});
    host.Await("the empty frame", [](const ScreenState& state) { return state.child.isEmpty(); });
    // Closing the report must leave no .UND file behind, at any depth below tmp.
    EXPECT_FALSE(QDirIterator(host.Files().Path("tmp"), {"*.UND"}, QDir::Files, QDirIterator::Subdirectories)
                     .hasNext());

    host.Press("ctrl+o");
    host.EnterFileName("customers.rpt");
    // Bands are awaited first, since the objects can only be compared once the file has been
    // loaded.
    const ScreenState reopened = host.Await(
        "the saved bands", [&](const ScreenState& state) { return state.bands == designed.bands; });
    EXPECT_TRUE(reopened.objects == designed.objects);
    host.Screenshot("design-12-reopened");
}

void Designing::Preview()
{
    host.Choose({"Print Preview"});
    const ScreenState state =
        host.Await("the first page", [](const ScreenState& state) { return !state.pageTexts.empty(); });
    EXPECT_THAT(state.pageTexts, Contains(title));
    // This text was not typed in any step, so it has to come from the sample data.
    EXPECT_THAT(state.pageTexts, Contains("Nettlecombe Cafe"));
    host.Screenshot("design-13-preview");

    host.Choose({"Close"});
    host.Await("the designer", [](const ScreenState& state) { return !state.bands.empty(); });
    // Nothing has changed since the report was saved, and the exit is awaited without answering
    // any question.
    host.Press("alt+F4");
    EXPECT_EQ(host.AwaitExit(), 0);
}

// The order is fixed, as each step needs the objects and positions of earlier ones. A failed
// EXPECT lets the remaining steps run, so the first failure reported is the one to look at.
TEST_F(Designing, LeadsFromATableToThePreviewOfASavedReport)
{
    StartReport();
    ResizeBands();
    DrawShapesAndText();
    DrawObjectsWithData();
    RubberBand();
    DragIntoFooter();
    Stretch();
    Snap();
    Undo();
    SaveAndReopen();
    Preview();
}

} // namespace
} // namespace tessaly::test
