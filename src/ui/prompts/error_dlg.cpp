/*
 * Lays out the error box and sizes it to its message before it is shown. The check box is read
 * only when the button is pressed, and the answer travels through `SuppressChosen`, not through
 * the dialog's result.
 */
#include "ui/prompts/error_dlg.h"

#include <QLabel>
#include <QScreen>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"ErrorMsgText", Label, {37, 6, 165, 53}, GrowsWide | GrowsTall},
    {"theFixedIcon1", Picture, {7, 7, 27, 25}, Image("error")},
    {"CloseBtn", Button, {149, 63, 53, 13}, Text::Ok, Default | MovesRight | MovesDown},
    {"SuppressMsgBtn", CheckBox, {4, 64, 137, 11}, Text::SuppressErrors, MovesDown},
};

} // namespace

constexpr FormTable tsErrorDialog{"tsErrorDialog", {208, 82}, Text::ErrorCaption, controls};

tsErrorDlg::tsErrorDlg(const QString& message, bool offerSuppress) : DialogWindow(tsErrorDialog, nullptr)
{
    SetTextValue("ErrorMsgText", message);
    ShowControl("SuppressMsgBtn", offerSuppress);
    WhenClicked("CloseBtn", [this] { OnCloseBtn(); });

    // A path has no blanks to wrap at, so the width may have to grow as well.
    auto& text = Get<QLabel>("ErrorMsgText");
    text.setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int textWidth = qMax(text.width(), text.minimumSizeHint().width());
    // Everything around the label keeps its size: a 400 by 200 box with a 300 by 100 label, whose
    // text needs 500 by 40, becomes 600 by 140.
    const QSize needed = size() - text.size() + QSize(textWidth, text.heightForWidth(textWidth));
    resize(needed.boundedTo(screen()->availableSize() * 0.9));
}

void tsErrorDlg::OnCloseBtn()
{
    suppressChosen_ = IsChecked("SuppressMsgBtn");
    EndDialog(Rejected);
}

} // namespace tessaly
