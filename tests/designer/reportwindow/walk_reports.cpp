// Opening, switching, saving and closing reports; the wizards, help, and the other commands and dialogs.

#include "designer/reportwindow/walk.h"

namespace tessaly::test {

// Saves through the command and then checks that the report no longer counts as changed. The file
// it was saved to goes on to ExpectStable.
void Walk::SaveIfChanged()
{
    if (!IsEnabled(Window(), Command::Save))
        return;
    Note("save");
    // Sets up the driver for the file dialog, so it has to come before the command that opens that
    // dialog.
    const std::optional<QString> untitled = SaveAsIfUntitled();
    // Another report of the walk may have the same file, which opening a sample writes anew.
    User().answers = {Answer::Yes};
    Run(Command::Save);
    // The queue is empty only if a question came and took the Yes.
    if (User().answers.empty())
        Note("save-over");
    User().answers.clear();
    // Nothing that the user can type leaves a report that cannot be saved.
    const bool named =
        !report_->cRptFile.isEmpty() && report_->cRptFile == untitled.value_or(report_->cRptFile);
    // A report counts as named if it has a file and, where a new name was typed, exactly that
    // file. After an escape the file name is still empty, so an unsaved report is no failure then.
    ASSERT_FALSE(named && report_->RptUpdated())
        << "the save failed: " << qPrintable(User().Shown().join(u'\n')) << "\nafter " << qPrintable(Trace());
    if (named)
        ExpectStable(report_->cRptFile);
}

// Prepares the user's reply to the file dialog but opens nothing itself. The path comes back only
// if it will be typed; nullopt means that the report has a file already or that the user will
// press Escape. The driver stays in naming_ until it is reset or replaced.
std::optional<QString> Walk::SaveAsIfUntitled(bool always)
{
    if (!always && !report_->cRptFile.isEmpty())
        return std::nullopt;
    const bool give = Below(3) != 0;
    // The counter rises with each call, also before an escape, so no two calls use the same name.
    const QString file = frame_.files.Path(QString("walk%1.rpt").arg(++saved_));
    Note(give ? "save-as" : "save-as-escape");
    // The lambda runs after this function has returned, which is why it holds copies of its
    // values.
    naming_.emplace([](QDialog& dialog) { return qobject_cast<QFileDialog*>(&dialog) != nullptr; },
                    [give, file](QDialog& dialog) {
                        if (give)
                            ChooseFile(static_cast<QFileDialog&>(dialog), file);
                        else
                            Press(dialog, Qt::Key_Escape);
                    });
    return give ? std::optional(file) : std::nullopt;
}

// Queues an answer only for a changed report, since an unchanged one would leave it waiting for
// some later question. Callers drop what was not used once the closing is over.
void Walk::AnswerForChanges(TsReport& report)
{
    if (!report.RptUpdated())
        return;
    static constexpr Answer answers[] = {Answer::Yes, Answer::No, Answer::Cancel};
    const Answer answer = Pick(answers);
    Note(answer == Answer::Yes ? "yes" : answer == Answer::No ? "no" : "cancel");
    User().answers.push_back(answer);
    if (answer == Answer::Yes) {
        // SaveAsIfUntitled looks at report_, so the report that is about to close takes that place
        // for the call.
        TsReport* before = std::exchange(report_, &report);
        SaveAsIfUntitled();
        report_ = before;
    }
}

void Walk::CloseOne()
{
    Note("close");
    TsReport& closing = *report_;
    AnswerForChanges(closing);
    Run(Command::Close);
    QApplication::processEvents();
    EndAnswers();
    Reconsider();
}

// Without this, an answer or a file dialog driver left over from one closing would serve the next
// question.
void Walk::EndAnswers()
{
    User().answers.clear();
    naming_.reset();
}

void Walk::OpenAnotherReport()
{
    if (frame_.Reports().size() >= mostOpen)
        return SwitchToAnother();
    Open(frame_.OpenSample(Pick(samples)));
}

void Walk::SwitchToAnother()
{
    const std::vector<TsReport*> open = frame_.Reports();
    if (open.size() < 2)
        return;
    Note("switch");
    // The draw may hit the report that is already current.
    report_ = open[Below(static_cast<int>(open.size()))];
    report_->ShowAll();
}

void Walk::RunAWizard()
{
    constexpr Command wizards[] = {Command::ReportWizard, Command::LabelReportWizard,
                                   Command::CrossTabReportWizard};
    const Command wizard = Pick(wizards);
    // A finished wizard adds a report, so none is started once mostOpen is reached.
    if (frame_.Reports().size() >= mostOpen || !IsEnabled(Window(), wizard))
        return;
    Run(wizard);
    Reconsider();
}

// Goes through the wizard's pages as the user would, to the end or up to a random page, and opens
// the report that comes of it.
void Walk::RunWizard(WizardEntry* wizard)
{
    const bool finish = Below(3) != 0;
    static constexpr const char* tables[] = {"CUSTOMER", "ORDERS", "PRODUCTS"};
    const QString table = Pick(tables);
    Note(finish ? "wizard" : "wizard-cancel");
    // The driver must exist before the wizard is called further down, because the dialog is shown
    // inside that call.
    auto user = Drive<tsBaseWizardDlg>([this, finish, table](tsBaseWizardDlg& dialog) {
        const int pages = Below(4);
        // Six rounds at most, so a wizard that cannot get past a page ends with the cancel button
        // below and not in an endless loop.
        for (int page = 0; page < 6 && dialog.isVisible(); ++page) {
            if (dialog.Page(dialog.CurrentPage()).HasControl("Databases") &&
                dialog.Page(dialog.CurrentPage()).Get("SelectBtn").isEnabled()) {
                // Made before the click and kept until after it, as the click is what brings up
                // the choice of a table.
                const auto picking = PickingLater(table);
                Click(dialog.Page(dialog.CurrentPage()), "SelectBtn");
            }
            if (!finish && page == pages)
                break;
            if (dialog.Get("NextBtn").isEnabled())
                Click(dialog, "NextBtn");
        }
        if (dialog.isVisible())
            Click(dialog, "CancelBtn");
    });
    ExpectUnlessWorked(user);
    // A cancelled wizard gives an empty pointer, and nothing is opened.
    if (std::unique_ptr<TsReport> made = wizard(frame_, SampleSources(), {.dataPath = SampleData()}))
        Open(frame_.Adopt(std::move(made)));
}

// With a dialog, help is called by F1 from there; with null, by the command. In one case out of
// three the viewer stays open, otherwise it is closed in one of three ways and must be gone
// afterwards.
void Walk::OpenAndCloseHelp(DialogWindow* dialog)
{
    Note(dialog ? "help-f1" : "help");
    if (dialog)
        Press(*dialog, Qt::Key_F1);
    else
        Run(Command::HelpIndex);
    HelpWindow* viewer = ShownHelp();
    ASSERT_NE(viewer, nullptr) << "help did not open";
    if (Below(3) == 0)
        return; // left open, for what comes next
    switch (Below(3)) {
    case 0:
        Note("help-close");
        Click(*viewer, "CancelBtn");
        break;
    case 1:
        Note("help-escape");
        Press(*viewer, Qt::Key_Escape);
        break;
    default: Note("help-wm-close"); CloseFromOutside(*viewer);
    }
    QApplication::processEvents();
    EXPECT_EQ(ShownHelp(), nullptr) << "help did not close";
}

void Walk::WorkAnOpenDialog()
{
    std::vector<DialogWindow*> open;
    // Modal dialogs are left out, as are hidden ones: the walk returns only to windows that stay
    // open beside the report.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = dynamic_cast<DialogWindow*>(window);
            dialog && dialog->isVisible() && !dialog->isModal())
            open.push_back(dialog);
    }
    if (open.empty())
        return;
    // Working the dialog may close and delete it, which the test after the call relies on this
    // pointer to show.
    const QPointer<DialogWindow> dialog = open[Below(static_cast<int>(open.size()))];
    Note("back-to:" + dialog->objectName());
    fiddler_.Work(*dialog);
    if (dialog && dialog->isVisible() && Below(3) == 0) {
        Note("close-it");
        dialog->close();
    }
}

void Walk::RunAnotherCommand()
{
    static constexpr Command commands[] = {
        Command::Order,
        Command::Filter,
        Command::Variables,
        Command::ConfigureReport,
        Command::PrinterSetup,
        Command::BringToFront,
        Command::SendToBack,
        Command::CenterObjects,
        Command::SetFont,
        Command::FieldWizard,
        Command::ObjectInspector,
        Command::Grid,
        Command::Snap,
        Command::ProofMode,
        Command::SaveAs,
        Command::About,
        Command::UsingHelp,
        Command::ToolPicture,
        Command::ToolEmbeddedSection,
    };
    const Command command = Pick(commands);
    if (!IsEnabled(Window(), command))
        return;
    Note(QString("command:%1").arg(static_cast<int>(command)));
    // Save As asks for a name even if the report has a file, hence true. The driver has to be
    // ready before the command runs.
    if (command == Command::SaveAs)
        SaveAsIfUntitled(true);
    Run(command);
    // Proof mode leaves sections as they are; the user goes back to work after a look.
    if (command == Command::ProofMode) {
        QApplication::processEvents();
        Run(command);
    }
    // These two tools take effect with a drag on the canvas, here 20 to 139 pixels wide and 20 to
    // 79 high. The pointer tool is chosen again so that later drags do not draw.
    if (command == Command::ToolPicture || command == Command::ToolEmbeddedSection) {
        const QPoint from = Anywhere();
        DragMouse(Canvas(), from, from + QPoint(Below(120) + 20, Below(60) + 20));
        Run(Command::ToolPointer);
    }
    QApplication::processEvents();
    // A file dialog driver that found no dialog must not wait for the next one.
    naming_.reset();
    if (HelpWindow* viewer = ShownHelp(); viewer && Below(2) == 0)
        CloseFromOutside(*viewer);
    Reconsider();
}

} // namespace tessaly::test
