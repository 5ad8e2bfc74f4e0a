/*
 * Reads a report file into a ReportDocument, strictly in the order of its bytes: signature,
 * password, two resolutions, printer settings, then the body for version 1 or 2. Early parts
 * govern later ones, since the signature gives the version and the password decides whether the
 * rest is scrambled. ReadReportFrom opens the file and connects the data, ReadReportFile adds name
 * and position to errors, and ReadWholeFile does the reading between them.
 */
#include "engine/model/file/report_reader.h"

#include "engine/drawobjects/read_context.h"
#include "engine/model/file/file_format.h"
#include "engine/model/file/version1_reader.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/model/section_classes.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/files.h"
#include "engine/support/language.h"
#include "engine/support/prompts.h"
#include "engine/support/record_reader.h"
#include "engine/support/scrambler.h"
#include "engine/support/texts/model.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFileDevice>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>

namespace tessaly {
namespace {

struct Signature {
    FileVersion version;
    bool scrambled; ///< Such a file has its password and that one's length scrambled once more.
};

Signature ReadSignature(RecordReader& file)
{
    // A file shorter than a signature is read as far as it goes, and is then turned down by the
    // pattern.
    const QByteArray stored = file.ReadPlain(std::min<qint64>(reportSignatureSize, file.BytesLeft()));
    // Whatever does not start with "TS" is taken as scrambled, foreign files included; those fail
    // the match after decryption.
    const bool scrambled = !stored.startsWith("TS");
    const QRegularExpression form(R"(^TSW_V(\d\d)\.(\d\d\d)_RPT_FILE$)");
    const auto match = form.match(QString::fromLatin1(scrambled ? Decrypt(stored, odbc_key2()) : stored));
    if (!match.hasMatch())
        throw Error(tsLangString(Text::NotAReportFile));
    // The two captures are joined into one number: "01" and "004" give 1004, WithGroupExpressions.
    return {FileVersion{(match.captured(1) + match.captured(2)).toInt()}, scrambled};
}

/// The password in the scrambled form in which a report holds it.
QByteArray ReadPassword(RecordReader& file, const Signature& signature)
{
    file.SetScrambling(signature.scrambled);
    // The length is decrypted here in either case. With a scrambled signature, the reader takes
    // off a further layer first.
    const int storedLength = ParseNumber(Decrypt(file.tsFileRead(10), odbc_key2()));
    // A stored 13 stands for 8 bytes and a stored 5 for no password. A smaller number would make
    // the length below negative.
    if (storedLength < passwordLengthBias)
        throw Error(tsLangString(Text::WrongReportKey));
    return file.tsFileRead(storedLength - passwordLengthBias);
}

/// From the resolution that the report was designed at to the present one.
double ReadScale(RecordReader& file, int pixelsPerInch)
{
    const double designedAt = ParseDecimal(file.tsFileRead(5));
    // Keeps zero and negative values out of the division. A report designed at 120 and opened at
    // 96 gets the factor 0.8.
    if (designedAt < 1)
        RaiseDamagedFile();
    return pixelsPerInch / designedAt;
}

void ReadVersion2ReportFile(const ReadContext& context, FileVersion version, ReportDocument& report)
{
    SetTessalyState(Text::ReadingSettings);
    Record record = context.file.ReadPayload(10);
    // The fields have no names in the record, so the order of these calls is the format and must
    // not change.
    report.cReportTitle = record.Text();
    report.cReportComments = record.Text();
    report.SetStoredPrintFile(record.Text());
    report.lGridInches = record.Logical();
    report.nHGrid = record.Decimal();
    report.nVGrid = record.Decimal();
    report.lGridOn = record.Logical();
    report.lSnapOn = record.Logical();
    report.lProofOn = record.Logical();
    // Records of earlier versions lack this field, and lSupport1ofN then keeps the value it had.
    if (version >= FileVersion::WithPassword)
        report.lSupport1ofN = record.Logical();

    ReadSections(context, report, nullptr);
}

void ForgetErrors()
{
    SetTessalyErrorSuppression(false);
    SetTessalyState({});
}

} // namespace

void ReadSections(const ReadContext& context, ReportDocument& report, tsSection* parent)
{
    SetTessalyState(Text::ReadingSection);
    for (int left = context.file.ReadCount(10); left > 0; --left) {
        // Set again in each round, because reading the previous section leaves the state of its
        // last part in force, such as that of a band.
        SetTessalyState(Text::ReadingSection);
        report.AppendSection(CreateSection(context.file.ReadClassHeader(), report, parent))
            .ImportCfg(context);
    }
}

namespace {

bool ReadWholeFile(ReportDocument& report, RecordReader& reader)
{
    SetTessalyState(Text::ReadingFileHeader);
    const Signature signature = ReadSignature(reader);
    report.cReportPassword =
        signature.version >= FileVersion::WithPassword ? ReadPassword(reader, signature) : QByteArray();

    const bool isProtected = !report.cReportPassword.isEmpty();
    // Only the designer asks. When the prompt answers false, reading ends without an error, before
    // the settings and sections are touched.
    if (isProtected && report.InDesigner() &&
        !CurrentPrompts().AskReportPassword(report.oWindow, report.cReportPassword))
        return false;
    // Applies to everything after the password, and also ends the scrambling that ReadPassword may
    // have switched on.
    reader.SetScrambling(isProtected);

    // Both ReadScale calls advance the file. Initializers in braces run in the order written, so
    // the horizontal resolution is read before the vertical one.
    const ReadContext context{.file = reader,
                              .horizontalScale = ReadScale(reader, report.nHPixelsPerInch),
                              .verticalScale = ReadScale(reader, report.nVPixelsPerInch),
                              .dataFolder = report.cDefaultDataPath,
                              .reportFolder = report.ReportFolder()};
    report.oPrinter->ImportCfg(reader);
    if (signature.version >= FileVersion::WithSections)
        ReadVersion2ReportFile(context, signature.version, report);
    else
        ReadVersion1ReportFile(context, signature.version, report);
    // A count that was damaged to a smaller one leaves sections behind.
    if (reader.BytesLeft() > 0)
        RaiseDamagedFile();

    for (tsSection* section : report.Sections())
        section->CalcBandPosition();
    // The first section becomes the current one; a file without sections leaves none.
    report.SetSection(report.Sections().empty() ? nullptr : report.Sections().front());
    return true;
}

} // namespace

bool ReadReportFile(ReportDocument& report, QIODevice& file, const QString& fileName)
{
    RecordReader reader(file);
    try {
        return ReadWholeFile(report, reader);
    } catch (Error& error) {
        // Which file, and where in it; the state in force names the kind of record.
        const auto* named = qobject_cast<const QFileDevice*>(&file);
        // The name passed in comes first, then that of the device if it is a file; otherwise it
        // stays empty and the text says just "The report".
        const QString name =
            QDir::toNativeSeparators(!fileName.isEmpty() || !named ? fileName : named->fileName());
        // A name that was set closer to the failure is kept.
        if (error.FileName.isEmpty())
            error.FileName = name;
        const QString where = name.isEmpty() ? QString("The report") : QString("Report \"%1\"").arg(name);
        error.Description = QString("%1\r\r%2, the record at byte %3.")
                                .arg(error.Message(), where, QString::number(reader.PieceStart()));
        throw;
    }
}

bool ReportDocument::ReadReportFrom(const QString& fileName)
{
    // Clears suppression and state left by earlier work; the guard does the same on every way out.
    ForgetErrors();
    const auto forgetAfterwards = qScopeGuard(ForgetErrors);

    const auto read = [&] {
        const std::unique_ptr<QFile> file = OpenReportFile(fileName);
        return file && ReadReportFile(*this, *file, ResolvePath(fileName));
    };
    // An empty result and an answer of false both count as not read.
    if (!ProtectedAndShown(read).value_or(false))
        return false;
    // A report whose data cannot be reached must still open, or it could never be repaired.
    if (InDesigner())
        ProtectedAndShown([this] { ConnectSections(); });
    // The outcome of connecting is not looked at, so true says that the file was read, not that
    // its data was reached.
    return true;
}

} // namespace tessaly
