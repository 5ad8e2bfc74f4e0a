#include "ui/preview/go_page_dlg.h"

#include "engine/support/texts/preview.h"
#include "platform/spooler/print_dialog_block.h"
#include "ui/preview/preview_frame.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"PageNoText", Label, {22, 13, 84, 12}, Text::GoToPageLabel, AlignRight},
    {"PageNoEdit", Edit, {114, 11, 47, 13}, Limit(4)},
    {"OkBtn", Button, {26, 36, 54, 14}, Text::Ok},
    {"CancelBtn", Button, {113, 36, 53, 14}, Text::Cancel},
};

} // namespace

constexpr FormTable tsGoPageDialog{"tsGoPageDialog", {196, 62}, {}, controls, previewHelpContext};

TsGoPageDlg::TsGoPageDlg(QWidget* owner, const QString& caption) : DialogWindow(tsGoPageDialog, owner)
{
    setWindowTitle(caption);
    Focus("PageNoEdit");
}

int TsGoPageDlg::PageNo() const
{
    return std::clamp(WholeValue("PageNoEdit"), 1, openEndedPage);
}

void TsGoPageDlg::OnOkBtn()
{
    EndDialog(TextValue("PageNoEdit").isEmpty() ? Rejected : Accepted);
}

} // namespace tessaly
