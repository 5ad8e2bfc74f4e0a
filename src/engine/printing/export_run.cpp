#include "engine/printing/export_run.h"

#include "engine/printing/export_library.h"
#include "engine/printing/export_object.h"
#include "engine/printing/page_replay.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/screen.h"
#include "engine/support/texts/printing.h"

namespace tessaly {
namespace {

void Require(bool succeeded)
{
    if (!succeeded)
        throw Error(tsLangString(Text::ExportRefused));
}

} // namespace

ExportRun::ExportRun(PtrDevice& device, RunState& state, const PrintOptions& options)
    : DocumentRun(RunKind::Export, device, state, options), target_(state.exportObject)
{
}

ExportRun::~ExportRun()
{
    Contained([this] { target_->Destroy(); });
    state_.exportObject.reset();
}

void ExportRun::StartExport(ExportLibrary& library)
{
    Run(*library.OpenExportBox(device_.WindowOwner(), device_.ExportCaption, device_.ExportMessage));
}

bool ExportRun::Collect()
{
    return CollectPages(target_->HonoursPageRange() ? Pages::InRange : Pages::All);
}

void ExportRun::StartDoc()
{
    Require(target_->StartDoc(device_, CalcHPixelsPerInch(), CalcVPixelsPerInch()));
}

void ExportRun::StartPage()
{
    target_->StartPage();
}

void ExportRun::EndPage()
{
    Require(ReplayPage(state_.page, target_->MFStructure(), [this] { device_.Quit(); }));
    Require(target_->EndPage());
}

void ExportRun::EndDoc()
{
    target_->EndDoc();
}

void ExportRun::AbortDoc()
{
    target_->AbortDoc();
}

bool ExportRun::Prepare()
{
    return !RefusesOutputOver(target_->FileName);
}

QString ExportRun::Explain(const Error& cause) const
{
    return OverwrittenInput(target_->FileName)
        .value_or(tsLangString(Text::CannotWriteOutput).arg(target_->FileName, cause.Message()));
}

} // namespace tessaly
