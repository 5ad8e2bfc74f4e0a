#include "engine/model/file/report_writer.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/rdd_table.h"
#include "engine/model/file/file_format.h"
#include "engine/model/report_document.h"
#include "engine/model/report_observer.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/files.h"
#include "engine/support/messages.h"
#include "engine/support/record_writer.h"
#include "engine/support/scrambler.h"
#include "engine/support/texts/model.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"
#include "platform/runtime/text_rules.h"

#include <QScopeGuard>

#include <algorithm>
#include <optional>

namespace tessaly {
namespace {

void WriteHeader(const ReportDocument& report, RecordWriter& file)
{
    const QByteArray& password = report.cReportPassword;
    file.FileWrite(reportSignature);
    file.FileWrite(Encrypt(StoredNumber(password.size() + passwordLengthBias, 10), odbc_key2()));
    file.FileWrite(password);

    file.SetScrambling(!password.isEmpty());
    file.WriteNumber(report.nHPixelsPerInch, 5);
    file.WriteNumber(report.nVPixelsPerInch, 5);
    report.oPrinter->ExportCfg(file);
}

void WriteSettings(const ReportDocument& report, RecordWriter& file)
{
    Payload payload;
    payload.Text(TrimBlanks(report.cReportTitle).toString())
        .Text(TrimBlanks(report.cReportComments).toString());
    payload.Text(report.cPrintFile);
    payload.Logical(report.lGridInches).Decimal(report.nHGrid).Decimal(report.nVGrid);
    payload.Logical(report.lGridOn).Logical(report.lSnapOn).Logical(report.lProofOn);
    payload.Logical(report.lSupport1ofN);
    file.WritePayload(10, payload);
}

void Save(const ReportDocument& report, SafeFile& file)
{
    const auto tellSaving = [&report](bool saving) {
        if (ReportObserver* observer = report.Observer())
            observer->SavingChanged(saving);
    };
    tellSaving(true);
    const auto tellDone = qScopeGuard([&] { tellSaving(false); });

    WriteReportFile(report, file.Device());
    if (!file.Commit())
        throw WriteFailure(file.ErrorText());
}

} // namespace

void WriteReportFile(const ReportDocument& report, QIODevice& file)
{
    RecordWriter writer(file);
    WriteHeader(report, writer);
    WriteSettings(report, writer);

    const std::vector<tsSection*> sections = report.TopLevelSections();
    writer.WriteNumber(std::ssize(sections), 10);
    for (const tsSection* section : sections)
        section->ExportCfg(writer);
}

namespace {

/// What a save must not go over: the files that reports read, and those that a run of this report would read
/// and has not opened yet. Of these, one that is not there yet, such as the journal of a database, would be
/// read once it is, so no new file takes its name either.
SafeFile::InputCheck ReadFiles(const ReportDocument& report)
{
    QStringList files;
    for (tsSection* section : report.Sections())
        section->AddFilesToRead(report.RequestToConnect(), files);
    for (const QString& file : files) {
        if (!AnythingAt(file))
            NoteAwaitedInput(file);
    }
    return [files](const FileIdentity& target) -> std::optional<QString> {
        if (const auto input = DataInputAt(target))
            return input;
        const auto same =
            std::ranges::find_if(files, [&](const QString& file) { return IdentityOf(file) == target; });
        return same != files.end() ? std::optional(*same) : std::nullopt;
    };
}

} // namespace

QString ReportDocument::SavePath(const QString& fileName) const
{
    return fileName == cRptFile ? ResolvePath(fileName) : fileName;
}

bool ReportDocument::RefusesToReplace(const QString& path, QWidget* owner) const
{
    // A report may take the place of a report, its own file among them, but never of what reports read.
    const SafeFile::InputCheck inputs = ReadFiles(*this);
    const auto target = OutputIdentityOf(path);
    const auto input = target ? inputs(*target) : std::nullopt;
    // A new file whose name is another case of an input's could be read in the input's place.
    const auto beside = input ? std::nullopt : InputOfOtherCase(path, inputs);
    if (input || beside)
        ErrorMsg(owner, Text::SaveErrorCaption,
                 tsLangString(input ? Text::SaveOverInput : Text::SaveBesideInput)
                     .arg(path, input ? *input : *beside));
    return input || beside;
}

bool ReportDocument::SaveUnder(const QString& path) const
{
    // The check above answers a dialog before it asks to replace; this one is made on what is opened.
    const std::unique_ptr<SafeFile> file =
        CreateReportFile(path, SafeFile::NameMatch::Exact, ReadFiles(*this), oWindow);
    const auto complain = [this](const Error& error) {
        ErrorMsg(oWindow, Text::SaveErrorCaption,
                 tsLangString(Text::CannotSaveReport) + "\r" + error.Message());
    };
    if (!file || !Protected([&] { Save(*this, *file); }, complain))
        return false;
    // The saved file is a new one, and is guarded from output as the one that was read. It is known as the
    // file written: its name may already lead elsewhere.
    if (const auto saved = file->Written())
        NoteInput(path, *saved, InputRole::Report);
    return true;
}

} // namespace tessaly
