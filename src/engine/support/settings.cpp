#include "engine/support/settings.h"

#include "engine/support/file_names.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"
#include "platform/os/safe_file.h"
#include "platform/os/windows1252.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <functional>
#include <span>

namespace tessaly {
namespace {

constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

/// Files brought from Windows are in its code page; what we write is UTF-8, like the paths it names.
QString Decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

bool SameName(const QString& stored, const QString& asked)
{
    return stored.compare(asked.trimmed(), Qt::CaseInsensitive) == 0;
}

bool IsQuoted(const QString& value)
{
    return value.size() >= 2 && value.front() == value.back() && (value[0] == u'"' || value[0] == u'\'');
}

struct Line {
    enum class Kind { Other, Heading, Entry };

    explicit Line(const QByteArray& stored) : bytes(stored)
    {
        const QString text = Decode(stored).trimmed();
        const qsizetype equals = text.indexOf(u'=');
        if (text.startsWith(u'[')) {
            kind = Kind::Heading;
            name = text.mid(1).section(u']', 0, 0).trimmed();
        } else if (equals > 0 && !text.startsWith(u';')) {
            kind = Kind::Entry;
            name = text.left(equals).trimmed();
            value = text.mid(equals + 1).trimmed();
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

/// The lines of an INI file, to look things up in or to change and save.
class IniText {
public:
    explicit IniText(const QString& path) : path_(path)
    {
        QFile file(ResolvePath(path));
        unreadable_ = !file.open(QIODevice::ReadOnly) && file.exists();
        NoteInput(file.fileName());
        if (file.isOpen() && file.peek(3) == byteOrderMark)
            mark_ = file.read(3);
        while (file.isOpen() && !file.atEnd())
            lines_.emplace_back(file.readLine());
        if (!lines_.empty() && lines_.front().bytes.endsWith("\r\n"))
            lineEnd_ = "\r\n";
    }

    /// The section from its heading to its last entry: comments after that belong to what follows.
    std::span<Line> Section(const QString& name)
    {
        const auto first = std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
            return line.IsHeading() && SameName(line.name, name);
        });
        if (first == lines_.end())
            return {};
        auto last = std::find_if(first + 1, lines_.end(), std::mem_fn(&Line::IsHeading));
        while (last[-1].kind == Line::Kind::Other)
            --last;
        return {first, last};
    }

    Line* Find(const QString& section, const QString& key)
    {
        for (Line& line : Section(section)) {
            if (line.IsEntry() && SameName(line.name, key))
                return &line;
        }
        return nullptr;
    }

    void Set(const QString& section, const QString& key, const QString& value)
    {
        const QByteArray stored = (IsQuoted(value) ? u'"' + value + u'"' : value).toUtf8() + lineEnd_;
        if (Line* line = Find(section, key)) {
            *line = Line(line->bytes.left(line->bytes.indexOf('=') + 1) + stored);
            return;
        }
        if (Section(section).empty())
            lines_.emplace_back('[' + section.toUtf8() + ']' + lineEnd_);
        lines_.emplace(Position(&Section(section).back()) + 1, key.toUtf8() + '=' + stored);
    }

    /// Removes the lines and saves the rest, unless there is nothing to remove.
    bool SaveWithout(std::span<Line> doomed)
    {
        if (doomed.empty())
            return !unreadable_;
        lines_.erase(Position(&doomed.front()), Position(&doomed.back()) + 1);
        return Save();
    }

    bool Save() const
    {
        QByteArray content;
        for (const Line& line : lines_) {
            if (!content.isEmpty() && !content.endsWith('\n'))
                content += lineEnd_;
            content += line.bytes;
        }
        return !unreadable_ && ReplaceFile(path_, mark_ + content);
    }

private:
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

tsIniFileSpec::tsIniFileSpec(const QString& fileName)
    : path_(IsAbsolutePath(fileName) ? fileName : WithSeparator(QDir::currentPath()) + fileName)
{
}

bool tsIniFileSpec::Create() const
{
    return ParseWoExt(path_) != "WIN" && ReplaceFile(path_, {});
}

QString tsIniFileSpec::GetString(const QString& section, const QString& key, const QString& fallback) const
{
    IniText text(path_);
    const Line* line = text.Find(section, key);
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
    std::from_chars(digits.begin() + (digits.startsWith('+') ? 1 : 0), digits.end(), value);
    return std::max(value, 0);
}

std::vector<tsIniFileSpec::Entry> tsIniFileSpec::GetSection(const QString& section) const
{
    IniText text(path_);
    std::vector<Entry> entries;
    for (const Line& line : text.Section(section)) {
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
