/*
 * Opens, creates, checks and deletes report files, with a message box when one of the first three
 * fails. Opening and creating share a retry loop whose attempt also answers true for an outcome
 * that waiting cannot change, so both look at the outcome again after the loop. ValidReportFile
 * goes through OpenReportFile, which has already told the user when it answers null.
 */
#include "engine/support/files.h"

#include "engine/support/messages.h"
#include "engine/support/texts/model.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"
#include "platform/os/safe_file.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <unistd.h>

namespace tessaly {
namespace {

// Each entry has to be reportSignatureSize characters long, because it is compared with exactly
// that many bytes from the file.
constexpr const char* knownSignatures[] = {
    "TSW_V01.000_RPT_FILE", "TSW_V01.001_RPT_FILE", "TSW_V01.002_RPT_FILE", "TSW_V01.003_RPT_FILE",
    "TSW_V01.004_RPT_FILE", "TSW_V02.000_RPT_FILE", reportSignature,
};

/// On a shared drive another program may hold a file for a moment.
template <class Attempt>
bool WithRetries(Attempt attempt)
{
    constexpr int retries = 5;
    constexpr double pause = 0.25;
    // Five attempts are each followed by a pause and a sixth is not, so a lasting failure costs 5
    // x 0.25 = 1.25 seconds of waiting.
    for (int retry = 0; retry < retries; ++retry) {
        if (attempt())
            return true;
        WaitFor(pause);
    }
    return attempt();
}

QString WithReason(const QString& fileName, const QString& reason)
{
    return fileName + "\r[" + reason + u']';
}

} // namespace

std::unique_ptr<QFile> OpenReportFile(const QString& fileName, QIODevice::OpenMode mode)
{
    const QString path = ResolvePath(fileName);
    auto file = std::make_unique<QFile>(path);
    Opening opening = Opening::Failed;
    QString reason;
    // A pipe or a device is not a report, and waiting for it would not make it one.
    const auto attempt = [&] {
        NoteInput(path, InputRole::Report);
        if (mode != QIODevice::ReadOnly) {
            // ExistingOnly keeps a writing mode from creating a file that is missing.
            opening = file->open(mode | QIODevice::ExistingOnly) ? Opening::Opened : Opening::Failed;
            reason = file->errorString();
        } else {
            opening = OpenToRead(*file);
            reason = FailureText(*file);
        }
        return opening != Opening::Failed;
    };
    // The loop also ends with true for NotAFile, hence the second test.
    if (WithRetries(attempt) && opening == Opening::Opened)
        return file;
    if (opening == Opening::NotAFile) {
        const QString kind = KindOtherThanFile(path);
        reason = tsLangString(Text::NotAnOrdinaryFile).arg(kind.isEmpty() ? QString("no plain file") : kind);
    }
    ErrorMsg(nullptr, Text::FileErrorCaption,
             tsLangString(Text::CannotOpenFile) + WithReason(fileName, reason));
    return nullptr;
}

std::unique_ptr<SafeFile> CreateReportFile(const QString& fileName, SafeFile::NameMatch match,
                                           SafeFile::InputCheck inputs, QWidget* owner)
{
    auto file = std::make_unique<SafeFile>(fileName, match, std::move(inputs));
    // This is a lambda because the answer has to be read afresh after each Open.
    const auto overInput = [&] { return !file->OverwrittenInput().isEmpty(); };
    // Waiting would not make an input anything else.
    if (WithRetries([&] { return file->Open() || overInput(); }) && !overInput())
        return file;
    if (overInput())
        ErrorMsg(owner, Text::SaveErrorCaption,
                 tsLangString(file->BesideInput() ? Text::SaveBesideInput : Text::SaveOverInput)
                     .arg(fileName, file->OverwrittenInput()));
    else
        ErrorMsg(nullptr, Text::CreateErrorCaption,
                 tsLangString(Text::CannotCreateFile) + u' ' + WithReason(fileName, file->ErrorText()));
    return nullptr;
}

bool ValidReportFile(const QString& fileName)
{
    const auto file = OpenReportFile(fileName);
    if (!file)
        return false;
    // A file of fewer than 20 bytes gives a shorter array, which equals no signature.
    const QByteArray signature = file->read(reportSignatureSize);
    if (std::ranges::any_of(knownSignatures, [&](const char* known) { return signature == known; }))
        return true;
    // Chosen in a dialog, the file may be one of several that look alike.
    ErrorMsg(nullptr, Text::InvalidFileCaption, tsLangString(Text::NotAReportFile) + "\r\r" + fileName);
    return false;
}

// A file that does not exist also answers false, and the user is told nothing.
bool tsDeleteFile(const QString& fileName)
{
    // Not QFile, which would remove another file where the name is not UTF-8.
    return !fileName.isEmpty() && unlink(EncodeFileName(ResolvePath(fileName)).constData()) == 0;
}

bool ValidDir(const QString& drive, const QString& directory)
{
    // The parts are joined as they stand: "C:" and "\DATA" are looked up as "C:\DATA".
    return !drive.isEmpty() && !directory.isEmpty() && DirectoryExists(drive + directory);
}

void WaitFor(double seconds)
{
    // Blocks the calling thread, so windows served by that thread do not repaint during the pause.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace tessaly
