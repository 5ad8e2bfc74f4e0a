/*
 * Sorts a command's words into reports and options in one pass from left to right, and checks the
 * reports only when all words are read. Each fault leaves the constructor as a UsageError, so a
 * CommandLine that exists has kept to its Syntax.
 */
#include "command_line.h"

#include "platform/os/paths.h"

#include <cstdio>

namespace tessaly::host {

CommandLine::CommandLine(const QStringList& words, const Syntax& syntax)
{
    const QStringList optionNames = QString(syntax.options).split(u' ');
    for (qsizetype at = 0; at < words.size(); ++at) {
        const QString& word = words[at];
        if (word == "--") {
            reports_ += words.mid(at + 1);
            break;
        }
        if (!word.startsWith(u'-')) {
            reports_ += word;
            continue;
        }

        const QString name = word.section(u'=', 0, 0);
        if (!optionNames.contains(name))
            throw UsageError{"unknown option " + name};
        if (options_.contains(name))
            throw UsageError{name + " is given twice"};
        // Without "=", the next word is the value even if it begins with a dash, and past the end
        // it is empty, which is refused below. Later equal signs stay: "--dsn=a=b" gives "a=b".
        const QString value = word.contains(u'=') ? word.section(u'=', 1) : words.value(++at);
        // Blanks are no value either: a print file of blanks would be written as PRINT.PRN.
        if (value.trimmed().isEmpty())
            throw UsageError{name + " needs a value"};
        options_[name] = value;
    }

    if (reports_.contains(QString()))
        throw UsageError{"the name of a report is empty"};
    // Report() takes the front of the list, which must not be empty.
    if (syntax.reports == Syntax::One && reports_.size() != 1)
        throw UsageError{reports_.isEmpty() ? "the report is missing" : "unexpected argument " + reports_[1]};
}

std::optional<QString> CommandLine::Option(const QString& name) const
{
    return options_.contains(name) ? std::optional(options_[name]) : std::nullopt;
}

void Say(const QString& message)
{
    // As the library's own messages name files.
    std::fprintf(stderr, "tessaly: %s\n", qUtf8Printable(ShownNames(message)));
}

} // namespace tessaly::host
