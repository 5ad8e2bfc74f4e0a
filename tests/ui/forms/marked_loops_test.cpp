// Every event loop that the code of the windows starts runs inside `InNestedLoop`. One that does not lets the
// window manager's close, or any other event that it delivers, destroy a window under the handler that
// started the loop.

#include "harness/locations.h"
#include "harness/scratch.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <gmock/gmock.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The folders whose code handles events, and the guard's own files, which are not checked.
const QStringList folders{"src/ui", "src/designer", "src/api"};
const QStringList guard{"src/ui/forms/nested_loop.h", "src/ui/forms/nested_loop.cpp"};

/// Calls that run an event loop before they return.
const QRegularExpression
    loopCall(R"(\b(exec|processEvents)\s*\(|\bQMessageBox::(information|warning|critical|)"
             R"(question|about|aboutQt)\s*\(|\bQ(Color|File|Font|Input)Dialog::get\w*\s*\()");
const QRegularExpression guardCall(R"(\bInNestedLoop\s*\()");

/// The text with its comments and the contents of its literals blanked, so that offsets and lines stay.
QString CodeOf(QString text)
{
    const auto endOf = [&](qsizetype at) -> qsizetype {
        const QStringView rest = QStringView(text).mid(at);
        const auto after = [&](qsizetype found, qsizetype length) {
            return found < 0 ? text.size() : found + length;
        };
        if (rest.startsWith(u"//"))
            return after(text.indexOf(u'\n', at), 0);
        if (rest.startsWith(u"/*"))
            return after(text.indexOf(u"*/", at + 2), 2);
        if (rest.startsWith(u"R\"")) {
            const qsizetype open = text.indexOf(u'(', at);
            const QString close = u')' + text.mid(at + 2, open - at - 2) + u'"';
            return after(text.indexOf(close, open), close.size());
        }
        // A single quote after a digit separates digits.
        if (rest.startsWith(u'"') || (rest.startsWith(u'\'') && (at == 0 || !text[at - 1].isDigit()))) {
            qsizetype end = at + 1;
            for (; end < text.size() && text[end] != text[at]; ++end)
                end += text[end] == u'\\';
            return std::min(end + 1, text.size());
        }
        return at;
    };
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = endOf(at);
        if (end == at)
            ++at;
        for (; at < end; ++at) {
            if (text[at] != u'\n')
                text[at] = u' ';
        }
    }
    return text;
}

/// The lines, trimmed and numbered as "N: text", of the calls in this text that run an event loop outside
/// the guard.
QStringList UnmarkedLoops(const QString& text)
{
    const QString code = CodeOf(text);
    std::vector<std::pair<qsizetype, qsizetype>> marked;
    for (const auto& found : guardCall.globalMatch(code)) {
        qsizetype end = found.capturedEnd();
        for (int depth = 1; end < code.size() && depth > 0; ++end)
            depth += code[end] == u'(' ? 1 : code[end] == u')' ? -1 : 0;
        marked.emplace_back(found.capturedStart(), end);
    }
    QStringList unmarked;
    for (const auto& found : loopCall.globalMatch(code)) {
        const qsizetype at = found.capturedStart();
        if (std::ranges::none_of(marked, [&](auto span) { return span.first <= at && at < span.second; })) {
            const qsizetype start = code.lastIndexOf(u'\n', at) + 1;
            const qsizetype end = code.indexOf(u'\n', at);
            unmarked << QString("%1: %2")
                            .arg(code.first(at).count(u'\n') + 1)
                            .arg(text.mid(start, end - start).trimmed());
        }
    }
    return unmarked;
}

TEST(NestedLoop, FindsTheLoopsThatRunOutsideTheGuard)
{
    EXPECT_THAT(UnmarkedLoops("// menu.exec() and \"box.exec()\"\n"
                              "const auto text = R\"x(QDialog::exec()\n)x\";\n"
                              "auto digits = 1'000; const char quote = '\"';\n\"a\"\"exec(\"\n"
                              "InNestedLoop([&] { return box.exec(f(\")\")); });\n"
                              "InNestedLoop(\n    [] { QCoreApplication::processEvents(); });"),
                IsEmpty());
    EXPECT_THAT(UnmarkedLoops("InNestedLoop([] { f(); }); drag->exec(Qt::CopyAction);\n"
                              "/* InNestedLoop( */ QCoreApplication::processEvents();\n"
                              "const QColor color = QColorDialog::getColor(Qt::red);\n"
                              "QMessageBox::question(this, title, text);\n"
                              "Run(exec);"),
                ElementsAre("1: InNestedLoop([] { f(); }); drag->exec(Qt::CopyAction);",
                            "2: /* InNestedLoop( */ QCoreApplication::processEvents();",
                            "3: const QColor color = QColorDialog::getColor(Qt::red);",
                            "4: QMessageBox::question(this, title, text);"));
}

TEST(NestedLoop, MarksEveryLoopThatTheWindowsStart)
{
    QStringList unmarked;
    qsizetype guardFiles = 0;
    for (const QString& folder : folders) {
        QDirIterator each(SourcePath(folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (each.hasNext()) {
            const QString file = QDir(SourcePath("")).relativeFilePath(each.next());
            if (guard.contains(file)) {
                ++guardFiles;
                continue;
            }
            for (const QString& call : UnmarkedLoops(QString::fromUtf8(ReadFile(SourcePath(file)))))
                unmarked << file + ':' + call;
        }
    }
    EXPECT_EQ(guardFiles, guard.size()) << "the folders are not where they were";
    EXPECT_THAT(unmarked, IsEmpty()) << "Run each of these inside InNestedLoop";
}

} // namespace
} // namespace tessaly::test
