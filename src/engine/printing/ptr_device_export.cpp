/*
 * Starts an export, either from options passed to `PrintExport` or from a preview that
 * `EndPreview` is closing. Both paths settle `state_.exportObject` first, then its file name, and
 * only then start an `ExportRun` on the shared `state_`. The order matters because the file name
 * lives in the export object. A false answer means that no run was started.
 */
#include "engine/printing/ptr_device.h"

#include "engine/printing/export_library.h"
#include "engine/printing/export_run.h"
#include "engine/support/file_folders.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/texts/printing.h"
#include "platform/runtime/error.h"

#include <utility>

namespace tessaly {

bool PtrDevice::ShowExportDlg()
{
    // The running export works on the same `state_`, so its export object must not be exchanged.
    if (InExport())
        return false;
    const auto library = tsCheckExportDLL();
    auto chosen = library ? TiedToLibrary(library->ChooseExportType(windowOwner_), library) : nullptr;
    if (!chosen)
        return false;
    state_.exportObject = std::move(chosen);
    return true;
}

bool PtrDevice::PrintExport(const ExportOptions& options)
{
    if (!Accepts())
        return false;
    // An export that does not start ends as a print does: refused is failed, and a question declined is
    // cancelled.
    const auto end = [this](RunOutcome outcome) {
        EndUnstartedRun(outcome);
        return false;
    };
    return Working([&] {
        const auto library = tsCheckExportDLL();
        if (!library)
            return end(RunOutcome::Failed);
        ExportCaption = options.caption;
        // Only an absent message gets the default text; one that is present but empty stays empty.
        ExportMessage = options.message.value_or(tsLangString(Text::PleaseWait));
        // With a type name this fails only when no object can be made of it. Otherwise the false
        // answer comes from the dialog, hence the two outcomes.
        if (!TakeExportTarget(options, library))
            return end(std::holds_alternative<QString>(options.target) ? RunOutcome::Failed
                                                                       : RunOutcome::Cancelled);
        const bool offered = options.fileNameOffered && std::holds_alternative<QString>(options.target);
        if (offered && !PromptForFile) {
            RefuseStoredFile(state_.exportObject->FileName);
            return end(RunOutcome::Failed);
        }
        // A stored "a.pdf" is put to the user, while one that is not merely offered is used
        // unasked. With `PromptForFile` off an empty name gets past here.
        if ((offered || state_.exportObject->FileName.isEmpty()) && PromptForFile && !AskExportFile())
            return end(RunOutcome::Cancelled);
        // A target of the export module writes a file; one of the host's may not need any.
        if (std::holds_alternative<QString>(options.target) &&
            state_.exportObject->FileName.trimmed().isEmpty()) {
            ShowErrorMsg(Error(tsLangString(Text::NoOutputFileNamed)));
            return end(RunOutcome::Failed);
        }
        ExportRun(*this, state_,
                  {.title = options.title.value_or(PrintOptions().title),
                   .preBody = options.preBody,
                   .postBody = options.postBody})
            .StartExport(*library);
        // Tells that the run was started, not how it ended.
        return true;
    });
}

bool PtrDevice::ExportPreviewed(const PrintOptions& options)
{
    const auto library = tsCheckExportDLL();
    // The dialog must come first, as `AskExportFile` dereferences the object that it sets.
    if (!library || !ShowExportDlg() || !AskExportFile())
        return false;
    // A message left from before keeps its caption too.
    if (ExportMessage.isEmpty()) {
        ExportCaption = options.caption;
        ExportMessage = options.message;
    }
    ExportRun(*this, state_, options).StartExport(*library);
    return true;
}

bool PtrDevice::TakeExportTarget(const ExportOptions& options, const std::shared_ptr<ExportLibrary>& library)
{
    if (const auto* type = std::get_if<QString>(&options.target)) {
        state_.exportObject = TiedToLibrary(library->CreateExportFromType(*type), library);
        if (!state_.exportObject) {
            ErrorMsg(windowOwner_, Text::ExportErrorCaption,
                     tsLangString(Text::UnknownExportType).arg(*type));
            return false;
        }
        // A name of blanks names no file: it would be written in the current folder without a question.
        state_.exportObject->FileName = options.fileName.trimmed().isEmpty() ? QString() : options.fileName;
        return true;
    }
    const auto* given = std::get_if<std::shared_ptr<tessaly::ExportObject>>(&options.target);
    // A null object counts as no target, so the user chooses.
    if (!given || !*given)
        return ShowExportDlg();
    state_.exportObject = *given;
    return true;
}

bool PtrDevice::AskExportFile()
{
    QString& fileName = state_.exportObject->FileName;
    // `GetFileName` is passed only the window, so the proposal is put in the object's field
    // meanwhile. If "a.pdf" was there and the answer is empty, "a.pdf" is put back.
    const QString given = std::exchange(fileName, ProposedPath(FileKind::Export, fileName, HomeFolder));
    const QString name = state_.exportObject->GetFileName(windowOwner_);
    fileName = name.isEmpty() ? given : name;
    return !name.isEmpty();
}

} // namespace tessaly
