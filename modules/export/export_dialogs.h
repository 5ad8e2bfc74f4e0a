#pragma once

#include "export_types.h"
#include "ui/forms/dialog_window.h"
#include "ui/prompts/print_msg_dlg.h"

namespace tessaly {

/// Lets the user choose one of the `ExportTypes`.
class tsExportTypeDlg : public DialogWindow {
public:
    explicit tsExportTypeDlg(QWidget* owner);

    const tsExportType& Chosen() const;

private:
    void Describe();
};

/// The progress box of an export. Once the pages have been counted it also tells how many there are.
class tsExportDlg : public tsPrintMsgDlg {
public:
    using tsPrintMsgDlg::tsPrintMsgDlg;

    void SetRange(int pageTotal) override { pageTotal_ = pageTotal; }
    void SetPageNo(int page) override;

private:
    int pageTotal_ = 0;
};

} // namespace tessaly
