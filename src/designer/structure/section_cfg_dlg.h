#pragma once

#include "ui/forms/dialog_window.h"

namespace tessaly {

class CommandWindow;
class DataSourceTree;
class ReportDocument;
class tsSection;

extern const FormTable tsSectionCfgDialog;

/// The section tree: all sections of a report with their tables. Their popups change them, and a section
/// that is dragged onto a sibling changes its place. Close answers whether a popup has changed anything.
class tsSectionCfgDlg : public DialogWindow {
public:
    /// Unless it is editable there are no popups.
    tsSectionCfgDlg(QWidget* owner, ReportDocument& report, bool editable = true);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnCloseBtn();
    void ShowStatus();
    tsSection* SectionAt(int row) const;
    bool MayDrop(int dragRow, int row) const;
    void Drop(int dragRow, int row);

    ReportDocument& report_;
    DataSourceTree& tree_;
    bool changed_ = false;
};

/// Runs the section tree, and then prepares and compiles the report again.
void Menu_SectionCFG(ReportDocument& report, CommandWindow& window, bool editable = true);

/// Registers the form of the section tree.
void RegisterSectionTree();

} // namespace tessaly
