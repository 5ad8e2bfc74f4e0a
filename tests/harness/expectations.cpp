/*
 * Checks a printed PDF against a list of directives, one to a line: a name, a space and a text.
 * Directives about the whole document are checked one by one. The "page", "line" and "text"
 * directives are then followed in order, using up the printed lines until none may be left. Both
 * sides are compared without white space, since the spacing of text taken from a PDF is
 * unreliable.
 */
#include "harness/expectations.h"

#include "harness/locations.h"
#include "harness/pdf.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace tessaly::test {
namespace {

struct Directive {
    QString name;
    QString text;
};

struct PrintedLine {
    int page;
    QString text;
};

std::vector<Directive> ReadDirectives(const QString& sample)
{
    QFile file(SourcePath("samples/" + sample + ".expected"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << sample;
    std::vector<Directive> directives;
    // "line Total <any>" becomes the name "line" and the text "Total <any>"; only the first space
    // divides.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        directives.push_back({line.section(u' ', 0, 0), line.section(u' ', 1)});
    return directives;
}

/// Without ligatures and white space.
QString Bare(const QString& text)
{
    // Form KC splits ligatures into letters and turns no-break spaces into plain ones;
    // `simplified` makes line feeds and tabs spaces too, so that removing spaces removes them all.
    return text.normalized(QString::NormalizationForm_KC).simplified().remove(u' ');
}

bool Reads(const QString& line, const QString& pattern)
{
    // The line must be bare already. "Page <any> of 9" becomes "Page.*of9", which has to match the
    // whole line, so "Page3of9" passes and "Page3of95" does not.
    QStringList parts = Bare(pattern).split("<any>");
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(".*"))).match(line).hasMatch();
}

// Drops empty lines and those that an "ignore" directive matches, wherever that directive stands
// in the file. Pages count from 1.
std::deque<PrintedLine> LinesOf(const QStringList& pages, const std::vector<Directive>& directives)
{
    std::deque<PrintedLine> lines;
    for (int page = 1; page <= pages.size(); ++page) {
        for (const QString& raw : pages[page - 1].split(u'\n')) {
            const QString line = Bare(raw);
            const auto ignores = [&](const Directive& d) {
                return d.name == "ignore" && Reads(line, d.text);
            };
            if (!line.isEmpty() && std::ranges::none_of(directives, ignores))
                lines.push_back({page, line});
        }
    }
    return lines;
}

void ExpectDocument(const Pdf& pdf, const QStringList& pages, const Directive& directive)
{
    const auto& [name, text] = directive;
    if (name == "pages" && text.endsWith(u'+')) {
        EXPECT_GE(pages.size(), text.chopped(1).toInt());
    } else if (name == "pages") {
        EXPECT_EQ(pages.size(), text.toInt());
    } else if (name == "images") {
        EXPECT_EQ(pdf.ImageCount(), text.toInt());
    } else if (name == "absent") {
        // The pages are joined before they are stripped, so a text is also found where it runs
        // over a line or page break.
        EXPECT_FALSE(Bare(pages.join(u'\n')).contains(Bare(text))) << text;
    } else if (name == "present") {
        EXPECT_TRUE(Bare(pages.join(u'\n')).contains(Bare(text))) << text;
    } else if (name == "paper") {
        for (const QSizeF size : pdf.PageSizes()) {
            EXPECT_NEAR(size.width(), text.section(u' ', 0, 0).toDouble(), 2);
            EXPECT_NEAR(size.height(), text.section(u' ', 1, 1).toDouble(), 2);
        }
    } else {
        // These four are dealt with in `LinesOf` and `ExpectLines`; any other name fails here, so
        // a misspelt directive does not pass unnoticed.
        EXPECT_TRUE(QStringList({"ignore", "page", "line", "text"}).contains(name)) << name;
    }
}

void ExpectLines(std::deque<PrintedLine> lines, const std::vector<Directive>& directives)
{
    // Zero until the first "page" directive, and while it is zero lines may come from any page.
    int page = 0;
    for (const auto& [name, text] : directives) {
        if (name == "page")
            page = text.toInt();
        if (name != "line" && name != "text")
            continue;

        QString taken;
        do {
            // The assertions leave the function at the first mismatch, since every later line
            // would be out of step. This one also guards the calls of `front` below.
            ASSERT_FALSE(lines.empty()) << "not printed: " << text;
            ASSERT_TRUE(page == 0 || lines.front().page == page)
                << text << " is on page " << lines.front().page;
            taken += lines.front().text;
            // A "line" takes one printed line. A "text" goes on until it has as many characters as
            // its bare pattern: for "abcdef" printed as "abc" and "def" it takes two lines, then
            // matches "abcdef".
            lines.pop_front();
        } while (name == "text" && taken.size() < Bare(text).size());
        ASSERT_TRUE(Reads(taken, text)) << "expected: " << text << "\n printed: " << taken;
    }
    EXPECT_TRUE(lines.empty()) << "not expected: " << lines.front().text;
}

} // namespace

void ExpectPrintOfSample(const QString& pdfFile, const QString& sample)
{
    const Pdf pdf(pdfFile);
    const QStringList pages = pdf.PageTexts();
    const std::vector<Directive> directives = ReadDirectives(sample);
    for (const Directive& directive : directives)
        ExpectDocument(pdf, pages, directive);
    ExpectLines(LinesOf(pages, directives), directives);
}

testing::AssertionResult SameBytes(const QByteArray& saved, const QByteArray& before)
{
    if (saved == before)
        return testing::AssertionSuccess();
    // Ends at the first byte that differs, or at the length of the shorter array when that is the
    // start of the longer one.
    qsizetype at = 0;
    while (at < saved.size() && at < before.size() && saved[at] == before[at])
        ++at;
    const auto near = [at](const QByteArray& bytes) {
        // Shows up to 60 bytes, beginning 20 before the difference: from 80 for a difference at
        // 100, from 0 for one at 5. Encoding keeps control bytes readable.
        return bytes.mid(std::max<qsizetype>(at - 20, 0), 60).toPercentEncoding(" ").toStdString();
    };
    return testing::AssertionFailure() << "they part at byte " << at << ": now \"" << near(saved)
                                       << "\", before \"" << near(before) << '"';
}

const std::vector<const char*>& SampleNames()
{
    static const std::vector<const char*> names{
        "credit-limits",  "large-orders",     "mailing-labels", "order-cards",     "order-list",
        "payment-status", "product-leaflets", "product-notes",  "quarterly-sales", "sales-by-region",
        "sales-graphs",   "small-accounts",   "sql-orders",     "statements",      "stock-valuation"};
    return names;
}

std::string SampleTestName(const testing::TestParamInfo<const char*>& sample)
{
    // GoogleTest accepts only letters, digits and underscores in these names.
    std::string name = sample.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

} // namespace tessaly::test
