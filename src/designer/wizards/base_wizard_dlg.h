#pragma once

#include "designer/wizards/data_source_dlg.h"
#include "designer/wizards/filter_dlg.h"
#include "designer/wizards/title_dlg.h"
#include "ui/forms/dialog_window.h"

#include <memory>
#include <vector>

namespace tessaly {

class ReportWindow;
class tsSection;

extern const FormTable tsStdWizardDialog;

/// The frame of the report wizards, with what all of them have: a title, a data source and a filter.
///
/// A wizard defines one section, which is no part of the report until the user finishes. However else it
/// ends, the section and its tables go with the wizard. Pages count from 0.
class tsBaseWizardDlg : public DialogWindow {
public:
    ~tsBaseWizardDlg() override;

    /// Leads the user through the pages, builds the report and shows its window. False after a cancel, which
    /// leaves the report without sections.
    bool Run();

    int CurrentPage() const { return nCurrentPage; }
    DialogWindow& Page(int page) const { return *aPages.at(page); }

protected:
    /// The window is that of a report which has not been started. Title and data source are the first pages.
    tsBaseWizardDlg(ReportWindow& window, TextId caption);

    void AddPage(TextId caption, DialogWindow& page);
    void AddFilterPage();
    ReportWindow& Window() const { return window_; }

    /// An empty section of the kind that the wizard defines.
    virtual std::unique_ptr<tsSection> NewSection() const = 0;
    /// Hands a new section, or one with other tables, to the subclass's pages.
    virtual void DataSourceChanged(tsSection& section) = 0;
    virtual bool CanFinish() const { return true; }
    /// Whether the user may go on from the page on view to a later one or, with `finishing`, have the report
    /// made. If not, the user has been told why.
    virtual bool MayGoOn(bool /*finishing*/) { return true; }
    void GoToPage(const DialogWindow& page);
    /// Fills the section, which by now has its filter and is the report's only one.
    virtual void ProduceReport(tsSection& section) = 0;

private:
    tsSection& CreateDefinedSection();
    void RefillPages();
    bool HasTable() const;

    void PageChange(int page);
    /// Whether the page on view may be left. If not, the user has been told why.
    bool PreChange();
    void SetCurrentPage(int page);
    bool OnLastPage() const;
    void OnNextBtn();

    tsSection& HandOverSection();
    void PresentReport(tsSection& section);

    ReportWindow& window_;
    std::unique_ptr<tsSection> oDefinedSection; ///< Null until the user first asks for a table.
    tsRWTitleDlg oSFTitleFormDlg;
    tsRWDataSourceDlg oSFDataSourceFormDlg;
    tsRWFilterDlg oSFFilterFormDlg;
    std::vector<DialogWindow*> aPages;
    int nCurrentPage = 0;
};

/// Registers this folder's forms.
void RegisterWizards();

} // namespace tessaly
