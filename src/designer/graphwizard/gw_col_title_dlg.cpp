/*
 * Fills a one-line edit with a column's present title and puts the keyboard in it;
 * tsGWColsDlg::EditTitle reads the text back through Title() only after Show() has returned
 * Accepted.
 */
#include "designer/graphwizard/gw_col_title_dlg.h"

#include "engine/support/texts/graph_wizard.h"

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"TitleEdit", Edit, {7, 7, 146, 13}},
    {"CancelBtn", Button, {57, 27, 46, 14}, Text::Cancel},
    {"OkBtn", Button, {107, 27, 46, 14}, Text::Ok},
};

} // namespace

constexpr FormTable tsGWColTitleDialog{"tsGWColTitleDialog", {160, 47}, Text::GraphTitle, controls};

tsGWColTitleDlg::tsGWColTitleDlg(QWidget* owner, const QString& title)
    : DialogWindow(tsGWColTitleDialog, owner)
{
    SetTextValue("TitleEdit", title);
    Focus("TitleEdit");
}

} // namespace tessaly
