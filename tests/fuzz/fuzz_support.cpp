/*
 * Runs the library without a screen or dialogs and turns each fuzz input into what a program
 * needs: a view of its bytes, a grown copy or a file on disk. The application, the prompts and the
 * folder are function statics, so one set serves all inputs of a process. Mutation goes through
 * MutateOrGrow, which falls back to libFuzzer whenever growing gives nothing usable.
 */
#include "fuzz_support.h"

#include "api/startup.h"
#include "engine/support/prompts.h"
#include "harness/locations.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace tessaly::fuzz {
namespace {

/// Answers as the unattended default does, without writing every refusal to standard error.
class QuietPrompts : public Prompts {
public:
    bool ShowError(const QString&, bool) override { return false; }
    Answer ShowMessage(QWidget*, MessageKind kind, const QString&, const QString&) override
    {
        return kind == MessageKind::YesNo         ? Answer::No
               : kind == MessageKind::YesNoCancel ? Answer::Cancel
                                                  : Answer::Ok;
    }
};

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

void StartQuietly(int* argc, char*** argv)
{
    // Qt picks its platform while the application is constructed, so this has to be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    static QApplication application(*argc, *argv);
    StartUp();
    // After start-up, which puts in the dialogs.
    static QuietPrompts prompts;
    SetDefaultPrompts(prompts);
}

QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    // The result borrows the caller's buffer and is valid only as long as that is; changing the
    // array makes a copy first.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QByteArray Repeated(const QByteArray& bytes, qsizetype start, qsizetype end, qsizetype wanted,
                    qsizetype maxSize)
{
    const qsizetype length = end - start;
    if (start < 0 || length <= 0 || end > bytes.size())
        return {};
    // Only whole copies count: 100 bytes with a run of 30 and a limit of 200 take at most 3,
    // giving 190.
    const qsizetype copies = std::min<qsizetype>(wanted, (maxSize - bytes.size()) / length);
    if (copies <= 0)
        return {};
    // For "abcd" with start 1, end 3 and two copies this gives "abc" + "bcbc" + "d".
    return bytes.left(end) + bytes.mid(start, length).repeated(copies) + bytes.mid(end);
}

std::size_t MutateOrGrow(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                         const Growth& grow)
{
    std::minstd_rand random(seed);
    if (random() % 16 == 0) {
        const QByteArray grown = grow(Bytes(data, size), random, static_cast<qsizetype>(maxSize));
        if (!grown.isEmpty() && grown.size() <= static_cast<qsizetype>(maxSize)) {
            std::memcpy(data, grown.constData(), grown.size());
            return grown.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

QString WriteScratch(const QString& name, const QByteArray& content)
{
    const QString path = Folder().filePath(name);
    QFile file(path);
    // A second write under the same name replaces the first, and the file is closed on return, so
    // it can be opened by its path at once.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

QString SourcePath(const QString& relative)
{
    return test::SourcePath(relative);
}

} // namespace tessaly::fuzz
