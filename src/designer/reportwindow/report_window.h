#pragma once

#include "designer/context/designer_context.h"
#include "designer/context/source_set.h"
#include "designer/reportwindow/child_menu.h"
#include "designer/reportwindow/undo_ring.h"
#include "platform/os/file_identity.h"
#include "ui/mdi/mdi_child_window.h"

#include <QString>

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace tessaly {

class DesignCanvas;
class tsBandBar;
class tsDOFieldWizardDlg;
class tsRulerBar;
class tsTabBar;

/// The designer: a report's window in the host's frame, with its menus, toolbar, bars and canvas.
///
/// It stays hidden and empty until a report has been started or loaded. It must not outlive its report; when
/// it goes first, with the frame, the report is left without a designer.
class ReportWindow final : public MdiChildWindow, public DesignerContext {
public:
    /// What the window asks of whoever owns it.
    struct Owner {
        /// Before the window is shown for the first time.
        std::function<void()> updateQuickMenus;
        /// The user has closed the window: release the report, and then call `Close`.
        std::function<void()> close;
    };

    ReportWindow(HostShellWindow& frame, ReportDocument& report, DesignerSourceSet sources, Owner owner);
    ~ReportWindow() override;

    // Starting. Each first discards whatever the report held.

    /// False after telling the user why not, or when the password was not given. The report is then empty.
    bool LoadRpt(const QString& file);

    /// The steps in which the kinds of new report differ. A question answers false when it is cancelled.
    struct NewReportSteps {
        std::function<std::unique_ptr<tsSection>(ReportDocument&)> createSection;
        std::function<bool(tsSection&)> chooseLayout = {}; ///< Asked before the window is shown.
        std::function<bool(tsSection&)> chooseSource = {};
    };
    bool StartNewReport(const NewReportSteps& steps);

    /// Shows the window as the active one.
    void ShowAll();
    /// An empty caption stands for a report without a name. The report's title follows in braces.
    void SetCaption(const QString& caption);

    // Closing

    /// Offers to save a changed report, and answers whether the window may close.
    bool QueryClose();
    /// Deletes the snapshots, closes the window's context menus, leaves the report, tells the frame, and goes
    /// once none of the window's handlers runs any more.
    void Close();

    // Commands

    /// False when there is nothing to undo or it failed, and also while it waits for a page to be finished.
    bool Menu_Undo();
    /// Both answer whether the report was written.
    bool Menu_RptSave();
    bool Menu_RptSaveAs();
    void Menu_ConfigureReport();
    void Menu_PrinterSetup();
    /// The global settings. The menus have no item for it, but a host may give them one.
    void Menu_ConfigureTessaly();
    void Menu_Print();
    void Menu_PrintPreview();
    void Menu_PrintExport();
    /// Opens the report's one field wizard, or gives it the focus.
    void Menu_FieldWizard();
    void Menu_ObjectInspector();

    // Its parts

    /// Null for an item that the menus leave out.
    QAction* MenuItem(Command command) const { return menu_->Item(command); }
    DesignCanvas& Canvas() const { return *canvas_; }
    tsRulerBar& RulerBar() const { return *oRulerBar; }
    tsBandBar& BandBar() const { return *oBandBar; }
    tsTabBar& TabBar() const { return *oTabBar; }
    const UndoRing& Undo() const { return undo_; }

    // DesignerContext

    QWidget* Widget() override { return this; }
    ReportDocument& Report() const override { return report_; }
    HostShellWindow& Frame() const override { return Shell(); }
    SectionEditor* CurrentEditor() const override;
    int DBS() const override { return nDBS; }
    void SelectTool(WorkTool tool) override;
    void SetBackGroundMode(bool background) override;
    void SetMetric(bool metric) override;
    void MenuInitialize() override;
    void Repaint() override;
    void CanvasScrolled(QPoint distance) override;
    void InvalidateDrawArea() override;

private:
    void SectionLeft(tsSection& section) override;
    void SectionEntered(tsSection& section) override;
    void SectionListChanged() override;
    void BandsStacked(tsSection& section) override;
    void ReportUpdated() override;
    void SavingChanged(bool saving) override;
    void RunningChanged(bool running) override;

    void Activated() override;
    void closeEvent(QCloseEvent* event) override;

    void LayOut();
    QSize FirstSize() const;
    void ResetReport();
    void LeaveReport();
    void EndTextEdit();
    void RefreshFieldWizard(tsSection& section);
    void EndFieldWizard();

    CommandTable Commands();
    void AddHostCommands(CommandTable& commands);
    void AddSectionCommands(CommandTable& commands);
    void AddStructureCommands(CommandTable& commands);
    void OpenRecentFile(std::size_t row);
    void Toggle(bool& setting);
    /// Saves to `path`, the file that the report is known by as `file` from now on.
    bool SaveTo(const QString& file, const QString& path);
    bool MaySaveOver(const QString& file);
    QString ReportName() const;
    /// The title of a printed or exported document: the report's title, or else its file's name.
    QString DocumentTitle() const;

    ReportDocument& report_;
    Owner owner_;
    int nDBS;
    UndoRing undo_;
    std::unique_ptr<TSChildMenu> menu_;
    bool wasShown_ = false;
    /// The report file as it was read or last saved here, to notice another program's change to it.
    std::optional<FileStamp> fileStamp_;

    DesignCanvas* canvas_ = nullptr;
    tsRulerBar* oRulerBar = nullptr;
    tsBandBar* oBandBar = nullptr;
    tsTabBar* oTabBar = nullptr;
    QPointer<tsDOFieldWizardDlg> oFieldWizard; ///< Hidden once the user has closed it.
};

/// Registers this folder's forms.
void RegisterReportWindow();

} // namespace tessaly
