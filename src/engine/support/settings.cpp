/*
 * Reads and changes INI files as lists of lines, each kept with its stored bytes so that lines not
 * concerned can be written back as they were. A reader calls `Current`, which takes the parsed
 * `Contents` from the cache or has `Read` make them, and searches them with `SectionOf` and
 * `EntryOf`. A writer copies those lines into an `IniText`, edits the copy, replaces the whole
 * file and then drops the cached contents, so that later readers see the change.
 */
#include "engine/support/settings.h"

#include "engine/support/file_names.h"
#include "platform/os/file_cache.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"
#include "platform/os/safe_file.h"
#include "platform/os/windows1252.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <functional>
#include <memory>
#include <span>

namespace tessaly {
namespace {

constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

/// Files brought from Windows are in its code page; what we write is UTF-8, like the paths it names.
QString Decode(const QByteArray& bytes)
{
    // Stateless, so that a sequence cut off at the end is an error instead of waiting for more
    // bytes. Each line is judged by itself: a lone byte 0xE9 is not valid UTF-8 and reads as "é"
    // from the code page.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

bool SameName(const QString& stored, const QString& asked)
{
    // Stored names were trimmed when their line was parsed, so only the other side needs it.
    return stored.compare(asked.trimmed(), Qt::CaseInsensitive) == 0;
}

bool IsQuoted(const QString& value)
{
    // The size check keeps a single quote character from counting as a pair.
    return value.size() >= 2 && value.front() == value.back() && (value[0] == u'"' || value[0] == u'\'');
}

// One line of the file with its meaning. Comments, blank lines and lines without a key are
// `Other`, kept only to be written back.
struct Line {
    enum class Kind { Other, Heading, Entry };

    explicit Line(const QByteArray& stored) : bytes(stored)
    {
        const QString text = Decode(stored).trimmed();
        const qsizetype equals = text.indexOf(u'=');
        if (text.startsWith(u'[')) {
            kind = Kind::Heading;
            // Whatever follows the first closing bracket is ignored: "[ Main ] x" gives "Main".
            name = text.mid(1).section(u']', 0, 0).trimmed();
        } else if (equals > 0 && !text.startsWith(u';')) {
            // The first equals sign divides, so "a = b=c" gives the key "a" and the value "b=c".
            // One at the very start leaves no key and makes the line `Other`.
            kind = Kind::Entry;
            name = text.left(equals).trimmed();
            value = text.mid(equals + 1).trimmed();
            // Just one pair is taken off, and after the trimming, so blanks inside the quotes
            // survive.
            if (IsQuoted(value))
                value = value.mid(1).chopped(1);
        }
    }

    bool IsHeading() const { return kind == Kind::Heading; }
    bool IsEntry() const { return kind == Kind::Entry; }

    QByteArray bytes; ///< as in the file, with the line's end
    Kind kind = Kind::Other;
    QString name;
    QString value;
};

/// What a file held when it was read.
struct Contents {
    // Bars saving, so that a file whose content could not be taken in is not replaced by an almost
    // empty one.
    bool unreadable = false;
    QByteArray mark;
    QByteArray lineEnd = "\n";
    std::vector<Line> lines;
};

/// Larger than any settings file that people write, and small enough to read at once.
constexpr qint64 largestFile = 4 << 20;

std::shared_ptr<const Contents> Read(QFile& file)
{
    auto contents = std::make_shared<Contents>();
    // The next statement looks at `errno`, so no other call may come between the two.
    const Opening opening = OpenToRead(file);
    // A missing file reads as empty; only one that is there but cannot be read refuses to be written.
    contents->unreadable = opening == Opening::NotAFile || (opening == Opening::Failed && errno != ENOENT);
    if (opening != Opening::Opened)
        return contents;
    // Not read(largestFile), which would take that much memory for any file.
    const QByteArray bytes = file.size() > largestFile ? QByteArray() : file.read(file.size() + 1);
    // The size is asked for again, and one byte more than it was requested, to catch a file that
    // grows past the limit while it is being read.
    if (file.size() > largestFile || bytes.size() > largestFile || file.error() != QFileDevice::NoError) {
        contents->unreadable = true;
        return contents;
    }
    const qsizetype start = bytes.startsWith(byteOrderMark) ? 3 : 0;
    // Held apart from the lines and put back in front on saving, so it outlasts the removal of the
    // first line.
    contents->mark = bytes.first(start);
    for (qsizetype at = start; at < bytes.size();) {
        // The last line may lack a break: "a=1\nb=2" is cut into "a=1\n" and "b=2".
        const qsizetype end = bytes.indexOf('\n', at);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        contents->lines.emplace_back(bytes.sliced(at, next - at));
        at = next;
    }
    // The first line decides which line end added or changed lines get.
    if (!contents->lines.empty() && contents->lines.front().bytes.endsWith("\r\n"))
        contents->lineEnd = "\r\n";
    return contents;
}

FileCache<Contents>& Remembered()
{
    static FileCache<Contents> remembered;
    return remembered;
}

/// The file as it is now, which matters for a settings file that is consulted many times a page.
std::shared_ptr<const Contents> Current(const QString& path)
{
    // Must resolve the path just as `Forget` does, or a change would drop a different cache entry.
    const QString resolved = ResolvePath(path);
    NoteInput(resolved);
    return Remembered().Get(resolved, [&] {
        QFile file(resolved);
        return Read(file);
    });
}

void Forget(const QString& path)
{
    Remembered().Forget(ResolvePath(path));
}

/// The section from its heading to its last entry: comments after that belong to what follows.
template <class Lines>
auto SectionOf(Lines& lines, const QString& name)
{
    using Section = decltype(std::span(lines));
    // Only the first heading of that name counts; a later section of the same name is not
    // searched.
    const auto first = std::find_if(lines.begin(), lines.end(), [&](const Line& line) {
        return line.IsHeading() && SameName(line.name, name);
    });
    if (first == lines.end())
        return Section();
    auto last = std::find_if(first + 1, lines.end(), std::mem_fn(&Line::IsHeading));
    // Stops at the heading at the latest, so a section that exists is never empty. From "[A]",
    // "x=1", a blank line and "[B]", section A is the first two lines.
    while (last[-1].kind == Line::Kind::Other)
        --last;
    return Section(first, last);
}

template <class Lines>
auto EntryOf(Lines& lines, const QString& section, const QString& key)
{
    for (auto& line : SectionOf(lines, section)) {
        if (line.IsEntry() && SameName(line.name, key))
            return &line;
    }
    // The operand of `decltype` is not evaluated, so an empty list does no harm. The type follows
    // `lines`: a constant list gives a pointer to a constant line.
    return decltype(&lines.front())(nullptr);
}

/// The lines of an INI file, to change and save.
class IniText {
public:
    explicit IniText(const QString& path) : path_(path)
    {
        const std::shared_ptr<const Contents> contents = Current(path);
        unreadable_ = contents->unreadable;
        mark_ = contents->mark;
        lineEnd_ = contents->lineEnd;
        // A copy, because the cached contents are shared with readers and must not change under
        // them.
        lines_ = contents->lines;
    }

    std::span<Line> Section(const QString& name) { return SectionOf(lines_, name); }
    Line* Find(const QString& section, const QString& key) { return EntryOf(lines_, section, key); }

    void Set(const QString& section, const QString& key, const QString& value)
    {
        // Reading takes off one pair of quotes, so a value that has its own gets a second pair
        // around it and comes back whole.
        const QByteArray stored = (IsQuoted(value) ? u'"' + value + u'"' : value).toUtf8() + lineEnd_;
        // Everything up to the equals sign stays as stored: setting "Key = 1" to 2 gives "Key =2".
        if (Line* line = Find(section, key)) {
            *line = Line(line->bytes.left(line->bytes.indexOf('=') + 1) + stored);
            return;
        }
        // A new heading goes to the end of the file. From here on the section has at least one
        // line, which `back()` below relies on.
        if (Section(section).empty())
            lines_.emplace_back('[' + section.toUtf8() + ']' + lineEnd_);
        // Goes behind the section's last entry, ahead of any comments that lead over to the next
        // heading.
        lines_.emplace(Position(&Section(section).back()) + 1, key.toUtf8() + '=' + stored);
    }

    /// Removes the lines and saves the rest, unless there is nothing to remove.
    bool SaveWithout(std::span<Line> doomed)
    {
        // Nothing to remove counts as success without touching the file, but not if the file was
        // unreadable, since the entry might be in there.
        if (doomed.empty())
            return !unreadable_;
        // `doomed` must be a stretch of `lines_` itself; it is no longer valid after this.
        lines_.erase(Position(&doomed.front()), Position(&doomed.back()) + 1);
        return Save();
    }

    bool Save() const
    {
        QByteArray content;
        for (const Line& line : lines_) {
            // The old last line may have had no break. Without this, "a=1" and an added "b=2"
            // would run together as "a=1b=2".
            if (!content.isEmpty() && !content.endsWith('\n'))
                content += lineEnd_;
            content += line.bytes;
        }
        // The flag is tested first, so an unreadable file is never replaced.
        const bool saved = !unreadable_ && ReplaceFile(path_, mark_ + content);
        Forget(path_);
        return saved;
    }

private:
    // The line must be an element of `lines_`. Inserting or erasing can invalidate such pointers,
    // so they are turned into positions right before use.
    std::vector<Line>::iterator Position(const Line* line) { return lines_.begin() + (line - lines_.data()); }

    QString path_;
    bool unreadable_ = false;
    QByteArray mark_;
    QByteArray lineEnd_ = "\n";
    std::vector<Line> lines_;
};

QString& ChosenWorkingDirectory()
{
    static QString directory;
    return directory;
}

QString DefaultPath(const QString& key)
{
    const QString path = Settings().GetString("Environment", key);
    return path.isEmpty() ? QDir::currentPath() : path;
}

} // namespace

// The full path is settled here, so a later change of the current directory does not lead to
// another file.
tsIniFileSpec::tsIniFileSpec(const QString& fileName)
    : path_(IsAbsolutePath(fileName) ? fileName : WithSeparator(QDir::currentPath()) + fileName)
{
}

bool tsIniFileSpec::Create() const
{
    const bool created = ParseWoExt(path_) != "WIN" && ReplaceFile(path_, {});
    Forget(path_);
    return created;
}

QString tsIniFileSpec::GetString(const QString& section, const QString& key, const QString& fallback) const
{
    // Must be held until the value is copied, because `line` points into these contents.
    const std::shared_ptr<const Contents> contents = Current(path_);
    const Line* line = EntryOf(contents->lines, section, key);
    // A key stored with nothing after the equals sign answers an empty text, not the fallback.
    return line ? line->value : fallback;
}

QString tsIniFileSpec::GetStringUpper(const QString& section, const QString& key,
                                      const QString& fallback) const
{
    return GetString(section, key, fallback).toUpper();
}

int tsIniFileSpec::GetInt(const QString& section, const QString& key) const
{
    const QByteArray digits = GetString(section, key).toLatin1();
    int value = 0;
    // `from_chars` takes no plus sign, so one is stepped over. "+12px" gives 12, while a number
    // too large for int leaves the 0.
    std::from_chars(digits.begin() + (digits.startsWith('+') ? 1 : 0), digits.end(), value);
    return std::max(value, 0);
}

std::vector<tsIniFileSpec::Entry> tsIniFileSpec::GetSection(const QString& section) const
{
    const std::shared_ptr<const Contents> contents = Current(path_);
    std::vector<Entry> entries;
    // A key that occurs twice is listed twice, though `GetString` answers only the first.
    for (const Line& line : SectionOf(contents->lines, section)) {
        if (line.IsEntry())
            entries.push_back({line.name, line.value});
    }
    return entries;
}

bool tsIniFileSpec::WriteString(const QString& section, const QString& key,
                                const std::optional<QString>& value) const
{
    if (!value)
        return DeleteEntry(section, key);
    const QString all = section + key + *value;
    // These characters would change how the text is cut on reading: a bracket ends a section's
    // name, an equals sign a key, a break the line.
    if (all.contains(u'\r') || all.contains(u'\n') || section.contains(u']') || key.contains(u'='))
        return false;

    IniText text(path_);
    text.Set(section, key, *value);
    return text.Save();
}

bool tsIniFileSpec::WriteInt(const QString& section, const QString& key, int value) const
{
    return WriteString(section, key, QString::number(value));
}

bool tsIniFileSpec::DeleteEntry(const QString& section, const QString& key) const
{
    IniText text(path_);
    Line* line = text.Find(section, key);
    return text.SaveWithout(line ? std::span(line, 1) : std::span<Line>());
}

bool tsIniFileSpec::DeleteSection(const QString& section) const
{
    IniText text(path_);
    // Comments behind the section's last entry stay in the file, as `SectionOf` does not count
    // them in.
    return text.SaveWithout(text.Section(section));
}

QString WorkingDirectory()
{
    return ChosenWorkingDirectory().isEmpty() ? ProgramDirectory() : ChosenWorkingDirectory();
}

void SetWorkingDirectory(const QString& directory)
{
    ChosenWorkingDirectory() = WithSeparator(directory);
}

tsIniFileSpec Settings()
{
    // Built anew for each call, so a change of the working directory takes effect at once.
    return tsIniFileSpec(WorkingDirectory() + "DADOV.INI");
}

QString DefaultDataPath()
{
    return DefaultPath("DataPath");
}

QString DefaultReportPath()
{
    return DefaultPath("RptPath");
}

} // namespace tessaly
