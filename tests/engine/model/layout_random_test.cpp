// Random layouts, each printed and then checked page by page. TESSALY_LAYOUTS sets how many, and
// TESSALY_LAYOUT_SEED the first one's seed; with TESSALY_LAYOUT_SHOW set, the bands of each page are listed.

#include "engine/drawobjects/rectangle.h"
#include "engine/model/fixed_names.h"
#include "engine/model/layout_fixture.h"
#include "engine/printing/ptr_device.h"
#include "harness/dbf_writer.h"
#include "harness/page_records.h"
#include "harness/recording_prompts.h"

#include <QRegularExpression>

#include <iostream>
#include <map>
#include <random>

namespace tessaly::test {
namespace {

using enum BandType;

/// Page-header conditions, and what they answer on a page for a row.
constexpr const char* headerConditions[] = {
    "", "PgNo() == 1", "PgNo() <= 2", "PgNo() % 2 == 0", "ROWS.NO <= 3", "PgNo() > 0"};

bool HeaderPrints(int condition, int page, int row)
{
    switch (condition) {
    case 1: return page == 1;
    case 2: return page <= 2;
    case 3: return page % 2 == 0;
    case 4: return row <= 3;
    default: return true;
    }
}

struct Layout {
    int length = 100;
    int footer = 0;
    int header = 0;
    int headerWhen = 0;
    bool headerFixed = true;
    /// A measured page header that is only as high as its field but on the first page.
    bool headerTitle = false;
    struct Group {
        int header = 0;
        int footer = 0;
        bool everyPage = false;
    };
    std::vector<Group> groups;
    int body = 20;
    bool bodyFixed = true;
    bool bodyWhen = false;
    int lines = 0;
    int colsPerRec = 1;
    int columns = 0;
    bool across = false;
    bool labelFormat = false;
    bool frame = false;
    int post = 0;
    /// The body ends the page after every fourth row.
    bool eject = false;
    QString keys;

    int Limit() const { return length - footer; }

    int HeaderHeight(int page) const { return headerTitle && page != 1 ? std::min(header, 20) : header; }

    /// The room that the page header and the repeated group headers take on that page for that row.
    int TopOf(int page, int row) const
    {
        int top = header > 0 && HeaderPrints(headerWhen, page, row) ? HeaderHeight(page) : 0;
        for (const Group& group : groups) {
            if (!group.everyPage || group.header == 0)
                continue;
            if (top > 0 && top + group.header > Limit())
                break;
            top += group.header;
        }
        return top;
    }
};

Layout Random(std::mt19937& random)
{
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
    const auto chance = [&](int percent) { return pick(1, 100) <= percent; };
    Layout layout;
    layout.length = pick(60, 600);
    layout.footer = chance(60) ? pick(0, layout.length / 4) : 0;
    if (chance(70)) {
        layout.header = pick(20, std::max(20, layout.length * 2 / 3));
        layout.headerWhen = pick(0, static_cast<int>(std::size(headerConditions)) - 1);
        layout.headerFixed = chance(50);
        layout.headerTitle = !layout.headerFixed && layout.header > 20 && chance(40);
    }
    for (int group = pick(0, 2); group > 0; --group)
        layout.groups.push_back({chance(70) ? pick(20, layout.length / 2 + 20) : 0,
                                 chance(50) ? pick(20, layout.length / 3 + 20) : 0, chance(40)});
    layout.body =
        chance(15) ? pick(layout.length / 2, layout.length * 3 / 2) : pick(20, layout.length / 2 + 20);
    layout.bodyFixed = chance(50);
    layout.bodyWhen = chance(15);
    if (!layout.bodyFixed && chance(30) && layout.body >= 40)
        layout.lines = pick(1, 40);
    layout.colsPerRec = chance(10) ? 2 : 1;
    if (chance(25)) {
        layout.columns = 2;
        // Group bands in labels across take a place of their own, which the checks do not follow.
        layout.across = layout.groups.empty() && chance(50);
        // Labels of a fixed pitch move every band on by the label's height, which the checks do not follow.
        layout.labelFormat = layout.across && chance(50);
    }
    layout.frame = layout.lines == 0 && layout.body >= 40 && chance(15);
    layout.post = chance(30) ? pick(20, layout.length / 2 + 20) : 0;
    layout.eject = chance(10);
    const QString alphabet = "aabbc";
    for (int row = pick(1, 25); row > 0; --row)
        layout.keys += alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)];
    return layout;
}

QString Describe(const Layout& layout)
{
    QStringList groups;
    for (const Layout::Group& group : layout.groups)
        groups += QString("{%1,%2,%3}").arg(group.header).arg(group.footer).arg(group.everyPage);
    return QString(
               "page %1 footer %2 header %3 '%4' %5 groups %6 body %7 %8 when %9 lines %10 x%11 columns %12 "
               "%13 %14 frame %15 post %16 keys %17 title %18 eject %19")
        .arg(layout.length)
        .arg(layout.footer)
        .arg(layout.header)
        .arg(headerConditions[layout.headerWhen])
        .arg(layout.headerFixed ? "fixed" : "measured")
        .arg(groups.join(' '))
        .arg(layout.body)
        .arg(layout.bodyFixed ? "fixed" : "measured")
        .arg(layout.bodyWhen)
        .arg(layout.lines)
        .arg(layout.colsPerRec)
        .arg(layout.columns)
        .arg(layout.across ? "across" : "down")
        .arg(layout.labelFormat ? "format" : "user")
        .arg(layout.frame)
        .arg(layout.post)
        .arg(layout.keys)
        .arg(layout.headerTitle)
        .arg(layout.eject);
}

/// One band on a page, known by the tag and row number that its field shows.
struct Placed {
    QString tag;
    int row = 0;
    int y = 0;
    int x = 0;
};

/// More pages than the layout can take. A text that grows may move on by a line a page, and each of its
/// prints may wait for as many as two pages without room; the other bands take a page at most each.
int PageBound(const Layout& layout)
{
    const auto rows = static_cast<int>(layout.keys.size());
    const auto groups = static_cast<int>(layout.groups.size());
    return 3 * (rows * layout.colsPerRec * (layout.lines + 2) + rows * 2 * groups + 2) + 10;
}

/// One layout, printed into its own report over its own table.
struct LayoutRun {
    ScratchDirectory scratch;
    WatchedReport report;

    QString Table(const QString& keys, const QString& name)
    {
        return WriteKeyTable(scratch, report, keys, name);
    }

    static tsSection& Plain(tsSection& section)
    {
        for (const auto& band : section.aBands)
            FixedBand(section, band->nBandType, 0);
        return section;
    }

    /// Gives the band its height and a field that shows the tag and the row, as "r:3".
    void Tagged(tsSection& section, BandType type, int height, const QString& tag, bool fixed = true)
    {
        tsBand& band = FixedBand(section, type, height);
        band.lFixedSize = fixed;
        if (height == 0)
            return;
        tsField& field =
            AddField(band, QString("'%1:' + LTrim(Str(ROWS.NO))").arg(tag), {0, 0, 90, std::min(height, 20)});
        field.FontName = "Arial";
        field.FontHeight = 13;
    }

    void Build(const Layout& layout)
    {
        tsSection& section = Plain(AddSection(report, Table(layout.keys, "ROWS")));
        section.aMargins = {1, 1, 10 - layout.length / 96.0, 1};
        Tagged(section, PageFooter, layout.footer, "F");
        Tagged(section, PageHeader, layout.header, "H", layout.headerFixed);
        if (layout.headerWhen > 0)
            Band(section, PageHeader).cPrintWhen = headerConditions[layout.headerWhen];
        if (layout.headerTitle)
            AddObject<tsRectangle>(Band(section, PageHeader), {100, 0, 90, layout.header}).PrintWhenExp =
                "PgNo() == 1";
        for (int level = 0; const Layout::Group& group : layout.groups) {
            AddGroup(section, QString("Group%1").arg(level), level == 0 ? "ROWS.KEY < 'b'" : "ROWS.KEY", 0);
            Tagged(section, GroupHeaderType(level), group.header, QString("G%1").arg(level));
            Tagged(section, GroupFooterType(level), group.footer, QString("g%1").arg(level));
            Band(section, GroupHeaderType(level)).lPrintEveryPage = group.everyPage;
            ++level;
        }
        Tagged(section, Body, layout.body, "r", layout.bodyFixed);
        tsBand& body = Band(section, Body);
        if (layout.bodyWhen)
            body.cPrintWhen = "ROWS.NO % 3 != 0";
        if (layout.eject)
            body.cEjectWhen = "ROWS.NO % 4 == 0";
        if (layout.lines > 0) {
            QStringList lines;
            for (int line = 1; line <= layout.lines; ++line)
                lines += QString("'~%1'").arg(line);
            tsField& text = AddField(body, lines.join("+Chr(13)+Chr(10)+"), {0, 20, 90, 15});
            text.FontName = "Arial";
            text.FontHeight = 13;
            text.VertShrink = true;
        }
        if (layout.frame) {
            tsSection& inner =
                Plain(AddEmbeddedSection(body, Table("xyz", "IN"), {100, 0, 90, layout.body - 2}));
            inner.aMargins = section.aMargins;
            AddField(FixedBand(inner, Body, 15), "'i:' + IN.KEY", {0, 0, 90, 15});
        }
        section.nColsPerRec = layout.colsPerRec;
        if (layout.columns > 0) {
            section.nColCount = layout.columns;
            section.lColPrintAcross = layout.across;
            section.cColLabelName = layout.labelFormat ? QString("Format") : USERDEFINED_REPORT();
            section.nColWidth = 1;
            section.nColHGap = 0.25;
            section.nColHeight = layout.body / 96.0;
        }
        Tagged(section, PostBody, layout.post, "P");
        section.CalcBandPosition();
    }

    /// A run that never ends would stop at the last page asked for, and fail.
    void Print(int lastPage)
    {
        report.oPrinter->SetPageNums(true);
        report.oPrinter->SetFromPage(1);
        report.oPrinter->SetToPage(lastPage);
        report.oPrinter->PromptForFile = false;
        report.Print({.printFile = scratch.Path("out.pdf")});
    }

    std::vector<std::vector<Placed>> Pages()
    {
        static const QRegularExpression tagged("^([A-Za-z][0-9]?):(-?[0-9]*)$|^(~)([0-9]+)$");
        std::vector<std::vector<Placed>> pages;
        for (const auto& [number, page] : report.pages) {
            std::vector<Placed>& bands = pages.emplace_back();
            for (const TextOutRecord& text : RecordsOf<TextOutRecord>(page)) {
                const QRegularExpressionMatch match = tagged.match(text.text.trimmed());
                if (match.hasMatch() && match.captured(1) != "i")
                    bands.push_back({match.captured(3).isEmpty() ? match.captured(1) : match.captured(3),
                                     match.captured(match.captured(3).isEmpty() ? 2 : 4).toInt(),
                                     qRound(text.origin.y()) - 15, qRound(text.origin.x()) - 3});
            }
        }
        return pages;
    }

    int HeightOf(const Layout& layout, const QString& tag) const
    {
        if (tag == "~")
            return 0;
        if (tag == "H")
            return layout.header;
        if (tag == "F")
            return layout.footer;
        if (tag == "r")
            return layout.body;
        if (tag == "P")
            return layout.post;
        const Layout::Group& group = layout.groups.at(tag.mid(1).toInt());
        return tag[0] == 'G' ? group.header : group.footer;
    }

    /// The height that a band is fitted with: one that is measured leaves its last row out.
    int FitHeight(const Layout& layout, const QString& tag) const
    {
        return HeightOf(layout, tag) - (tag == "r" && !layout.bodyFixed && layout.body > 0 ? 1 : 0);
    }

    bool IsPageHead(const Layout& layout, const QString& tag) const
    {
        return tag == "H" || tag == "F" || (tag[0] == 'G' && layout.groups.at(tag.mid(1).toInt()).everyPage);
    }

    /// Every fault found, one a line.
    QStringList Check(const Layout& layout)
    {
        QStringList faults;
        const auto pages = Pages();
        const int limit = layout.Limit();
        std::map<int, int> printed;
        for (std::size_t index = 0; index < pages.size(); ++index) {
            const int page = static_cast<int>(index) + 1;
            const std::vector<Placed>& bands = pages[index];
            int top = 0;
            // The page's head is what comes before its first band of the rows.
            for (const Placed& band : bands) {
                if (!IsPageHead(layout, band.tag))
                    break;
                if (band.tag != "F")
                    top = std::max(top, band.y + (band.tag == "H" ? layout.HeaderHeight(page)
                                                                  : HeightOf(layout, band.tag)));
            }
            bool onlyHeads = true;
            for (const Placed& band : bands) {
                if (band.tag == "r")
                    ++printed[band.row];
                if (IsPageHead(layout, band.tag))
                    continue;
                onlyHeads = false;
                const int height = FitHeight(layout, band.tag);
                // A text that grows is cut at the footer; only bands of known height are looked at.
                const bool known = band.tag != "~" && (band.tag != "r" || layout.lines == 0);
                if (!known || band.y <= 0 || height <= 0 || band.y + height <= limit)
                    continue;
                // Only the first band of a column may be put there, as the head of the page leaves it no
                // more room.
                const bool heads = std::ranges::find_if(bands, [&](const Placed& other) {
                                       return other.x == band.x && !IsPageHead(layout, other.tag);
                                   })->y == band.y;
                if (band.y != top && !heads)
                    faults += QString("page %1: %2:%3 at %4 crosses the footer below other bands")
                                  .arg(page)
                                  .arg(band.tag)
                                  .arg(band.row)
                                  .arg(band.y);
                for (int ahead = 1; ahead <= 10; ++ahead) {
                    const int later = layout.TopOf(page + ahead, band.row);
                    if (later == 0 || later + height <= limit) {
                        faults += QString("page %1: %2:%3 crosses the footer, but page %4 has room")
                                      .arg(page)
                                      .arg(band.tag)
                                      .arg(band.row)
                                      .arg(page + ahead);
                        break;
                    }
                }
            }
            if (onlyHeads && !bands.empty() && index + 1 < pages.size()) {
                // The band that the page was left for must not have fitted on it.
                const Placed* next = nullptr;
                for (std::size_t later = index + 1; later < pages.size() && !next; ++later) {
                    // A repeated group header that this page lacks may be the band that it was left for.
                    const auto found = std::ranges::find_if(pages[later], [&](const Placed& band) {
                        return !IsPageHead(layout, band.tag) ||
                               (band.tag[0] == 'G' && std::ranges::none_of(bands, [&](const Placed& here) {
                                    return here.tag == band.tag;
                                }));
                    });
                    if (found != pages[later].end())
                        next = &*found;
                }
                if (!next)
                    faults += QString("page %1 and all after it hold only headers").arg(page);
                else if (next->tag != "~" && (top <= 0 || top + FitHeight(layout, next->tag) <= limit))
                    faults += QString("page %1 holds only headers, but %2:%3 fitted on it")
                                  .arg(page)
                                  .arg(next->tag)
                                  .arg(next->row);
            } else if (onlyHeads && index + 1 == pages.size() && pages.size() > 1) {
                faults += QString("the last page %1 holds only headers").arg(page);
            }
            // Below rows, a group header that begins a group goes with the first print of its body: no
            // column ends with it.
            if (!layout.bodyWhen) {
                std::map<int, std::size_t> lastInColumn;
                for (std::size_t at = 0; at < bands.size(); ++at) {
                    if (bands[at].tag != "F")
                        lastInColumn[bands[at].x] = at;
                }
                for (const auto& [x, last] : lastInColumn) {
                    const Placed& band = bands[last];
                    const bool rowsBefore =
                        std::any_of(bands.begin(), bands.begin() + static_cast<std::ptrdiff_t>(last),
                                    [](const Placed& other) { return other.tag == "r"; });
                    if (band.tag[0] == 'G' && !IsPageHead(layout, band.tag) && rowsBefore)
                        faults += QString("page %1 ends a column with the group header %2:%3")
                                      .arg(page)
                                      .arg(band.tag)
                                      .arg(band.row);
                }
            }
        }
        for (int row = 1; row <= layout.keys.size(); ++row) {
            const int expected = layout.bodyWhen && row % 3 == 0 ? 0 : layout.colsPerRec;
            if (printed[row] != expected)
                faults += QString("row %1 printed %2 times, not %3").arg(row).arg(printed[row]).arg(expected);
        }
        return faults;
    }
};

int FromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

TEST(RandomLayouts, KeepEveryRowWholeAndAboveTheFooterWhereAnyPageHasRoom)
{
    const int count = FromEnvironment("TESSALY_LAYOUTS", 150);
    const int firstSeed = FromEnvironment("TESSALY_LAYOUT_SEED", 1);
    int faulty = 0;
    for (int seed = firstSeed; seed < firstSeed + count && faulty < 5; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        const Layout layout = Random(random);
        LayoutRun run;
        run.Build(layout);
        run.Print(PageBound(layout));
        ASSERT_EQ(Prompted().Shown().join('\n').toStdString(), "") << "seed " << seed;
        if (qEnvironmentVariableIsSet("TESSALY_LAYOUT_SHOW")) {
            for (const auto& page : run.Pages()) {
                QStringList texts;
                for (const Placed& band : page)
                    texts += QString("%1:%2@%3,%4").arg(band.tag).arg(band.row).arg(band.x).arg(band.y);
                std::cout << texts.join(' ').toStdString() << "\n";
            }
        }
        ASSERT_LT(run.report.pages.size(), static_cast<std::size_t>(PageBound(layout)))
            << "seed " << seed << ": " << Describe(layout).toStdString();
        const QStringList faults = run.Check(layout);
        if (!faults.isEmpty()) {
            ++faulty;
            ADD_FAILURE() << "seed " << seed << ": " << Describe(layout).toStdString() << "\n"
                          << faults.join('\n').toStdString();
        }
    }
}

} // namespace
} // namespace tessaly::test
