/*
 * Asks for a band's height and accepts it only between 0 and the given maximum, both included. The
 * table lays out the form, the constructor fills it, and the OK handler either refuses the entry
 * or passes on to the base class, which finishes the dialog.
 */
#include "designer/sectiondialogs/band_size_dlg.h"

#include "engine/support/language.h"
#include "engine/support/texts/structure.h"
#include "ui/forms/refusal.h"

namespace tessaly {
namespace {

using namespace forms;

// Shared by the edit field, the starting value and the refusal, so that all show the same
// precision: a limit of 9.5 reads 9.500.
constexpr int decimals = 3;

constexpr Control controls[] = {
    {"theFixedText1", Label, {6, 11, 96, 10}, Text::BandHeightInInches, AlignRight},
    {"BandSizeEdit", Edit, {106, 9, 46, 12}, Digits(3, decimals)},
    {"OkBtn", Button, {38, 30, 54, 14}, Text::Ok},
    {"CancelBtn", Button, {98, 30, 54, 14}, Text::Cancel},
};

} // namespace

constexpr FormTable tsBandSizeDialog{
    "tsBandSizeDialog", {190, 50}, Text::BandSizeCaption, controls, "Configuring Bands"};

tsBandSizeDlg::tsBandSizeDlg(QWidget* owner, const QString& caption, const Phrase& label, double height,
                             double tallest)
    : DialogWindow(tsBandSizeDialog, owner), tallest_(tallest)
{
    setWindowTitle(caption);
    SetTextValue("theFixedText1", label);
    SetNumberValue("BandSizeEdit", height, decimals);
    Focus("BandSizeEdit");
}

void tsBandSizeDlg::OnOkBtn()
{
    // A refused entry does not reach the base handler, so the dialog is not confirmed with it.
    if (BandSize() < 0)
        RefuseEntry(*this, "BandSizeEdit", Text::BandHeightIsNegative);
    else if (BandSize() > tallest_)
        RefuseEntry(*this, "BandSizeEdit",
                    tsLangString(Text::BandTooTall).arg(QString::number(tallest_, 'f', decimals)));
    else
        DialogWindow::OnOkBtn();
}

} // namespace tessaly
