/*
 * Carries a print or export run from its preparation to its outcome. `Run` shows the progress box
 * around `Perform`, which prepares, starts the report and has `MakeDocument` produce the output.
 * That starts the document, counts and collects the pages, then ends or aborts it. `CollectPages`
 * seeks the first page and goes on page by page until `currentPage` reaches `lastPage`, which
 * drawing a page may change. `refused_`, `empty_` and `pagesMade_` carry the reason for a poor
 * result back to `Perform`.
 */
#include "engine/printing/document_run.h"

#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/progress_box.h"
#include "engine/support/texts/printing.h"
#include "platform/os/file_identity.h"
#include "platform/runtime/error.h"

#include <QScopeGuard>

#include <algorithm>

namespace tessaly {

std::optional<QString> OverwrittenInput(const QString& file)
{
    const auto input = InputAt(file);
    // No value means that the file is not one of the inputs.
    return input ? std::optional(tsLangString(Text::OutputIsInput).arg(file, *input)) : std::nullopt;
}

DocumentRun::DocumentRun(RunKind kind, PtrDevice& device, RunState& state, const PrintOptions& options)
    : DeviceRun(device, state, options), kind_(kind)
{
}

void DocumentRun::Run(ProgressBox& box)
{
    state_.window = box_ = &box;
    // The box belongs to the caller, so the shared state must let go of it on every way out, an
    // exception included.
    const QScopeGuard end([this] {
        state_.kind = RunKind::None;
        state_.window = nullptr;
        state_.page.records = {};
    });
    box.Show([this] { Perform(); });
}

void DocumentRun::Perform()
{
    if (Prepare()) {
        // This has to be read before `Begin`, which overwrites the kind with that of this run.
        const bool alreadyStarted = state_.kind == RunKind::Preview;
        Begin(kind_);
        // A request to quit is looked at before `empty_`, so a run that the user stopped counts as
        // cancelled even when it made no page.
        if (StartReport(alreadyStarted) && MakeDocument())
            state_.outcome = RunOutcome::Delivered;
        else if (state_.quitRequested)
            state_.outcome = RunOutcome::Cancelled;
        else
            state_.outcome = empty_ ? RunOutcome::NothingToPrint : RunOutcome::Failed;
    } else if (state_.kind == RunKind::None) {
        device_.EndUnstartedRun(refused_ ? RunOutcome::Failed : RunOutcome::Cancelled);
    } else {
        // Handed on by a preview, whose end the owner hears of below, once.
        state_.outcome = refused_ ? RunOutcome::Failed : RunOutcome::Cancelled;
    }

    if (state_.outcome == RunOutcome::Delivered)
        Delivered();
    // The kind is set once `Begin` has run, or when a preview handed the run on. The owner then
    // hears of the end whatever the outcome was.
    if (state_.kind != RunKind::None)
        CallPrintEnd();
}

bool DocumentRun::StartReport(bool alreadyStarted)
{
    // The preview has already sent `PrintStart` for this report, so it is not sent twice.
    const PrintAnswer answer = alreadyStarted ? PrintGoOn : CallPrintStart();
    // A report that ends at its start has nothing to print, which `Perform` keeps apart from a
    // failure.
    empty_ = answer == PrintEnded;
    return answer == PrintGoOn && !device_.Quit();
}

bool DocumentRun::MakeDocument()
{
    const auto make = [this] {
        // An error in `StartDoc` is caught as well, and leads to `AbortDoc` below like one on a
        // later page.
        StartDoc();
        if (!DetermineLastPage())
            return false;
        if (device_.Support1ofN)
            box_->SetRange(state_.pageTotal);
        if (!Collect())
            return false;
        // A document without pages is not ended but aborted, since the false returned here leads
        // to `AbortDoc`.
        empty_ = pagesMade_ == 0;
        if (!empty_)
            EndDoc();
        return !empty_;
    };
    const auto report = [this](const Error& cause) {
        // Work on the pages may have set another state, such as compiling a variable, so the run's
        // own activity is named again before the error is shown.
        SetTessalyState(Activity());
        device_.ShowErrorMsg(Error(Explain(cause)));
    };

    const bool delivered = Protected(make, report).value_or(false);
    // Aborting has its own protection, so an error in it is reported too and does not escape from
    // the run.
    if (!delivered)
        Protected([this] { AbortDoc(); }, report);
    return delivered;
}

bool DocumentRun::CollectPages(Pages pages)
{
    // Each call starts with an open end, whatever the counting pass or an earlier call left. A
    // page range or the end of the body then lowers `lastPage`.
    state_.nextPage = 1;
    state_.lastPage = openEndedPage;
    if (!SeekFirstPage(pages))
        return false;

    if (IsPreBodyPage()) {
        OpenPage();
        if (!Survives(CallPrintPreBody()))
            return false;
        ClosePage();
        // The owner may not count this page as one of its own, so its answer is not taken for the number.
        state_.nextPage = ++state_.currentPage;
        // After a pre-body on page 1 both counters stand at 2, and page 2 is what the owner is
        // asked for.
        if (CallPrintSetPage(state_.nextPage) < PrintGoOn || device_.Quit())
            return false;
    }

    while (state_.currentPage <= state_.lastPage) {
        OpenPage();
        if (!DrawPage())
            return false;
        ClosePage();
        // Leaving here keeps the owner from being asked for a page beyond the last.
        if (state_.currentPage == state_.lastPage)
            break;
        if (!GotoNextPage())
            return false;
    }
    // The pages past the limit would be missing from a document that looks whole.
    if (state_.currentPage == openEndedPage && !bodyEnded_) {
        SetTessalyState(Activity());
        device_.ShowErrorMsg(Error(tsLangString(Text::TooManyPages)));
        return false;
    }
    return true;
}

bool DocumentRun::SeekFirstPage(Pages pages)
{
    const int reached = CallPrintSetPage(1);
    // `pagesMade_` is not reset between calls, so the report counts as empty only when no earlier
    // call has made a page either.
    empty_ = reached == PrintEnded && pagesMade_ == 0;
    if (reached < PrintGoOn || device_.Quit())
        return false;

    if (pages == Pages::InRange && device_.PageNums()) {
        // No report reaches a page past the limit; the limit itself is a report's last page, if it has it.
        if (device_.FromPage() > openEndedPage) {
            Tell(Text::RangeBeyondReport);
            return false;
        }
        // A first page of 0 or less becomes 1. A `ToPage` of 0 means no upper end, so `lastPage`
        // stays open.
        state_.nextPage = std::clamp(device_.FromPage(), 1, openEndedPage);
        if (device_.ToPage() != 0)
            state_.lastPage = std::min(device_.ToPage(), openEndedPage);
        const int wanted = state_.nextPage - (options_.preBody ? 1 : 0);
        // The call above has already gone to page 1, so only a later page needs a second seek.
        if (wanted > 1)
            return SeekRange(wanted);
    }
    state_.currentPage = reached;
    return true;
}

bool DocumentRun::SeekRange(int page)
{
    const int reached = CallPrintSetPage(page);
    if (reached == PrintAbort || device_.Quit())
        return false;
    // If page 12 is wanted and the owner gets no further than 8, the range lies past the report
    // and nothing is made.
    if (reached < page) {
        Tell(Text::RangeBeyondReport);
        return false;
    }
    state_.currentPage = reached;
    return true;
}

bool DocumentRun::GotoNextPage()
{
    state_.nextPage = state_.currentPage + 1;
    // If `PrintEnded` comes after page 7, `lastPage` becomes 7 and `currentPage` 8. The loop in
    // `CollectPages` then ends without a failure.
    const int reached = CallPrintSetPage(state_.nextPage);
    if (reached == PrintAbort)
        return false;
    // An owner may find only now that nothing is left, which makes the pages so far no less good.
    if (reached == PrintEnded)
        state_.lastPage = state_.currentPage++;
    else
        state_.currentPage = reached;
    return !device_.Quit();
}

void DocumentRun::OpenPage()
{
    device_.RestartRecording();
    box_->SetPageNo(state_.currentPage);
    StartPage();
}

void DocumentRun::ClosePage()
{
    EndPage();
    // Only finished pages count, and `MakeDocument` judges by this number whether there is a
    // document.
    ++pagesMade_;
}

bool DocumentRun::MayAddPage() const
{
    // With a range up to page 5, a post-body gets no further page after page 5.
    return !device_.PageNums() || device_.ToPage() == 0 || device_.ToPage() > state_.currentPage;
}

TextId DocumentRun::Activity() const
{
    return kind_ == RunKind::Print ? Text::PrintingReport : Text::ExportingReport;
}

bool DocumentRun::RefusesOutputOver(const QString& file)
{
    const auto refusal = OverwrittenInput(file);
    if (refusal) {
        // Said before the run names what it does, which would otherwise be whatever was done last.
        SetTessalyState(Activity());
        device_.ShowErrorMsg(Error(*refusal));
        // `Perform` reads this to record a failure where it would otherwise record a cancelled
        // run.
        refused_ = true;
    }
    return refusal.has_value();
}

void DocumentRun::Tell(TextId message)
{
    // The box is hidden before the message opens and is not shown again here.
    box_->Hide();
    ErrorMsg(device_.WindowOwner(), "Tessaly", message);
}

void DocumentRun::Note(const QString& words)
{
    box_->Hide();
    InfoMsg(device_.WindowOwner(), "Tessaly", words);
}

} // namespace tessaly
