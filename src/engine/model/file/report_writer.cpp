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

/// The file that a save to `path` would replace, where it is one that reports read: one read so far, or
/// one that a run of this report would read and has not opened yet.
std::optional<QString> ReadFileAt(const ReportDocument& report, const QString& path)
{
    if (const auto input = DataInputAt(path))
        return input;
    const auto target = OutputIdentityOf(path);
    if (!target)
        return std::nullopt;
    QStringList files;
    for (tsSection* section : report.Sections())
        section->AddFilesToRead(report.RequestToConnect(), files);
    const auto same =
        std::ranges::find_if(files, [&](const QString& file) { return IdentityOf(file) == target; });
    return same != files.end() ? std::optional(*same) : std::nullopt;
}

} // namespace

QString ReportDocument::SavePath(const QString& fileName) const
{
    return fileName == cRptFile ? ResolvePath(fileName) : fileName;
}

bool ReportDocument::SaveUnder(const QString& path) const
{
    // A report may take the place of a report, its own file among them, but never of what reports read.
    if (const auto input = ReadFileAt(*this, path)) {
        ErrorMsg(oWindow, Text::SaveErrorCaption, tsLangString(Text::SaveOverInput).arg(path, *input));
        return false;
    }
    const std::unique_ptr<SafeFile> file = CreateReportFile(path, SafeFile::NameMatch::ExactSave);
    const auto complain = [this](const Error& error) {
        ErrorMsg(oWindow, Text::SaveErrorCaption,
                 tsLangString(Text::CannotSaveReport) + "\r" + error.Message());
    };
    if (!file || !Protected([&] { Save(*this, *file); }, complain))
        return false;
    // The saved file is a new one, and is guarded from output as the one that was read.
    NoteInput(path, InputRole::Report);
    return true;
}

} // namespace tessaly
