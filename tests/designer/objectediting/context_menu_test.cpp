/*
 * Plays a user who right-clicks selected objects and works through the dialogs behind the menu
 * entries. Most tests build a header, select objects by their position in its list, run one entry
 * with a script for its dialog, and then look at the objects, the canvas or the saved bytes. The
 * selection order matters, because the menu opens on the last object selected and dialogs take
 * their starting values from it. The longest test compares pixels: it finds the red area in the
 * dialog's sample, on the canvas and on the printed page, each relative to the object's corner.
 */
#include "designer/objectdialogs/color_entry.h"
#include "designer/objectdialogs/sample_view.h"
#include "editing_fixture.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/drawobjects/line.h"
#include "engine/drawobjects/picture.h"
#include "engine/drawobjects/text.h"

#include <QFileDialog>
#include <QMenu>
#include <QTest>

namespace tessaly::test {
namespace {

constexpr Color red{255, 0, 0};

class ContextMenu : public EditingTest {
protected:
    // These are positions in the header's aObjList, so their order has to match the order in which
    // StartWithAllKinds adds the objects.
    enum : std::size_t { box, text, line, picture, field };

    void StartWithAllKinds()
    {
        // The objects do not overlap and leave the paper at (500, 140) bare, since Select clicks
        // on their middles and UseMenu clicks that point when nothing is selected.
        Start([](tsBand& header) {
            AddObject<tsRectangle>(header, {10, 10, 80, 40}).LeftThickness = 3;
            AddText(header, "Orders", {110, 10, 120, 30});
            AddObject<tsLine>(header, {10, 100, 80, 30});
            AddObject<tsPicture>(header, {250, 70, 60, 60});
            AddField(header, "123456", {110, 70, 120, 30}, "999999").FontColor = red;
        });
    }

    QString RedImageFile(QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(red.ToQColor());
        EXPECT_TRUE(image.save(frame.files.Path("red.png")));
        return frame.files.Path("red.png");
    }

    static void ChoosePicture(DialogWindow& dialog, const QString& file)
    {
        // The driver has to be waiting before the click, because the button opens the file chooser
        // while the script of the outer dialog is still running.
        const auto user = Drive<QFileDialog>([&](QFileDialog& chooser) { ChooseFile(chooser, file); });
        Click(dialog, "FileNameBtn");
    }
};

void Confirm(DialogWindow& dialog)
{
    Click(dialog, "OkBtn");
}

void EnterRed(DialogWindow& dialog)
{
    // Only the first pair names its type; the compiler deduces the element type from it and builds
    // the other two to match.
    for (const auto& [edit, part] : {std::pair{"RedEdit", "255"}, {"GreenEdit", "0"}, {"BlueEdit", "0"}})
        Type(dialog.Get<ColorEntry>("Color"), edit, part);
}

/// The box around all red pixels, relative to `origin`.
QRect RedArea(const QImage& image, QPoint origin)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The limits let in smooth edges that are at least about half red on white: (255, 129,
            // 129) adds up to 258 and counts, while (255, 130, 130) adds up to 260 and does not.
            if (const QRgb pixel = image.pixel(x, y); qRed(pixel) > 200 && qGreen(pixel) + qBlue(pixel) < 260)
                area |= QRect(x, y, 1, 1);
        }
    }
    // Subtracting the origin makes areas from different images comparable. Without any red pixel
    // the result is still empty, which callers can test for.
    return area.translated(-origin);
}

/// Print allows for borders a little differently, and the PDF is rendered with smooth edges.
MATCHER_P(CoversAbout, area, "")
{
    constexpr QMargins slack(3, 3, 3, 3);
    // Containment is checked both ways, so that no side differs by more than 3 pixels. A left edge
    // of 40 matches 37 to 43. One direction alone would accept a tiny speck inside the expected
    // area.
    return (area + slack).contains(arg) && (arg + slack).contains(area);
}

TEST_F(ContextMenu, OffersWhatAllSelectedObjectsHave)
{
    StartWithAllKinds();
    const QString common = "Cut|Copy|Paste|-|Align|Position and Size|-|";

    EXPECT_EQ(MenuItems(), "Paste");
    Select({box, text});
    EXPECT_EQ(MenuItems(), common + "Background|Border|Print When|Shadow");
    Select({line, picture});
    EXPECT_EQ(MenuItems(), common + "Print When");
    Select({field});
    EXPECT_EQ(MenuItems(), common +
                               "Background|Border|Field Settings|Fit to Contents|Font|Print When|Rotation|"
                               "Shadow|Text Alignment");

    // The box comes last this time. It has a border and the text has none, yet Border is ticked,
    // so the tick does not require every selected object to have one.
    Select({text, box});
    UseMenu([](QMenu& menu) {
        SaveImage(menu, "context_menu");
        QStringList checked;
        for (const QAction* action : menu.actions()) {
            // The ampersand only marks the shortcut letter in an action's text and would spoil the
            // comparison.
            if (action->isChecked())
                checked << action->text().remove(u'&');
        }
        EXPECT_EQ(checked, QStringList{"Border"});
        ChooseItem(menu, "Cut");
    });
    UseMenu([](QMenu& menu) { ChooseItem(menu, "Paste"); });
    // Both bands are counted, because what matters is that nothing is lost or doubled, not which
    // band receives the pasted objects.
    EXPECT_EQ(Header().aObjList.size() + Body().aObjList.size(), 5U);
}

TEST_F(ContextMenu, KeepsFramesAndFixedFieldsFromTheClipboard)
{
    Start([](tsBand& header) {
        AddEmbeddedSection(header, "ORDERS.DBF", {10, 10, 100, 60});
        AddObject<tsFixedField>(header, {200, 10, 100, 20});
    });
    Select({0});
    // With the frame alone, Cut and Copy are missing from the start of the menu. With the fixed
    // field selected as well, Paste is gone too, while Align remains.
    EXPECT_THAT(MenuItems().toStdString(), testing::StartsWith("Paste|-|Align|"));
    Edit("Border", Confirm);
    Select({1, 0});
    EXPECT_THAT(MenuItems().toStdString(), testing::StartsWith("Align|"));
}

TEST_F(ContextMenu, ChangesOneSideOfTwoObjectsInOneStep)
{
    StartWithAllKinds();
    const QByteArray before = Saved(*report);
    Select({box, text});
    Edit("Border", [](DialogWindow& dialog) {
        Choose(dialog, "Lines", 6);
        EnterRed(dialog);
        // The pen is set up first and then given to the top side by the button. The other sides
        // must keep what each object had, a left border of 3 for the box and 0 for the text,
        // rather than take the values of the object that was right-clicked.
        Click(dialog, "TopButton");
        Confirm(dialog);
    });

    for (const std::size_t index : {box, text})
        EXPECT_EQ(InHeader(index).TopPen(), (Pen{PenStyle::Solid, 6, red}));
    EXPECT_EQ(InHeader(box).LeftPen(), (Pen{PenStyle::Solid, 3, Colors::Black}));
    EXPECT_EQ(InHeader(text).LeftThickness, 0);
    EXPECT_FALSE(InHeader(text).HasBackground());
    EXPECT_TRUE(CanvasIsFresh());

    RunCommand(Window(), Command::Undo);
    EXPECT_EQ(Saved(*report), before);
}

TEST_F(ContextMenu, SampleCanvasAndPdfAgreeAndCancelChangesNothing)
{
    const QString image = RedImageFile({10, 10});
    const struct {
        const char* item;
        std::function<void(tsBand&)> add;
        Script change;
    } cases[] = {
        {"Border",
         [](tsBand& band) {
             AddObject<tsRectangle>(band, {40, 20, 120, 60});
         },
         [](DialogWindow& dialog) {
             EnterRed(dialog);
             Choose(dialog, "Lines", 8);
             Click(dialog, "RightButton");
         }},
        {"Shadow",
         [](tsBand& band) {
             AddObject<tsRectangle>(band, {40, 20, 120, 60}).ShadowX = 9;
         },
         [](DialogWindow& dialog) {
             EnterRed(dialog);
             Choose(dialog, "FillStyleListBox", 1);
             Click(dialog, "MoveDownRight");
         }},
        {"Background",
         [](tsBand& band) {
             AddObject<tsRectangle>(band, {40, 20, 234, 120});
         },
         [](DialogWindow& dialog) {
             EnterRed(dialog);
             Choose(dialog, "FillStyleListBox", 1);
         }},
        {"Line Style",
         [](tsBand& band) {
             // This line is drawn leftwards, so its origin at x 160 is not its corner: the
             // rectangle around it starts at 160 - 120 + 1 = 41. That is why the areas below are
             // measured from the top left of WinRect.
             AddObject<tsLine>(band, {160, 20, -120, 60});
         },
         [](DialogWindow& dialog) {
             EnterRed(dialog);
             Choose(dialog, "Lines", 10);
         }},
        {"Field Settings",
         [](tsBand& band) {
             AddField(band, "888888", {40, 20, 200, 30}, "999999").FontColor = red;
         },
         [](DialogWindow& dialog) { Click(dialog, "RightAlignmentBtn"); }},
        {"Picture Settings",
         [](tsBand& band) {
             AddObject<tsPicture>(band, {40, 5, 140, 140});
         },
         [&](DialogWindow& dialog) { ChoosePicture(dialog, image); }},
    };

    for (const auto& test : cases) {
        SCOPED_TRACE(test.item);
        Start(test.add);
        const QByteArray before = Saved(*report);
        Select({0});
        // The first round makes the same change but leaves with Escape. Neither the saved bytes
        // nor the updated flag may show a trace of it.
        Edit(test.item, [&](DialogWindow& dialog) {
            test.change(dialog);
            Press(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(Saved(*report), before);
        EXPECT_FALSE(report->RptUpdated());

        QRect inSample;
        Edit(test.item, [&](DialogWindow& dialog) {
            test.change(dialog);
            auto& view = dialog.Get<SampleView>("ExampleBox");
            // The sample is measured inside the script, before Confirm ends the dialog that owns
            // it.
            inSample = RedArea(view.grab().toImage(), view.Object().oBoundingBox.WinRect().topLeft());
            SaveImage(dialog, QString("changed in %1").arg(test.item));
            Confirm(dialog);
        });
        ASSERT_FALSE(inSample.isEmpty());
        EXPECT_TRUE(CanvasIsFresh());

        // Marks of the selection are not part of the object and must not get into the canvas
        // picture.
        Designer().DeselectAllObjects();
        const QPoint corner = InHeader(0).oBoundingBox.WinRect().topLeft();
        EXPECT_EQ(RedArea(Window().Canvas().grab().toImage(), Designer().XlateObjPoint2CV(corner)), inSample);
        SaveImage(Window().Canvas(), QString("changed in %1, canvas").arg(test.item));

        const tsSection& section = *report->Section();
        // The page image starts at the edge of the paper, but object coordinates start inside the
        // margins, so the margins are added as pixels.
        const QPoint margins(report->HPixels(section.LeftMargin()), report->VPixels(section.TopMargin()));
        // Rendering at the report's own resolution makes one pixel of the page equal to one pixel
        // of the canvas, so the areas need no scaling.
        const QImage page = Printed().Render(1, report->nHPixelsPerInch);
        SaveImage(page, QString("changed in %1, page").arg(test.item));
        EXPECT_THAT(RedArea(page, margins + corner), CoversAbout(inSample));
    }
}

TEST_F(ContextMenu, FillsWithWhiteOnlyWhatHasAShadowOfItsOwn)
{
    StartWithAllKinds();
    InHeader(text).ShadowBackStyle = BrushStyle::Solid;

    Select({box, text});
    // Nothing is changed in the dialog. The text still receives a white fill because its shadow is
    // solid, while the box, with no such shadow, stays without a background: each object is judged
    // by its own shadow.
    Edit("Background", Confirm);
    EXPECT_FALSE(InHeader(box).HasBackground());
    EXPECT_EQ(InHeader(text).BackBrush(), WhiteBrush);

    Select({box});
    // Confirming the shadow dialog unchanged adds no fill either. Only once a fill style is chosen
    // for the shadow does the box turn white.
    Edit("Shadow", Confirm);
    EXPECT_FALSE(InHeader(box).HasBackground());
    Edit("Shadow", [](DialogWindow& dialog) {
        Choose(dialog, "FillStyleListBox", 1);
        Confirm(dialog);
    });
    EXPECT_EQ(InHeader(box).BackBrush(), WhiteBrush);
}

TEST_F(ContextMenu, TextCommandsReachEveryTextAndField)
{
    StartWithAllKinds();
    const auto pressing = [](const char* button) {
        return [button](DialogWindow& dialog) {
            Click(dialog, button);
            Confirm(dialog);
        };
    };
    Select({text, field});
    // The field is selected last, so the dialog opens with its red font, and confirming it
    // unchanged hands that font to the text.
    Edit("Font", Confirm);
    Edit("Rotation", pressing("WestButton"));
    Edit("Text Alignment", pressing("FullJustifyBtn"));
    Prompted().expressions = {"ORDERS.AMOUNT > 0"};
    UseMenu([](QMenu& menu) { ChooseItem(menu, "Print When"); });

    for (const std::size_t index : {text, field}) {
        const auto& object = InHeader<TextBox>(index);
        EXPECT_EQ(object.FontColor, red);
        EXPECT_EQ(object.FontRotation, 90);
        EXPECT_EQ(object.Alignment, TextAlignment::Justify);
        EXPECT_TRUE(object.PrintWhenBlk);
    }

    // An empty answer takes the condition away again.
    Prompted().expressions = {""};
    UseMenu([](QMenu& menu) { ChooseItem(menu, "Print When"); });
    EXPECT_FALSE(InHeader(text).PrintWhenBlk);

    UseMenu([](QMenu& menu) { ChooseItem(menu, "Fit to Contents"); });
    EXPECT_LT(InHeader(text).AbsWidth(), 120);
    EXPECT_TRUE(CanvasIsFresh());
}

TEST_F(ContextMenu, PicturesAreAskedForWhenDrawnAndOnADoubleClick)
{
    Start([](tsBand&) {});
    const auto draw = [this](const Script& script) {
        // The driver is set up before the drag, since the dialog appears as soon as the new
        // picture has been drawn.
        const auto user = Drive(script);
        RunCommand(Window(), Command::ToolPicture);
        DragMouse(Window().Canvas(), Designer().XlateObjPoint2CV({20, 20}),
                  Designer().XlateObjPoint2CV({59, 59}));
    };
    draw([](DialogWindow& dialog) { Click(dialog, "CancelBtn"); });
    EXPECT_TRUE(Header().aObjList.empty());
    draw([this](DialogWindow& dialog) {
        ChoosePicture(dialog, RedImageFile({50, 10}));
        Confirm(dialog);
    });
    EXPECT_EQ(InHeader<tsPicture>(0).ImageWidth(), 50);

    QCoreApplication::processEvents();
    const auto user = Drive([](DialogWindow& dialog) {
        Click(dialog, "RetainAspectBtn");
        Confirm(dialog);
    });
    QTest::mouseDClick(&Window().Canvas(), Qt::LeftButton, {}, Designer().XlateObjPoint2CV({40, 40}));
    // Dragging from 20 to 59 covers 40 pixels each way. The image is 50 by 10, so keeping the
    // height of 40 gives a width of 40 * 50 / 10 = 200.
    EXPECT_EQ(InHeader(0).Size(), QSize(200, 40));
    EXPECT_TRUE(CanvasIsFresh());
}

TEST_F(ContextMenu, ACommandSurvivesAnUndoWhileItsDialogIsOpen)
{
    StartWithAllKinds();
    Select({box});
    // This round gives the Undo inside the next dialog a step to take back. The dialog then
    // confirms with all borders removed, but the box that is in the report afterwards still has
    // its left border of 3.
    Edit("Border", Confirm);
    Edit("Border", [this](DialogWindow& dialog) {
        EXPECT_TRUE(Window().Menu_Undo());
        Click(dialog, "NoneButton");
        Confirm(dialog);
    });
    EXPECT_EQ(InHeader(box).LeftThickness, 3);
}

} // namespace
} // namespace tessaly::test
