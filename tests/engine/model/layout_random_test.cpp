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

#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>

namespace tessaly::test {
namespace {

using enum BandType;

/// Page-header conditions, and what they answer on a page for a row.
constexpr const char* headerConditions[] = {"",
                                            "PgNo() == 1",
                                            "PgNo() <= 2",
                                            "PgNo() % 2 == 0",
                                            "ROWS.NO <= 3",
                                            "PgNo() > 0",
                                            "PgNo() % 2 == 0 .or. ROWS.NO > 5",
                                            "PgNo() * 3 > ROWS.NO"};

bool HeaderPrints(int condition, int page, int row)
{
    switch (condition) {
    case 1: return page == 1;
    case 2: return page <= 2;
    case 3: return page % 2 == 0;
    case 4: return row <= 3;
    case 6: return page % 2 == 0 || row > 5;
    case 7: return page * 3 > row;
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

    int Rows() const { return static_cast<int>(keys.size()); }

    /// Whether two rows belong to the same group of that level, and so to those around it.
    bool SameGroup(int level, int row, int other) const
    {
        if (row < 1 || other < 1 || row > Rows() || other > Rows())
            return false;
        const auto key = [&](int at, int depth) {
            const QChar letter = keys[at - 1];
            return depth == 0 ? QString(letter < 'b' ? "1" : "0") : QString(letter);
        };
        for (int from = std::min(row, other); from < std::max(row, other); ++from) {
            for (int depth = 0; depth <= level; ++depth) {
                if (key(from, depth) != key(from + 1, depth))
                    return false;
            }
        }
        return true;
    }

    /// Whether the body prints for the row.
    bool Due(int row) const { return !bodyWhen || row % 3 != 0; }

    /// Whether the row is the first of its group at that level that prints, and so brings its header.
    bool Opens(int level, int row) const
    {
        for (int before = row - 1; SameGroup(level, before, row); --before) {
            if (Due(before))
                return false;
        }
        return true;
    }
    /// Whether the row is the last of its group at that level.
    bool Closes(int level, int row) const { return !SameGroup(level, row, row + 1); }

    /// The headers that the row brings, one below the other.
    int OpeningHeight(int row) const
    {
        int height = 0;
        for (int level = 0; level < static_cast<int>(groups.size()); ++level)
            height += Opens(level, row) ? groups[level].header : 0;
        return height;
    }

    /// The room that the page header and the repeated headers of the groups that go on take on that page for
    /// that row.
    int TopOf(int page, int row, const std::function<bool(int)>& goesOn) const
    {
        int top = header > 0 && HeaderPrints(headerWhen, page, row) ? HeaderHeight(page) : 0;
        for (int level = 0; level < static_cast<int>(groups.size()); ++level) {
            const Group& group = groups[level];
            if (!group.everyPage || group.header == 0 || !goesOn(level))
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

    static bool IsHeading(const QString& tag) { return tag == "H" || tag[0] == 'G'; }
    static int Level(const QString& tag) { return tag.mid(1).toInt(); }

    /// Every fault found, one a line. Where a page leaves room is worked out from the layout alone: the head
    /// of each page, the headers that a row brings and the heights of the bands.
    QStringList Check(const Layout& layout)
    {
        QStringList faults;
        const auto pages = Pages();
        const int limit = layout.Limit();
        const int lastPage = PageBound(layout);
        const int groups = static_cast<int>(layout.groups.size());
        // Whether a band of that many pixels below the head has room on one of the pages from that number on.
        const auto roomFrom = [&](int first, int row, const std::function<bool(int)>& goesOn, int height) {
            for (int page = first; page <= lastPage; ++page) {
                if (layout.TopOf(page, row, goesOn) + height <= limit)
                    return page;
            }
            return 0;
        };
        // A row below the headers that it brings, whose groups go on only if it does not begin them.
        const auto withHeaders = [&](int first, int row) {
            return roomFrom(
                first, row, [&](int level) { return !layout.Opens(level, row); },
                layout.OpeningHeight(row) + FitHeight(layout, "r"));
        };
        // A row alone, below the headers of all its groups, or in columns down below those that it does not
        // bring, which may stand at the foot of the column before.
        const auto alone = [&](int first, int row, bool brings) {
            const bool columnsDown = layout.columns > 0 && !layout.across;
            const auto goesOn = [&](int level) {
                return !brings || !columnsDown || !layout.Opens(level, row);
            };
            return roomFrom(first, row, goesOn, FitHeight(layout, "r"));
        };
        // A band of a group's end, below the headers of its group and of the groups around it, which go on
        // until their footers have printed; the closing band after the last row is below none.
        const auto closing = [&](int first, const Placed& band) {
            const int level = band.tag == "P" ? -1 : Level(band.tag);
            return roomFrom(
                first, band.row, [&](int outer) { return outer <= level; }, FitHeight(layout, band.tag));
        };

        std::map<int, int> printed;
        std::map<int, Placed> lastHeading;
        // The headers that have been printed, by tag and row: a header printed again repeats.
        std::set<std::pair<QString, int>> seen, seenBefore;
        for (std::size_t index = 0; index < pages.size(); ++index) {
            const int page = static_cast<int>(index) + 1;
            const std::vector<Placed>& bands = pages[index];
            int top = 0;
            // The page's head is what comes before its first band of the rows.
            for (const Placed& band : bands) {
                if (!IsHeading(band.tag))
                    break;
                top = std::max(
                    top, band.y + (band.tag == "H" ? layout.HeaderHeight(page) : HeightOf(layout, band.tag)));
            }
            seenBefore = seen;
            for (const Placed& band : bands) {
                if (band.tag[0] == 'G')
                    seen.insert({band.tag, band.row});
            }
            bool onlyHeads = true;
            int lastLevel = -1;
            for (std::size_t at = 0; at < bands.size(); ++at) {
                const Placed& band = bands[at];
                if (band.tag[0] == 'G') {
                    const int level = Level(band.tag);
                    if (level <= lastLevel)
                        faults += QString("page %1: %2:%3 follows the header of an inner group")
                                      .arg(page)
                                      .arg(band.tag)
                                      .arg(band.row);
                    lastLevel = level;
                    lastHeading[level] = band;
                } else if (band.tag != "H" && band.tag != "F") {
                    lastLevel = -1;
                }
                if (band.tag == "r" && ++printed[band.row] == 1) {
                    for (int level = 0; level < groups; ++level) {
                        if (layout.groups[level].header == 0)
                            continue;
                        const auto heading = lastHeading.find(level);
                        if (heading == lastHeading.end() ||
                            !layout.SameGroup(level, heading->second.row, band.row))
                            faults += QString("page %1: r:%2 is not below a header of its group at level %3")
                                          .arg(page)
                                          .arg(band.row)
                                          .arg(level);
                    }
                }
                if (IsHeading(band.tag) || band.tag == "F")
                    continue;
                onlyHeads = false;
                const int height = FitHeight(layout, band.tag);
                // A text that grows is cut at the footer; only bands of known height are looked at.
                const bool known = band.tag != "~" && (band.tag != "r" || layout.lines == 0);
                if (!known || band.y <= 0 || height <= 0 || band.y + height <= limit)
                    continue;
                // Only headers may be above it in its column, as a band that has room nowhere goes on the
                // first page that holds no more than those.
                const bool first = std::all_of(
                    bands.begin(), bands.begin() + static_cast<std::ptrdiff_t>(at), [&](const Placed& other) {
                        return other.x != band.x || IsHeading(other.tag) || other.tag == "F";
                    });
                if (!first)
                    faults += QString("page %1: %2:%3 at %4 crosses the footer below other bands")
                                  .arg(page)
                                  .arg(band.tag)
                                  .arg(band.row)
                                  .arg(band.y);
                int room = 0;
                if (band.tag == "r") {
                    const bool belowItsHeaders = layout.OpeningHeight(band.row) > 0 && at > 0 &&
                                                 bands[at - 1].tag[0] == 'G' && bands[at - 1].row == band.row;
                    room = std::max(belowItsHeaders ? withHeaders(page + 1, band.row) : 0,
                                    alone(page + 1, band.row, false));
                } else if (band.tag == "P" || band.tag[0] == 'g') {
                    room = closing(page + 1, band);
                }
                if (room > 0)
                    faults += QString("page %1: %2:%3 crosses the footer, but page %4 has room")
                                  .arg(page)
                                  .arg(band.tag)
                                  .arg(band.row)
                                  .arg(room);
            }
            if (!layout.bodyWhen)
                faults += HeadingsWithoutRows(layout, bands, page, onlyHeads, seenBefore, withHeaders);
            if (onlyHeads && !bands.empty() && index + 1 < pages.size()) {
                // What the page was left for must not have fitted on it, and must have room on a later one.
                const Placed* next = nullptr;
                for (std::size_t later = index + 1; later < pages.size() && !next; ++later) {
                    // A header that begins its group may be what the page was left for.
                    const auto found = std::ranges::find_if(pages[later], [&](const Placed& band) {
                        if (band.tag[0] == 'G')
                            return layout.Opens(Level(band.tag), band.row) &&
                                   !seen.contains({band.tag, band.row});
                        return band.tag != "H" && band.tag != "F";
                    });
                    if (found != pages[later].end())
                        next = &*found;
                }
                if (!next) {
                    faults += QString("page %1 and all after it hold only headers").arg(page);
                } else if (next->tag[0] == 'G') {
                    // It goes with the headers inside it and the row below them.
                    int height = FitHeight(layout, "r");
                    for (int level = Level(next->tag); level < groups; ++level)
                        height += layout.Opens(level, next->row) ? layout.groups[level].header : 0;
                    if (top <= 0 || top + height <= limit)
                        faults += QString("page %1 holds only headers, but %2:%3 fitted on it")
                                      .arg(page)
                                      .arg(next->tag)
                                      .arg(next->row);
                } else if (next->tag == "r") {
                    // A row goes with the headers that it brings, unless those are on this page already.
                    const bool brought = layout.OpeningHeight(next->row) > 0 &&
                                         std::ranges::none_of(bands, [&](const Placed& band) {
                                             return band.tag[0] == 'G' && band.row == next->row;
                                         });
                    const int height =
                        FitHeight(layout, "r") + (brought ? layout.OpeningHeight(next->row) : 0);
                    if (top <= 0 || top + height <= limit)
                        faults += QString("page %1 holds only headers, but r:%2 fitted on it")
                                      .arg(page)
                                      .arg(next->row);
                    else if ((brought ? withHeaders(page + 1, next->row)
                                      : alone(page + 1, next->row, false)) == 0 &&
                             (!brought || alone(page + 1, next->row, true) == 0))
                        faults += QString("page %1 holds only headers before r:%2, which has room on no page")
                                      .arg(page)
                                      .arg(next->row);
                } else if (next->tag != "~" && (top <= 0 || top + FitHeight(layout, next->tag) <= limit)) {
                    faults += QString("page %1 holds only headers, but %2:%3 fitted on it")
                                  .arg(page)
                                  .arg(next->tag)
                                  .arg(next->row);
                } else if (next->tag != "~" && closing(page + 1, *next) == 0) {
                    faults += QString("page %1 holds only headers before %2:%3, which has room on no page")
                                  .arg(page)
                                  .arg(next->tag)
                                  .arg(next->row);
                }
            } else if (onlyHeads && index + 1 == pages.size() && pages.size() > 1) {
                faults += QString("the last page %1 holds only headers").arg(page);
            }
        }
        for (int row = 1; row <= layout.Rows(); ++row) {
            const int expected = layout.bodyWhen && row % 3 == 0 ? 0 : layout.colsPerRec;
            if (printed[row] != expected)
                faults += QString("row %1 printed %2 times, not %3").arg(row).arg(printed[row]).arg(expected);
        }
        return faults;
    }

    /// A header has a row of its group below it on its page, or a footer of its group or of one inside it.
    /// One that begins its group may stand alone where it fits with its first row on no page, and one that
    /// repeats on a page that holds only headers.
    QStringList HeadingsWithoutRows(const Layout& layout, const std::vector<Placed>& bands, int page,
                                    bool onlyHeads, const std::set<std::pair<QString, int>>& seenBefore,
                                    const std::function<int(int, int)>& withHeaders) const
    {
        QStringList faults;
        for (std::size_t at = 0; at < bands.size(); ++at) {
            const Placed& heading = bands[at];
            if (heading.tag[0] != 'G')
                continue;
            const int level = Level(heading.tag);
            const bool followed = std::any_of(
                bands.begin() + static_cast<std::ptrdiff_t>(at) + 1, bands.end(), [&](const Placed& band) {
                    // A text that goes on from the page before is of the row
                    // above it.
                    return band.tag == "~" ||
                           ((band.tag == "r" || (band.tag[0] == 'g' && Level(band.tag) >= level)) &&
                            layout.SameGroup(level, heading.row, band.row));
                });
            if (followed)
                continue;
            const bool opens = heading.row >= 1 && heading.row <= layout.Rows() &&
                               layout.Opens(level, heading.row) &&
                               !seenBefore.contains({heading.tag, heading.row});
            // Where it stands, rows are above it or it heads the page, which is looked at as such; it stays
            // when no later page has room for it and its row, foreseen for that row.
            if ((opens && withHeaders(page + 1, heading.row) == 0) ||
                (!opens && onlyHeads && heading.row >= 1))
                continue;
            faults += QString("page %1: %2:%3 has no row of its group below it")
                          .arg(page)
                          .arg(heading.tag)
                          .arg(heading.row);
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
        SaveLayout(run.report, run.scratch, QString("layout-%1").arg(seed));
        run.Print(PageBound(layout));
        ASSERT_EQ(Prompted().Shown().join('\n').toStdString(), "") << "seed " << seed;
        if (qEnvironmentVariableIsSet("TESSALY_LAYOUT_SHOW")) {
            std::cout << "seed " << seed << ": " << Describe(layout).toStdString() << "\n";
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
