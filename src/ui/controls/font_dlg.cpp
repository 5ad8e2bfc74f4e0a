/*
 * Lets the user pick a font's face, size, styles and colour. While the dialog is open its controls
 * hold the choice; only the colour and the font as given are kept as members. Chosen() puts these
 * together, for the caller as well as for the sample. Heights are pixels inside and points on
 * screen, so PointsText() and TypedHeight() convert in opposite directions and have to stay in
 * step.
 */
#include "ui/controls/font_dlg.h"

#include "engine/drawobjects/default_font.h"
#include "engine/support/screen.h"
#include "engine/support/texts/controls.h"
#include "ui/forms/dialog_units.h"
#include "ui/forms/form_registry.h"
#include "ui/forms/nested_loop.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"FaceText", Label, {6, 6, 120, 9}, Text::FontFaceLabel},
    {"FaceList", ListBox, {6, 16, 120, 98}, Sorted},
    {"SizeText", Label, {134, 6, 62, 9}, Text::FontSizeLabel},
    {"SizeBox", ComboBox, {134, 16, 62, 110}},
    {"BoldBtn", CheckBox, {134, 38, 62, 11}, Text::BoldFontChoice},
    {"ItalicBtn", CheckBox, {134, 52, 62, 11}, Text::ItalicFontChoice},
    {"UnderlineBtn", CheckBox, {134, 66, 62, 11}, Text::UnderlineFontChoice},
    {"StrikeOutBtn", CheckBox, {134, 80, 62, 11}, Text::StrikeOutFontChoice},
    {"ColorBtn", Button, {134, 100, 62, 14}, Text::FontColorButton, OpensDialog},
    {"Sample", Canvas, {6, 120, 248, 40}},
    {"OkBtn", Button, {204, 16, 50, 14}, Text::Ok},
    {"CancelBtn", Button, {204, 34, 50, 14}, Text::Cancel},
};

constexpr double pointsPerInch = 72;
constexpr int mostPoints = 999;
constexpr int usualPoints[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

/// These have stand-ins of the same measurements everywhere, so reports that use them travel well.
constexpr const char* portableFaces[] = {"Arial", "Courier New", "Times New Roman"};

/// To the nearest half point, which is fine enough to tell any two heights apart.
QString PointsText(int height)
{
    // Doubling before the rounding and halving after it gives the half points: at 96 pixels per
    // inch a height of 15 is 11.25 points or 22.5 half points, which is rounded to 23 and shown as
    // 11.5.
    return QString::number(qRound(2 * height * pointsPerInch / CalcVPixelsPerInch()) / 2.0);
}

QIcon Swatch(Color color, QSize size)
{
    QPixmap swatch(size);
    swatch.fill(Colors::Grey.ToQColor());
    // The grey left uncovered is a frame one pixel wide, which sets off a colour close to that of
    // the button. The temporary painter ends with this statement, before the pixmap is handed on.
    QPainter(&swatch).fillRect(swatch.rect().adjusted(1, 1, -1, -1), color.ToQColor());
    return swatch;
}

} // namespace

// The extern declaration in the header is what makes this visible elsewhere; a constexpr object is
// otherwise local to its file.
constexpr FormTable tsFontDialog{"tsFontDialog", {260, 166}, Text::FontDialogCaption, controls};

tsFontDlg::tsFontDlg(QWidget* owner, const FontChoice& font, unsigned flags)
    : DialogWindow(tsFontDialog, owner), given_(font)
{
    FillFaces();
    FillSizes();
    SetChecked("BoldBtn", font.Bold);
    SetChecked("ItalicBtn", font.Italic);
    SetChecked("UnderlineBtn", font.Underline);
    SetChecked("StrikeOutBtn", font.StrikeOut);
    SetColor(font.Color);
    ShowControl({"SizeText", "SizeBox"}, !(flags & HideSize));
    ShowControl("StrikeOutBtn", !(flags & HideStrikeOut));

    WhenChanged({"FaceList", "SizeBox", "BoldBtn", "ItalicBtn", "UnderlineBtn", "StrikeOutBtn"},
                [this] { Get("Sample").update(); });
    WhenClicked("ColorBtn", [this] { OnColorBtn(); });
    WhenPainted("Sample", [this](QPainter& painter, const QRect& area) { PaintSample(painter, area); });
}

FontChoice tsFontDlg::Chosen() const
{
    FontChoice font = given_;
    if (const QString face = TextValue("FaceList"); !face.isEmpty())
        font.Name = face;
    // A size that cannot be used, as may happen halfway through typing, falls back to the given
    // height, so the sample can be drawn at any moment.
    font.Height = TypedHeight().value_or(given_.Height);
    // The width belonged to the given face at the given height; once either differs, 0 lets the
    // new font use its own.
    if (font.Name != given_.Name || font.Height != given_.Height)
        font.Width = 0;
    font.Bold = IsChecked("BoldBtn");
    font.Italic = IsChecked("ItalicBtn");
    font.Underline = IsChecked("UnderlineBtn");
    font.StrikeOut = IsChecked("StrikeOutBtn");
    font.Color = color_;
    return font;
}

void tsFontDlg::FillFaces()
{
    // The given face comes first, so that its spelling is the one that is kept.
    QStringList offered{given_.Name};
    for (const char* face : portableFaces)
        offered << face;
    for (const QString& family : QFontDatabase::families())
        offered << family.section(" [", 0, 0); // without the foundry

    ListControl list = List("FaceList");
    QStringList faces;
    for (const QString& face : offered) {
        // An empty given name is left out, and of names that differ only in case the first stays:
        // a given "arial" keeps out the portable "Arial".
        if (!face.isEmpty() && !faces.contains(face, Qt::CaseInsensitive))
            faces << face;
    }
    list.Fill(faces);
    list.SelectText(given_.Name);
}

void tsFontDlg::FillSizes()
{
    for (const int points : usualPoints)
        List("SizeBox").Add(QString::number(points));
    List("SizeBox").SelectText(PointsText(given_.Height));
    // A size such as 11.5 is not among the usual ones, so the text is set as well.
    SetTextValue("SizeBox", PointsText(given_.Height));
}

void tsFontDlg::SetColor(Color color)
{
    color_ = color;
    Get<QPushButton>("ColorBtn").setIcon(Swatch(color, DialogPixels(8, 7)));
    Get("Sample").update();
}

void tsFontDlg::OnColorBtn()
{
    const QColor color = InNestedLoop([this] {
        return QColorDialog::getColor(color_.ToQColor(), this, tsLangString(Text::FontColorCaption));
    });
    // Cancelling the colour dialog gives an invalid colour, and the old one stays.
    if (color.isValid())
        SetColor(Color::FromQColor(color));
}

void tsFontDlg::OnOkBtn()
{
    if (TypedHeight()) {
        DialogWindow::OnOkBtn();
        return;
    }
    ErrorMsg(this, Text::FontDialogCaption, tsLangString(Text::BadFontSize).arg(mostPoints));
    Focus("SizeBox");
}

std::optional<int> tsFontDlg::TypedHeight() const
{
    QString typed = TextValue("SizeBox");
    // An untouched text returns the given height itself: converting the rounded points back could
    // miss it at a high resolution, and a given height outside the permitted range still passes.
    if (typed == PointsText(given_.Height))
        return given_.Height;
    const double points = typed.replace(u',', u'.').toDouble();
    // Text that is no number converts to 0 and fails here. Written as a negation, the test also
    // refuses NaN, for which both comparisons are false.
    if (!(points >= 1 && points <= mostPoints))
        return std::nullopt;
    // At 96 pixels per inch 10.5 points become 14 pixels. The lower bound keeps a small size on a
    // coarse screen from rounding to 0.
    return std::max(1, qRound(points * CalcVPixelsPerInch() / pointsPerInch));
}

void tsFontDlg::PaintSample(QPainter& painter, const QRect& area) const
{
    const FontChoice chosen = Chosen();
    QFont font = Font{chosen.Name, chosen.Height, chosen.Bold, chosen.Italic}.ToQFont();
    font.setUnderline(chosen.Underline);
    font.setStrikeOut(chosen.StrikeOut);

    // As on paper, whatever the desktop's colours.
    const QRect paper = area.adjusted(1, 1, -1, -1);
    painter.fillRect(area, palette().mid());
    painter.fillRect(paper, Qt::white);
    painter.setFont(font);
    painter.setPen(chosen.Color.ToQColor());
    painter.drawText(paper, Qt::AlignCenter, tsLangString(Text::FontSampleLetters));
}

std::optional<FontSettings> ChooseFont(QWidget* owner, const FontSettings& font)
{
    // The trimmed name counts as the given one, so surrounding blanks are gone from the result
    // even when nothing was changed. No width goes in or comes out.
    tsFontDlg dialog(owner, {.Name = font.FontName.trimmed(),
                             .Height = font.FontHeight,
                             .Bold = font.FontBold,
                             .Italic = font.FontItalic,
                             .Underline = font.FontUnderline,
                             .StrikeOut = font.FontStrikeOut,
                             .Color = font.FontColor});
    if (dialog.Show() != QDialog::Accepted)
        return std::nullopt;
    const FontChoice chosen = dialog.Chosen();
    return FontSettings{.FontName = chosen.Name,
                        .FontHeight = chosen.Height,
                        .FontBold = chosen.Bold,
                        .FontItalic = chosen.Italic,
                        .FontUnderline = chosen.Underline,
                        .FontStrikeOut = chosen.StrikeOut,
                        .FontColor = chosen.Color};
}

void RegisterControls()
{
    RegisterForms({&tsFontDialog});
}

} // namespace tessaly
