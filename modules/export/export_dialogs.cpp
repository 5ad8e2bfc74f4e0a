/*
 * Builds the dialog that picks an export type, with list rows in the order of `ExportTypes` so
 * that a row number is also the index of its type, and words the page line of the progress box.
 */
#include "export_dialogs.h"

#include "engine/support/texts/exporting.h"
#include "ui/preview/page_text.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"TypeText", Label, {7, 7, 176, 9}, Text::ExportTypeLabel},
    {"TypeList", ListBox, {7, 18, 176, 36}},
    {"Description", Label, {7, 58, 176, 19}},
    {"OkBtn", Button, {79, 82, 50, 14}, Text::Ok},
    {"CancelBtn", Button, {133, 82, 50, 14}, Text::Cancel},
};

constexpr FormTable tsExportTypeDialog{
    "tsExportTypeDialog", {190, 103}, Text::ExportTypeCaption, controls, "Export"};

} // namespace

tsExportTypeDlg::tsExportTypeDlg(QWidget* owner) : DialogWindow(tsExportTypeDialog, owner)
{
    for (const tsExportType& type : ExportTypes())
        List("TypeList").Add(tsLangString(type.title));
    List("TypeList").SelectRow(0);
    // Row 0 is selected before the handler is attached, so the first description is set here.
    Describe();
    WhenChanged("TypeList", [this] { Describe(); });
    WhenDoubleClicked("TypeList", [this] { OnOkBtn(); });
}

const tsExportType& tsExportTypeDlg::Chosen() const
{
    // A row number below 0 counts as the first type.
    return ExportTypes()[std::max(List("TypeList").CurrentRow(), 0)];
}

void tsExportTypeDlg::Describe()
{
    SetTextValue("Description", Chosen().description);
}

void tsExportDlg::SetPageNo(int page)
{
    if (page > 0)
        SetTextValue("PageNo", PageText(page, pageTotal_));
    else
        tsPrintMsgDlg::SetPageNo(page);
}

} // namespace tessaly
