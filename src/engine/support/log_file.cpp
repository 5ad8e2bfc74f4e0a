/*
 * Writes a text log, opening the file anew for each entry and flushing it, so that no handle is
 * held between calls. The constructor settles the name, empties an old log unless it is to append,
 * and tries an empty write. The outcome, Log2File, decides whether DebugMsg goes to the file or to
 * standard error; DumpError tries the file in either case.
 */
#include "engine/support/log_file.h"

#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"

#include <QFile>
#include <QStringList>
#include <QTime>

#include <cstdio>

namespace tessaly {
namespace {

constexpr char systemLogDirectory[] = "/var/log/";
constexpr char lineEnd[] = "\r\n";
constexpr char rule[] = "--------------------";
constexpr int labelWidth = 16;

QString BaseFile(const QString& name)
{
    if (name.isEmpty())
        return ProgramFile();
    return DirectoryOf(name).isEmpty() ? ProgramDirectory() + name : ResolvePath(name);
}

/// Programs that read these logs expect every label, also those for which an `Error` has no field.
QStringList FieldLines(const Error& error)
{
    struct Field {
        const char* label;
        QString value;
    };
    // An entry with a label alone has an empty value and prints as the label and its colon.
    const Field fields[] = {
        {"SubSystem", error.SubSystem},
        {"SubCode", QString::number(error.SubCode)},
        {"GenCode"},
        {"OsCode", QString::number(error.OsCode)},
        {"ArgType"},
        {"FuncPtr"},
        {"ArgNum"},
        {"FuncSym"},
        {"Severity"},
        {"CanDefault"},
        {"CanRetry"},
        {"CanSubstitute"},
        {"Operation", error.Operation},
        {"Description", error.Description},
        {"FileName", error.FileName},
        {"Tries"},
        {"FileHandle"},
        {"SubCodeText", error.SubCodeText},
        {"Arg"},
        {"ArgTypeReq"},
        {"MaxSize"},
        {"SubstituteType"},
        {"CallFuncSym"},
    };
    QStringList lines;
    // Padding to 16 columns aligns the colons: "SubCode" is followed by nine blanks.
    for (const auto& [label, value] : fields)
        lines << QString(label).leftJustified(labelWidth) + u':' + value;
    return lines;
}

} // namespace

LogFile::LogFile(const QString& name, bool server, bool append) : Append(append)
{
    const QString base = BaseFile(name);
    // A server log keeps only the file name of the base, so "/srv/app.txt" becomes
    // "/var/log/app.log".
    FName = WithExtension(server ? systemLogDirectory + FileNameOf(base) : base, ".log");
    // The empty append comes last: it creates a missing file and shows that it can be written. A
    // failed backup skips it and leaves Log2File false.
    Log2File = (Append || !QFile::exists(FName) || BackUpAndEmpty()) && AppendToFile({});
}

bool LogFile::DebugMsg(const QString& text) const
{
    if (Log2File)
        return AppendToFile(text + lineEnd);
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    return !text.isEmpty();
}

const LogFile& LogFile::DumpError(const Error& error) const
{
    QStringList lines = {
        "***********************ERROR********************************",
        QString("Qt ") + qVersion(),
        DToC(Date::Today()) + u' ' + QTime::currentTime().toString("hh:mm:ss"),
        " ",
        "Error Object created:",
        rule,
    };
    lines << FieldLines(error) << rule;
    AppendToFile(lines.join(lineEnd) + lineEnd);
    return *this;
}

QString LogFile::ServerPath() const
{
    return ProgramDirectory();
}

QString LogFile::LogPath() const
{
    const QString directory = DirectoryOf(FName);
    return directory.isEmpty() ? FName : directory.chopped(1);
}

bool LogFile::BackUpAndEmpty()
{
    BackupName = WithExtension(FName, ".bak");
    // QFile::copy does not overwrite, so the older backup has to go first. The log is emptied only
    // after the copy has succeeded.
    QFile::remove(BackupName);
    return QFile::copy(FName, BackupName) && QFile::resize(FName, 0);
}

bool LogFile::AppendToFile(const QString& text) const
{
    QFile file(FName);
    // Zero bytes count as success, which the constructor's empty write relies on.
    return file.open(QIODevice::Append) && file.write(text.toUtf8()) >= 0 && file.flush();
}

} // namespace tessaly
