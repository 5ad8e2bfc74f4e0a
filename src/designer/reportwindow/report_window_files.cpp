// Starting, loading, saving and closing a report.

#include "designer/reportwindow/report_window.h"

#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/settings.h"
#include "engine/support/texts/report_window.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"
#include "ui/controls/file_dialogs.h"
#include "ui/forms/nested_loop.h"
#include "ui/mdi/host_shell_window.h"

#include <QApplication>
#include <QCloseEvent>

#include <utility>

namespace tessaly {
namespace {

// "sales" gets the extension, while "sales.bak" stays as typed. Blanks around the name are cut
// only when the extension is added. An empty name would turn into a bare extension, so callers
// keep it out.
QString WithReportExtension(const QString& file)
{
    return ExtensionOf(file).isEmpty() ? file.trimmed() + tsLangString(Text::ReportExtension) : file;
}

/// Empty after a cancel.
QString AskForReportName(QWidget* owner, const ReportDocument& report)
{
    // The dialog asks about the name as it was typed, which is another file when it lacks the extension.
    // The report goes under exactly the name, and a file of another case is another file.
    const auto mayWrite = [&report](const QString& typed) {
        // The report's own refusal comes before any question. The question is asked only if the
        // extension was added and that file exists: for "sales" the dialog has looked at "sales",
        // not at the file that will be replaced.
        const QString file = WithReportExtension(typed);
        if (report.RefusesToReplace(file, QApplication::activeModalWidget()))
            return false;
        return file == typed || !IsPlainFile(file) ||
               YesNo(nullptr, Text::SaveReportCaption, tsLangString(Text::ReplaceReportQuestion).arg(file));
    };
    const QString typed = SaveFileName32(owner, Text::SaveReportCaption, WithSeparator(DefaultReportPath()),
                                         {tsLangString(Text::ReportFiles)},
                                         {"*" + tsLangString(Text::ReportExtension)}, mayWrite);
    return typed.isEmpty() ? typed : WithReportExtension(typed);
}

} // namespace

/// Leaves nothing of an earlier report: above all not its name, under which the next one would be saved.
void ReportWindow::ResetReport()
{
    // The preview ends before the sections go, as it may still be using them. The snapshots go
    // too, or Undo would bring back the earlier report.
    report_.oPrinter->_QuitPreview(false);
    DiscardSections(report_);
    undo_.Clear();

    report_.cRptFile.clear();
    fileStamp_.reset();
    report_.cReportPassword.clear();
    report_.cReportTitle.clear();
    report_.cReportComments.clear();
    report_.cPrintFile.clear();
    report_.lSupport1ofN = report_.lGridOn = report_.lSnapOn = report_.lBkgndMode = false;
    report_.lGridInches = report_.lProofOn = true;
    report_.nHGrid = report_.nVGrid = 0.25;
    report_.lIsValid = report_.lConnected = false;
    report_.SetRptUpdatedQuietly(false);

    SetCaption({});
    SelectTool(WorkTool::Pointer);
    Repaint();
}

// After a false answer the window is as empty as after ResetReport.
bool ReportWindow::LoadRpt(const QString& file)
{
    ResetReport();
    // ReadReport takes no file, so the name has to be in the report before the call.
    report_.cRptFile = file;
    // Taken first, so that a change while the file is read counts as one.
    fileStamp_ = StampOf(ResolvePath(file));
    // A failed read may have left sections and settings behind; the second reset removes them
    // along with the name.
    if (!report_.ReadReport()) {
        ResetReport();
        return false;
    }
    // This is the state that the first Undo returns to, so it is taken before the user can change
    // anything.
    undo_.TakeSnapshot();
    report_.oPrinter->SetNoSelection(true);
    report_.lIsValid = true;

    SetCaption(file);
    report_.SetSectionNo(1);
    ShowAll();
    return true;
}

// Both questions are optional, and a missing one counts as confirmed. After a false answer the
// steps at the end, which make the report valid, have not run.
bool ReportWindow::StartNewReport(const NewReportSteps& steps)
{
    ResetReport();
    const GuardedPtr<tsSection> section = &report_.AppendSection(steps.createSection(report_));
    report_.SetSectionNo(1);
    // A question may lead to the section's destruction, so a yes counts only while the section
    // still exists.
    const auto confirmed = [&](const auto& question) { return !question || (question(*section) && section); };

    if (!confirmed(steps.chooseLayout))
        return false;
    section->CalcBandPosition();
    ShowAll();
    if (!confirmed(steps.chooseSource))
        return false;

    report_.lConnected = true;
    for (tsSection* each : report_.Sections())
        each->PrepareData(true);
    // A new report counts as changed from the start, so closing it offers to save it.
    report_.SetRptUpdatedQuietly(true);
    report_.lIsValid = true;
    MenuInitialize();
    Repaint();
    return true;
}

// A report without a name is asked for one. Declining the question about a changed file writes
// nothing and answers false.
bool ReportWindow::Menu_RptSave()
{
    if (report_.cRptFile.isEmpty())
        return Menu_RptSaveAs();
    return MaySaveOver(report_.cRptFile) && SaveTo(report_.cRptFile, report_.SavePath(report_.cRptFile));
}

/// Another designer, or another program, may have saved the file since this one read it. One that only
/// changed its permissions, owner or links has not, and asks nothing.
bool ReportWindow::MaySaveOver(const QString& file)
{
    // If either stamp is missing there is nothing to compare and no question: a file deleted
    // meanwhile is simply written again.
    const auto now = StampOf(ResolvePath(file));
    if (!fileStamp_ || !now || !now->WrittenSince(*fileStamp_))
        return true;
    return YesNo(this, Text::SaveOverCaption, tsLangString(Text::ChangedElsewhereQuestion).arg(file));
}

bool ReportWindow::Menu_RptSaveAs()
{
    const QString file = AskForReportName(this, report_);
    return !file.isEmpty() && SaveTo(file, file);
}

// The first argument is the name that the report goes by, the second the place where it is
// written; Menu_RptSave may give two different ones. A failed save leaves name, stamp and change
// mark as they were.
bool ReportWindow::SaveTo(const QString& file, const QString& path)
{
    EndTextEdit();
    if (!report_.SaveUnder(path))
        return false;
    // Without a new stamp the next save would take this one for the work of another program.
    fileStamp_ = StampOf(path);
    if (file != report_.cRptFile) {
        report_.cRptFile = file;
        SetCaption(file);
    }
    report_.SetRptUpdatedQuietly(false);
    MenuInitialize();
    return true;
}

bool ReportWindow::QueryClose()
{
    EndTextEdit();
    if (!report_.RptUpdated())
        return true;

    ShowActive();
    const QString name = report_.cRptFile.isEmpty() ? QString() : ": " + report_.cRptFile;
    const QString question = tsLangString(Text::TheReport) + name + tsLangString(Text::HasBeenChanged) +
                             '\r' + tsLangString(Text::SaveChangesQuestion);
    // A Yes closes the window only if the save succeeds, so a cancelled file dialog keeps it open.
    // A No clears the change mark, so a second query does not ask again.
    switch (YesNoCancel(this, Text::CloseReportCaption, question)) {
    case Answer::Yes: return Menu_RptSave();
    case Answer::No: report_.SetRptUpdatedQuietly(false); return true;
    default: return false;
    }
}

void ReportWindow::closeEvent(QCloseEvent* event)
{
    // No answer from Contained counts as a refusal, so the window stays open with its changes.
    if (!Contained([this] { return QueryClose(); }).value_or(false)) {
        event->ignore();
        return;
    }
    MdiChildWindow::closeEvent(event);
    Contained(owner_.close);
}

// LeaveReport clears the observer, so a second call ends at the first test. The window is deleted
// only later, which is why its members can still be used below. The host is told last and may then
// let go of the report.
void ReportWindow::Close()
{
    if (report_.Observer() != this)
        return;
    ClosePopupsOf(*this);
    hide();
    LeaveReport();
    DeleteWhenUnwound(*this);
    if (const auto removeChild = Shell().RemoveChild)
        removeChild(report_);
}

void ReportWindow::LeaveReport()
{
    EndFieldWizard();
    undo_.Clear();
    // The member is zeroed before the call, so the same number is not passed on twice.
    KillDBS(std::exchange(nDBS, 0));
    report_.SetObserver(nullptr);
    report_.oWindow = nullptr;
    // Another window may have become the owner since; only the shell's own entry is taken back.
    if (report_.oPrinter->WindowOwner() == &Shell())
        report_.oPrinter->SetWindowOwner(nullptr);
}

} // namespace tessaly
