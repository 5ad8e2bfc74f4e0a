// The command table, the states of its items, and the commands that the window carries out itself.

#include "designer/reportwindow/report_window.h"

#include "designer/context/section_editor.h"
#include "designer/datasourcedesign/source_commands.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/reportwindow/cfg_dlg.h"
#include "designer/reportwindow/report_cfg_dlg.h"
#include "designer/reportwindow/splash.h"
#include "designer/structure/section_cfg_dlg.h"
#include "designer/structure/section_commands.h"
#include "engine/model/layout/paper_setup.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/printing/export_object.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/language.h"
#include "engine/support/texts/printing.h"
#include "engine/support/texts/report_window.h"
#include "platform/os/paths.h"
#include "ui/forms/help_request.h"
#include "ui/forms/wait_pointer.h"
#include "ui/help/help_pages.h"
#include "ui/mdi/host_shell_window.h"

#include <QPointer>

#include <utility>

namespace tessaly {
namespace {

using HostMethod = std::function<void()> HostShellWindow::*;

/// These are left out of the menu when the host has no answer to them.
constexpr std::pair<Command, HostMethod> hostFileCommands[] = {
    {Command::NewReport, &HostShellWindow::NewReport},
    {Command::NewLabelReport, &HostShellWindow::NewLabelReport},
    {Command::NewCrossTabReport, &HostShellWindow::NewCrossTabReport},
    {Command::ReportWizard, &HostShellWindow::StandardReportWizard},
    {Command::LabelReportWizard, &HostShellWindow::LabelReportWizard},
    {Command::CrossTabReportWizard, &HostShellWindow::CrossTabReportWizard},
    {Command::Open, &HostShellWindow::OpenReport},
    {Command::Exit, &HostShellWindow::FileExit},
};

// Every row gets its entry whether or not the host has set the function, unlike the file commands.
// A choice that the host has no answer to does nothing.
constexpr std::pair<Command, HostMethod> hostWindowCommands[] = {
    {Command::WindowCascade, &HostShellWindow::WindowCascade},
    {Command::WindowTile, &HostShellWindow::WindowTile},
    {Command::WindowTileHorizontal, &HostShellWindow::WindowTileHorizontal},
};

// Read from both sides: Commands binds each row to SelectTool, and MenuInitialize ticks the row
// whose tool the canvas holds. A tool added here gets both.
constexpr std::pair<Command, WorkTool> toolCommands[] = {
    {Command::ToolPointer, WorkTool::Pointer},     {Command::ToolLine, WorkTool::Line},
    {Command::ToolRectangle, WorkTool::Rectangle}, {Command::ToolEllipse, WorkTool::Ellipse},
    {Command::ToolField, WorkTool::Field},         {Command::ToolText, WorkTool::Text},
    {Command::ToolPicture, WorkTool::Picture},     {Command::ToolEmbeddedSection, WorkTool::EmbeddedSection},
    {Command::ToolGraph, WorkTool::Graph},
};

// The rows hold pointers to members rather than values, so the same row serves to flip the
// report's flag and to read it for the tick.
constexpr std::pair<Command, bool ReportDocument::*> toggleCommands[] = {
    {Command::Grid, &ReportDocument::lGridOn},
    {Command::Snap, &ReportDocument::lSnapOn},
    {Command::ProofMode, &ReportDocument::lProofOn},
};

// MenuInitialize passes the same command to SectionEditor::Allows, so a row added here also needs
// an answer there, or its item has no proper state.
constexpr std::pair<Command, void (SectionEditor::*)()> selectionCommands[] = {
    {Command::Cut, &SectionEditor::Menu_CutSelectedObjects},
    {Command::Copy, &SectionEditor::Menu_CopySelectedObjects},
    {Command::Paste, &SectionEditor::Menu_PasteObjects},
    {Command::Delete, &SectionEditor::Menu_DeleteSelectedObjects},
    {Command::BringToFront, &SectionEditor::Menu_Send2Front},
    {Command::SendToBack, &SectionEditor::Menu_Send2Back},
    {Command::CenterObjects, &SectionEditor::Menu_CenterObjects},
    {Command::SelectAll, &SectionEditor::Menu_SelectAll},
    {Command::SetFont, &SectionEditor::Menu_SetFont},
};

// These work on a data source rather than on the editor, so AddSectionCommands runs them only
// where the current section has one. Their answer is dropped.
constexpr std::pair<Command, bool (*)(tsDataSource&, CommandWindow&)> sourceCommands[] = {
    {Command::Order, Menu_SetSortOrder},
    {Command::Filter, Menu_SetFilter},
};

/// Besides those on the selection, the items that the current section enables.
constexpr Command dataCommands[] = {Command::Order, Command::Group, Command::Filter, Command::Variables,
                                    Command::FieldWizard};

// Enabled and disabled together: none of them is available while the device is previewing,
// printing or exporting.
constexpr Command runCommands[] = {Command::PrinterSetup, Command::Print, Command::PrintPreview,
                                   Command::PrintExport};

} // namespace

// The entries hold a bare pointer to this window and must not be called once it is gone. Each
// command has one entry, so a later assignment to the same command replaces the earlier one.
CommandTable ReportWindow::Commands()
{
    // Close goes through close(), and so through closeEvent and its question about unsaved
    // changes, not straight to Close(). The answers of the save commands and of Undo are dropped
    // here; QueryClose is where the result of a save matters.
    CommandTable commands{
        {Command::Save, [this] { Menu_RptSave(); }},
        {Command::SaveAs, [this] { Menu_RptSaveAs(); }},
        {Command::Close, [this] { close(); }},
        {Command::ConfigureReport, [this] { Menu_ConfigureReport(); }},
        {Command::PrinterSetup, [this] { Menu_PrinterSetup(); }},
        {Command::Print, [this] { Menu_Print(); }},
        {Command::PrintPreview, [this] { Menu_PrintPreview(); }},
        {Command::PrintExport, [this] { Menu_PrintExport(); }},
        {Command::FieldWizard, [this] { Menu_FieldWizard(); }},
        {Command::ObjectInspector, [this] { Menu_ObjectInspector(); }},
        {Command::Undo, [this] { Menu_Undo(); }},
        {Command::HelpIndex, [this] { HelpRequest(this, helpIndexContext); }},
        {Command::UsingHelp, [this] { HelpRequest(this, helpOnHelpContext); }},
        {Command::About, [this] { ShowAboutBox(&Shell()); }},
    };
    for (const auto& [command, tool] : toolCommands)
        commands[command] = [this, tool = tool] { SelectTool(tool); };
    // The flag is looked up when the command runs and handed on by reference, so Toggle changes
    // the report itself and not a copy.
    for (const auto& [command, setting] : toggleCommands)
        commands[command] = [this, setting = setting] { Toggle(report_.*setting); };
    AddHostCommands(commands);
    AddSectionCommands(commands);
    AddStructureCommands(commands);
    return commands;
}

// Adds what the host carries out, and the entries for its recent files. The shell is held by
// reference and has to outlive the table.
void ReportWindow::AddHostCommands(CommandTable& commands)
{
    // The host's function is read anew at each call, so one that is set, exchanged or cleared
    // after the table was built is respected. It runs from a copy, which stays whole even if the
    // host exchanges the function meanwhile.
    const auto calling = [&frame = Shell()](HostMethod method) {
        return [&frame, method] {
            if (const auto call = frame.*method)
                call();
        };
    };
    // This test is made once, while the table is built. A host that sets one of these functions
    // later does not get the command into this table.
    for (const auto& [command, method] : hostFileCommands) {
        if (Shell().*method)
            commands[command] = calling(method);
    }
    for (const auto& [command, method] : hostWindowCommands)
        commands[command] = calling(method);

    // The ids of the recent files are consecutive, and the distance from the first is the row in
    // the host's list: FirstRecentFile opens row 0, the id after it row 1. The whole range gets
    // entries, however short the list is; OpenRecentFile ignores rows beyond its end.
    constexpr int first = static_cast<int>(Command::FirstRecentFile);
    for (int id = first; id <= static_cast<int>(Command::LastRecentFile); ++id)
        commands[Command{id}] = [this, id] { OpenRecentFile(id - first); };
}

void ReportWindow::AddSectionCommands(CommandTable& commands)
{
    // The editor is asked for when the command runs, since another section may be current by then.
    // Without one the command does nothing.
    for (const auto& [command, method] : selectionCommands) {
        commands[command] = [this, method = method] {
            if (SectionEditor* editor = CurrentEditor())
                (editor->*method)();
        };
    }
    // Both the section and its data source may be missing, and both are tested at the moment of
    // the call.
    for (const auto& [command, function] : sourceCommands) {
        commands[command] = [this, function = function] {
            if (const tsSection* section = report_.Section(); section && section->DataSource())
                function(*section->DataSource(), *this);
        };
    }
}

void ReportWindow::AddStructureCommands(CommandTable& commands)
{
    // These destroy bands and variables, which must not happen under a page that is being produced.
    const auto whenIdle = [this](auto command) {
        // The window is held through a QPointer and the section is looked up inside, because
        // either may be gone or changed by the time the printer lets the command run. It then
        // applies to the section that is current at that moment.
        return [this, command] {
            report_.oPrinter->WhenIdle([self = QPointer(this), command] {
                if (tsSection* section = self ? self->report_.Section() : nullptr)
                    command(*section, *self);
            });
        };
    };
    commands[Command::Group] = whenIdle(Menu_SelectGrouping);
    commands[Command::Variables] = whenIdle(Menu_SpecifyVariables);
    // The section dialog works on the whole report, so this lambda brings it into the form that
    // whenIdle expects of a command.
    commands[Command::Sections] = whenIdle(
        [](tsSection& section, CommandWindow& window) { Menu_SectionCFG(section.oTsReport, window); });
}

// Reads each state from its owner and keeps nothing, so it can be repeated at will. It has to run
// after changes that affect an item, as SaveTo, StartNewReport and Menu_Undo do.
void ReportWindow::MenuInitialize()
{
    // The latest snapshot is the present state, so a report just loaded, with its single snapshot,
    // has nothing to undo.
    menu_->EnableItem(Command::Undo, undo_.CanUndo());
    menu_->EnableItem(Command::Save, report_.RptUpdated());

    const PtrDevice& printer = *report_.oPrinter;
    for (const Command command : runCommands)
        menu_->EnableItem(command, !printer.InPreview() && !printer.InPrint() && !printer.InExport());

    for (const auto& [command, tool] : toolCommands)
        menu_->CheckItem(command, tool == canvas_->Tool());
    for (const auto& [command, setting] : toggleCommands)
        menu_->CheckItem(command, report_.*setting);

    // Without an editor, all the items of both tables are disabled.
    const SectionEditor* editor = CurrentEditor();
    for (const auto& [command, method] : selectionCommands)
        menu_->EnableItem(command, editor && editor->Allows(command));
    for (const Command command : dataCommands)
        menu_->EnableItem(command, editor && editor->Allows(command));
}

// The row counts from 0. The call is ignored when the host cannot open files or its list has
// become shorter than the menu's range.
void ReportWindow::OpenRecentFile(std::size_t row)
{
    HostShellWindow& frame = Shell();
    if (!frame.OpenRptFile || row >= frame.aQuickFiles.size())
        return;
    // A copy, since opening a file puts the host's list in another order.
    const QString file = frame.aQuickFiles[row].file;
    frame.OpenRptFile(file);
}

// The reference must be to a flag of the report, so that the new value is in place before the
// canvas is redrawn. Marking the report as changed enables Save and makes closing ask.
void ReportWindow::Toggle(bool& setting)
{
    setting = !setting;
    InvalidateDrawArea();
    report_.SetRptUpdated(true);
}

// True only if an earlier state has been restored by the time this returns.
bool ReportWindow::Menu_Undo()
{
    // Ending the edit may still change the report, so it comes before the ring is asked.
    EndTextEdit();
    if (!undo_.CanUndo())
        return false;

    // Shared rather than a local caught by reference, because the function given to BetweenRuns
    // may outlive this call. If it has not run by the return, the answer is false.
    const auto undone = std::make_shared<bool>(false);
    report_.oPrinter->BetweenRuns([self = QPointer(this), undone] {
        if (!self)
            return;
        const WaitPointer waiting;
        *undone = self->undo_.Undo();
        // The report now differs from what was last in use, so it counts as changed, even when the
        // step led back to the state as loaded.
        if (*undone)
            self->report_.SetRptUpdatedQuietly(true);
        // Done after a failed Undo too: a snapshot whose file is missing is dropped from the ring,
        // and with two snapshots that leaves one and nothing more to undo.
        self->SetCaption(self->report_.cRptFile);
        self->MenuInitialize();
    });
    return *undone;
}

void ReportWindow::Menu_ConfigureReport()
{
    tsReportCfgDlg dialog(&Shell(), report_);
    // The window may be destroyed while the dialog is open, so it is watched from before Show and
    // tested after it. No member may be touched before that test.
    if (const QPointer self(this); !dialog.Show() || !self)
        return;
    report_.cReportTitle = dialog.ReportTitle();
    report_.cReportComments = dialog.ReportComments();
    report_.cPrintFile = dialog.PrintFileName();
    report_.lGridInches = dialog.Inches();
    report_.nHGrid = dialog.HGrid();
    report_.nVGrid = dialog.VGrid();
    report_.lSupport1ofN = dialog.Support1ofN();
    report_.cReportPassword = dialog.Password();

    // The caption follows the new settings, and the change is announced last, when all of them are
    // in place.
    SetCaption(report_.cRptFile);
    Repaint();
    report_.SetRptUpdated(true);
}

void ReportWindow::Menu_PrinterSetup()
{
    // The section may go while the dialog is open. The guarded pointer turns null then, and is
    // tested again before it is used.
    const GuardedPtr<tsSection> section = report_.Section();
    if (!section)
        return;
    // Holding the device here keeps it alive until the dialog has returned, whatever happens to
    // the report's own pointer.
    const std::shared_ptr<PtrDevice> device = report_.oPrinter;
    if (!device->ChangeIfConfirmed([&] { CopyPaper(*device, *section); },
                                   [&] { return device->ShowSetupDlg(); }) ||
        !section)
        return;
    // The printer's settings are stored with the report, so this is a change either way.
    if (HasPaperOf(*report_.oPrinter, *section))
        report_.SetRptUpdated(true);
    else
        report_.UpdateSectionPaperSize(*section);
}

void ReportWindow::Menu_ConfigureTessaly()
{
    TSCfgDlg(Shell()).Show();
}

// For captions: the file's name, where DocumentTitle gives the title for the job. A titled report
// that was never saved thus prints under its title, while the status names it as untitled.
QString ReportWindow::ReportName() const
{
    return report_.cRptFile.isEmpty() ? tsLangString(Text::UntitledReport) : report_.cRptFile;
}

QString ReportWindow::DocumentTitle() const
{
    const QString title = report_.DocumentTitle();
    return title.isEmpty() ? tsLangString(Text::UntitledReport) : title;
}

// A cancelled dialog ends the command before the ring or the printer is touched. An open text edit
// is ended first, so that its text is printed as well.
void ReportWindow::Menu_Print()
{
    EndTextEdit();
    if (!report_.ShowPrintDlg())
        return;
    // The settings that the dialog confirmed are saved with the report: an Undo must not take them back.
    if (lAllowUndo)
        undo_.RetakeLatest();
    report_.Print(
        {.jobName = DocumentTitle(), .statusCaption = tsLangString(Text::PrintingCaption) + ReportName()});
}

// The preview opens as a child window of the shell and starts with the whole page in view. As in
// Menu_Print, the job goes by the title and the caption by the file.
void ReportWindow::Menu_PrintPreview()
{
    EndTextEdit();
    report_.PrintPreview(
        {.jobName = DocumentTitle(), .statusCaption = tsLangString(Text::PreviewOfCaption) + ReportName()},
        {.zoom = ZoomStep::WholePage,
         .window = PreviewWindowKind::MdiChild,
         .printCaption = tsLangString(Text::PrintingCaption) + ReportName()});
}

void ReportWindow::Menu_PrintExport()
{
    EndTextEdit();
    if (!report_.oPrinter->ShowExportDlg())
        return;
    // A confirmed dialog must have left an export object in the device, since its title is read
    // without a test.
    const std::shared_ptr<ExportObject> target = report_.oPrinter->ExportObject();
    report_.PrintExport({.target = target,
                         .title = DocumentTitle(),
                         .caption = target->Title(),
                         .message = tsLangString(Text::PleaseWait)});
}

} // namespace tessaly
