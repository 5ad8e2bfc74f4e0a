// How a random layout is drawn, built into a report and read back from its pages.

#include "engine/drawobjects/rectangle.h"
#include "engine/model/fixed_names.h"
#include "engine/model/layout_random.h"
#include "engine/printing/ptr_device.h"
#include "harness/dbf_writer.h"
#include "harness/page_records.h"

#include <QRegularExpression>

#include <iterator>

namespace tessaly::test {
namespace {

using enum BandType;

/// Some read the page, some the row, and some hold for more pages than a band is promised to look ahead.
constexpr Condition headerConditions[] = {
    {"", [](int, int) { return true; }},
    {"PgNo() == 1", [](int page, int) { return page == 1; }},
    {"PgNo() <= 2", [](int page, int) { return page <= 2; }},
    {"PgNo() % 2 == 0", [](int page, int) { return page % 2 == 0; }},
    {"ROWS.NO <= 3", [](int, int row) { return row <= 3; }},
    {"PgNo() > 0", [](int, int) { return true; }},
    {"PgNo() % 2 == 0 .or. ROWS.NO > 5", [](int page, int row) { return page % 2 == 0 || row > 5; }},
    {"PgNo() * 3 > ROWS.NO", [](int page, int row) { return page * 3 > row; }},
    {"PgNo() <= 11", [](int page, int) { return page <= 11; }},
    {"PgNo() > 1", [](int page, int) { return page > 1; }},
    {"PgNo() <= 12 .or. ROWS.NO > 20", [](int page, int row) { return page <= 12 || row > 20; }},
};

/// Whether the body prints for a row; the last one asks the page too.
constexpr const char* bodyConditions[] = {"", "ROWS.NO % 3 != 0", "PgNo() % 2 == 1 .or. ROWS.NO % 3 != 0"};
// The index of the last entry of bodyConditions, the one that reads PgNo(); it has to move with
// that entry, since PageDecidesBody() compares bodyWhen with it.
constexpr int pageDecides = 2;

constexpr const char* headerEjectWhen = "ROWS.NO % 2 == 0";
constexpr const char* footerEjectWhen = "ROWS.NO % 2 == 1";
constexpr const char* bodyEjectWhen = "ROWS.NO % 4 == 0";

/// The text of a line that grows, as "~r.3.2": the band's tag, its row and the line.
QString LinesExpression(const QString& tag, int count)
{
    // The tag and the line's number are fixed here, while the row's number is evaluated as the
    // report prints. Two lines for "r" print on row 3 as "~r.3.1" and "~r.3.2", the form that
    // Pages() reads back.
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines += QString("'~%1.' + LTrim(Str(ROWS.NO)) + '.%2'").arg(tag).arg(line);
    return lines.join("+Chr(13)+Chr(10)+");
}

// Puts the text below the tagged field of a band that must not be of fixed size. It takes the
// pixels from 20 to 35, which is why RandomLayout gives lines only to bands of at least 40.
tsField& AddLines(tsBand& band, const QString& expression)
{
    tsField& text = AddField(band, expression, {0, Layout::linesTop, 90, 15});
    text.FontName = "Arial";
    text.FontHeight = 13;
    text.VertShrink = true;
    return text;
}

// Takes the height from every band, so that only those sized afterwards count in the layout.
// Returns the section itself, so that a call can wrap the one that adds it.
tsSection& Plain(tsSection& section)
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
    // A band without height gets no field, and so leaves no tag on the pages.
    if (height == 0)
        return;
    // The field is never higher than its band: a page footer can be drawn lower than 20 pixels.
    tsField& field =
        AddField(band, QString("'%1:' + LTrim(Str(ROWS.NO))").arg(tag), {0, 0, 90, std::min(height, 20)});
    field.FontName = "Arial";
    field.FontHeight = 13;
}

} // namespace

bool Layout::HeaderPrints(int page, int row) const
{
    return headerConditions[headerWhen].holds(page, row);
}

int Layout::LinesOf(int row) const
{
    // From a memo, a row has between 1 and `lines` lines: with 5 lines, row 3 has 1 + 21 % 5 = 2.
    // The remainder needs `lines` above zero, which RandomLayout ensures by drawing `memo` only
    // along with lines.
    return memo ? 1 + row * 7 % lines : lines;
}

bool Layout::PageDecidesBody() const
{
    return bodyWhen == pageDecides;
}

bool Layout::RowsBringHeaders() const
{
    return !PageDecidesBody() && !(child > 0 && bodyWhen != 0);
}

bool Layout::HeightsKnown() const
{
    return RowsBringHeaders() &&
           std::ranges::none_of(groups, [](const Group& group) { return group.lines > 0; });
}

bool Layout::SameGroup(int level, int row, int other) const
{
    // Rows count from 1, and a number outside the table belongs to no group. That ends the walk
    // back in Opens() at row 0, and lets Closes() hold for the last row, whose next row does not
    // exist.
    if (row < 1 || other < 1 || row > Rows() || other > Rows())
        return false;
    // The keys of the three groups' expressions, as they compare.
    const auto key = [&](int at, int depth) -> int {
        // These mirror the group expressions that Build() passes to AddGroup and must change with
        // them: whether the letter is before 'b', the letter itself, and whether the row is past
        // 12.
        const QChar letter = keys[at - 1];
        if (depth == 0)
            return letter < 'b';
        return depth == 1 ? letter.unicode() : at > 12;
    };
    // Each step between neighbours is compared, not just the two ends, since a key may come back:
    // with keys "aba", rows 1 and 3 both have 'a' but are two groups at level 1. Comparing the
    // outer depths too makes a change of an outer group end the inner ones.
    for (int from = std::min(row, other); from < std::max(row, other); ++from) {
        for (int depth = 0; depth <= level; ++depth) {
            if (key(from, depth) != key(from + 1, depth))
                return false;
        }
    }
    return true;
}

bool Layout::Due(int row) const
{
    // Both body conditions leave out every third row by its number. Under the one that reads the
    // page, such a row can still print on an odd page, which this does not tell.
    return bodyWhen == 0 || row % 3 != 0;
}

bool Layout::Opens(int level, int row) const
{
    // Walks back through the group until a row that prints is found or the group ends. If rows 3
    // to 5 form a group and every third row is left out, row 4 opens it, because row 3 does not
    // print. Whether the row itself prints is not asked here.
    for (int before = row - 1; SameGroup(level, before, row); --before) {
        if (Due(before))
            return false;
    }
    return true;
}

int Layout::OpeningHeight(int row, int below, int fromLevel) const
{
    // `top` is where the next band begins and `bottom` the lowest edge reached so far. They differ
    // only where bands move on by the label's pitch.
    int top = 0;
    int bottom = 0;
    for (int level = fromLevel; level < static_cast<int>(groups.size()); ++level) {
        if (!Opens(level, row))
            continue;
        bottom = std::max(bottom, top + groups[level].header);
        top += HeaderRoom(level);
    }
    // With a pitch of 50, a header of 80 and 20 pixels below it, the next band begins at 50 and
    // ends at 70, but the header reaches 80, so the result is 80. Without a pitch it would be 100.
    return std::max(bottom, top + below);
}

int Layout::TopOf(int page, int row, const std::function<bool(int)>& goesOn, bool inColumns,
                  int continued) const
{
    // The condition alone does not decide: a page header without height takes no room even where
    // its condition holds.
    int top = header > 0 && HeaderPrints(page, row) ? HeaderHeight(page) : 0;
    // Outermost first, as the headers stand on the page. With a limit of 300, a page header of 100
    // and repeated headers of 80, 200 and 20, the first brings the top to 180; the second would
    // reach 380, so the walk ends at 180, and the third is left out although it would fit.
    for (int level = 0; level < static_cast<int>(groups.size()); ++level) {
        const Group& group = groups[level];
        const int room = HeaderRoom(level, inColumns);
        // A group that does not repeat its header is passed over, and those inside it may still
        // repeat theirs. In pitched columns the room is the body's height, so even a header of no
        // height takes up a label.
        if (!group.everyPage || room == 0 || !goesOn(level))
            continue;
        // A header that would leave no room below it is not repeated, nor are those inside it, nor one that
        // has no room for itself below a head that has begun, nor one that would leave a text going on no
        // room for its next line.
        if (top + room >= Limit() || (top > 0 && top + group.header > Limit()) ||
            top + room + continued > Limit())
            break;
        top += room;
    }
    return top;
}

Layout RandomLayout(std::mt19937& random)
{
    // Both ends are included, and `from` must not exceed `to`. Each call draws from the one
    // generator, so a draw added, dropped or moved changes what a seed gives from there on. That
    // includes a chance() behind &&, which draws only if what stands before it holds.
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
    const auto chance = [&](int percent) { return pick(1, 100) <= percent; };
    // Letter paper with the round heights that users draw, which meet the page's edges exactly; or a small
    // page with any heights.
    const bool letter = chance(35);
    const auto among = [&](std::initializer_list<int> heights) {
        return std::data(heights)[pick(0, static_cast<int>(heights.size()) - 1)];
    };
    Layout layout;
    layout.length = letter ? 912 : pick(60, 600);
    // On a small page the footer takes a quarter at most and the page header two thirds, so the
    // two leave at least a twelfth for the rows: 5 pixels of a page of 60.
    layout.footer = chance(60) ? (letter ? among({40, 100}) : pick(0, layout.length / 4)) : 0;
    if (chance(70)) {
        layout.header = letter ? among({40, 100, 200, 600}) : pick(20, std::max(20, layout.length * 2 / 3));
        layout.headerWhen = pick(0, static_cast<int>(std::size(headerConditions)) - 1);
        layout.headerFixed = chance(50);
        // Only a measured header can shrink, and only one above 20 pixels has anything to lose
        // beyond its field.
        layout.headerTitle = !layout.headerFixed && layout.header > 20 && chance(40);
    }
    for (int group = pick(0, 3); group > 0; --group) {
        Layout::Group& added = layout.groups.emplace_back();
        if (chance(70))
            added.header = letter ? among({20, 80, 200}) : pick(20, layout.length / 2 + 20);
        if (chance(50))
            added.footer = letter ? among({20, 40, 200}) : pick(20, layout.length / 3 + 20);
        added.everyPage = chance(40);
        added.lines = added.header >= 40 && chance(15) ? pick(1, 30) : 0;
        added.headerEject = added.header > 0 && chance(8);
        added.footerEject = added.footer > 0 && chance(8);
    }
    // A body may be higher than the page: 1000 pixels on a length of 912, or up to one and a half
    // times a small page.
    if (letter)
        layout.body = among({100, 250, 500, 700, 1000});
    else
        layout.body =
            chance(15) ? pick(layout.length / 2, layout.length * 3 / 2) : pick(20, layout.length / 2 + 20);
    layout.bodyFixed = chance(50);
    layout.bodyWhen = chance(20) ? pick(1, static_cast<int>(std::size(bodyConditions)) - 1) : 0;
    if (!layout.bodyFixed && chance(30) && layout.body >= 40) {
        layout.lines = pick(1, 40);
        layout.memo = chance(40);
    }
    layout.colsPerRec = chance(10) ? 2 : 1;
    // A frame and a text that grows are never in the same body.
    layout.frame = layout.lines == 0 && layout.body >= 40 && chance(15);
    if (chance(30)) {
        // A frame is wider than a column of one inch.
        layout.columns = layout.frame ? 2 : pick(2, 3);
        layout.across = chance(50);
        // Holds only for columns that run across; those that run down draw theirs at the end.
        layout.labelFormat = layout.across && chance(40);
    }
    layout.post = chance(30) ? (letter ? among({20, 40, 200}) : pick(20, layout.length / 2 + 20)) : 0;
    layout.eject = chance(10);
    layout.child = chance(12) ? (letter ? among({20, 100, 300}) : pick(20, layout.length / 3 + 20)) : 0;
    // 'a' and 'b' are twice as likely as 'c', which makes runs of one key common. The keys are not
    // sorted, so a key can return later and begin a new group.
    const QString alphabet = "aabbc";
    for (int row = pick(1, 25); row > 0; --row)
        layout.keys += alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)];
    // Drawn last, so that the layouts of other shapes stay as they were.
    if (layout.ColumnsDown())
        layout.labelFormat = chance(40);
    return layout;
}

QString Describe(const Layout& layout)
{
    // A group with a header of 80 that ends the page, a footer of 20, repetition and no lines
    // reads {80!,20,1,0}.
    QStringList groups;
    for (const Layout::Group& group : layout.groups)
        groups += QString("{%1%2,%3%4,%5,%6}")
                      .arg(group.header)
                      .arg(group.headerEject ? "!" : "")
                      .arg(group.footer)
                      .arg(group.footerEject ? "!" : "")
                      .arg(group.everyPage)
                      .arg(group.lines);
    // The conditions put in contain percent signs themselves. They do not upset the later arg()
    // calls because a space follows each sign; "%3" without the space would be taken for a place
    // marker.
    return QString(
               "page %1 footer %2 header %3 '%4' %5 title %6 groups %7 body %8 %9 when '%10' lines %11%12 "
               "x%13 columns %14 %15 %16 frame %17 post %18 eject %19 child %20 keys %21")
        .arg(layout.length)
        .arg(layout.footer)
        .arg(layout.header)
        .arg(headerConditions[layout.headerWhen].expression)
        .arg(layout.headerFixed ? "fixed" : "measured")
        .arg(layout.headerTitle)
        .arg(groups.join(' '))
        .arg(layout.body)
        .arg(layout.bodyFixed ? "fixed" : "measured")
        .arg(bodyConditions[layout.bodyWhen])
        .arg(layout.lines)
        .arg(layout.memo ? " memo" : "")
        .arg(layout.colsPerRec)
        .arg(layout.columns)
        .arg(layout.across ? "across" : "down")
        .arg(layout.labelFormat ? "format" : "user")
        .arg(layout.frame)
        .arg(layout.post)
        .arg(layout.eject)
        .arg(layout.child)
        .arg(layout.keys);
}

/// A band may wait for as many pages as a page header holds, and a text that grows may move on by a line a
/// page; every other band takes a page at most.
int PageBound(const Layout& layout)
{
    int bands = 2;
    for (int row = 1; row <= layout.Rows(); ++row) {
        // Child rows are counted for every row, whether or not the layout has a child section, so
        // the bound is generous. One row without lines or groups gives 2 + 2 + 2 = 6 bands, and so
        // 104 pages.
        bands += layout.colsPerRec * (layout.LinesOf(row) + 2) + Layout::childRows;
        for (const Layout::Group& group : layout.groups)
            bands += 2 + group.lines;
    }
    return 14 * bands + 20;
}

void LayoutRun::Build(const Layout& layout)
{
    std::vector<Row> rows;
    for (int no = 1; no <= layout.Rows(); ++no) {
        // Stays empty unless the text comes from a memo. The lines have the same form as those of
        // LinesExpression(), with the row's number already filled in.
        QStringList note;
        for (int line = 1; layout.memo && line <= layout.LinesOf(no); ++line)
            note += QString("~r.%1.%2").arg(no).arg(line);
        rows.push_back({no, layout.keys.mid(no - 1, 1), note.join("\r\n")});
    }
    report.cDefaultDataPath = scratch.Path();
    MakeTable(scratch.Path("ROWS.DBF"), "DBFNTX", Structure("NO N 5, KEY C 1, NOTE M"), rows);

    tsSection& section = Plain(AddSection(report, "ROWS.DBF"));
    // The lower margin makes the print area as high as the layout's length, at 96 pixels an inch:
    // 912 pixels are 9.5 inches, which with an inch above leave 0.5 of the 11 inches of the sheet.
    section.aMargins = {1, 1, 10 - layout.length / 96.0, 1};
    Tagged(section, PageFooter, layout.footer, "F");
    Tagged(section, PageHeader, layout.header, "H", layout.headerFixed);
    Band(section, PageHeader).cPrintWhen = headerConditions[layout.headerWhen].expression;
    // The rectangle stands beside the field and gives the header its full height on the first
    // page; on the others only the field is left to measure. HeaderHeight() expects the same.
    if (layout.headerTitle)
        AddObject<tsRectangle>(Band(section, PageHeader), {100, 0, 90, layout.header}).PrintWhenExp =
            "PgNo() == 1";
    for (int level = 0; const Layout::Group& group : layout.groups) {
        AddGroup(section, QString("Group%1").arg(level),
                 level == 0   ? "ROWS.KEY < 'b'"
                 : level == 1 ? "ROWS.KEY"
                              : "ROWS.NO > 12",
                 0);
        // Headers have a capital G and footers a small one, so that the pages tell them apart. The
        // level must stay a single digit, as the pattern in Pages() takes no more.
        const QString tag = QString("G%1").arg(level);
        Tagged(section, GroupHeaderType(level), group.header, tag, group.lines == 0);
        Tagged(section, GroupFooterType(level), group.footer, QString("g%1").arg(level));
        tsBand& header = Band(section, GroupHeaderType(level));
        header.lPrintEveryPage = group.everyPage;
        if (group.lines > 0)
            AddLines(header, LinesExpression(tag, group.lines));
        if (group.headerEject)
            header.cEjectWhen = headerEjectWhen;
        if (group.footerEject)
            Band(section, GroupFooterType(level)).cEjectWhen = footerEjectWhen;
        ++level;
    }
    Tagged(section, Body, layout.body, "r", layout.bodyFixed);
    tsBand& body = Band(section, Body);
    body.cPrintWhen = bodyConditions[layout.bodyWhen];
    if (layout.eject)
        body.cEjectWhen = bodyEjectWhen;
    // Either way the lines print as "~r.3.2", so the pages are read alike.
    if (layout.lines > 0)
        AddLines(body, layout.memo ? QString("ROWS.NOTE") : LinesExpression("r", layout.lines));
    if (layout.frame) {
        tsSection& inner = Plain(AddEmbeddedSection(body, WriteKeyTable(scratch, report, "xyz", "IN"),
                                                    {100, 0, 90, layout.body - 2}));
        inner.aMargins = section.aMargins;
        // A text such as "i:x" has no number after the colon, so Pages() records its place but
        // leaves its tag empty.
        AddField(FixedBand(inner, Body, 15), "'i:' + IN.KEY", {0, 0, 90, 15});
    }
    section.nColsPerRec = layout.colsPerRec;
    if (layout.columns > 0) {
        section.nColCount = layout.columns;
        section.lColPrintAcross = layout.across;
        section.cColLabelName = layout.labelFormat ? QString("Format") : USERDEFINED_REPORT();
        // The frame ends 190 pixels from the left, within 2 inches or 192 pixels; without one, the
        // fields of 90 pixels fit into one inch.
        section.nColWidth = layout.frame ? 2 : 1;
        section.nColHGap = 0.25;
        // In inches, and the pitch that HeaderRoom() reckons with as the body's height.
        section.nColHeight = layout.body / 96.0;
    }
    Tagged(section, PostBody, layout.post, "P");
    if (layout.child > 0) {
        tsSection& child = Plain(AddTriggeredSection(
            section, WriteKeyTable(scratch, report, QString(Layout::childRows, 'x'), "CH"), "ROWS.KEY"));
        child.aMargins = section.aMargins;
        tsBand& band = FixedBand(child, Body, layout.child);
        // Shows the child's row in the tag and the outer row as the number, as "c2:7". The tag
        // holds one digit, so childRows must stay below ten.
        tsField& field =
            AddField(band, "'c' + LTrim(Str(CH.NO)) + ':' + LTrim(Str(ROWS.NO))", {0, 0, 90, 20});
        field.FontName = "Arial";
        field.FontHeight = 13;
        child.CalcBandPosition();
    }
    section.CalcBandPosition();
}

void LayoutRun::Print(int lastPage)
{
    // The range has to be set before Print() starts the run.
    report.oPrinter->SetPageNums(true);
    report.oPrinter->SetFromPage(1);
    report.oPrinter->SetToPage(lastPage);
    report.oPrinter->PromptForFile = false;
    report.Print({.printFile = scratch.Path("out.pdf")});
}

std::vector<std::vector<Placed>> LayoutRun::Pages() const
{
    // The number may be missing, and then reads as row 0.
    static const QRegularExpression tagged("^([A-Za-z][0-9]?):(-?[0-9]*)$");
    static const QRegularExpression line("^~([A-Za-z][0-9]?)\\.([0-9]+)\\.([0-9]+)$");
    // From the corner of a field to the start of its first baseline.
    const QPoint inset(3, 15);
    std::vector<std::vector<Placed>> pages;
    for (const auto& [number, page] : report.pages) {
        std::vector<Placed>& texts = pages.emplace_back();
        // Each text is measured in the font last selected before it on its page, so the records
        // must be read in order. The font is not carried over from one page to the next.
        Font font;
        for (const PageRecord& record : page.records) {
            if (const auto* selected = std::get_if<Font>(&record))
                font = *selected;
            const auto* text = std::get_if<TextOutRecord>(&record);
            if (!text)
                continue;
            // Every text drawn is kept, even one that fits neither pattern; its tag then stays
            // empty.
            Placed& placed = texts.emplace_back();
            placed.bounds = text->Bounds(font);
            // Back from the baseline to the corner of the field, to compare with band positions:
            // an origin at 103, 215 gives 100, 200.
            placed.x = qRound(text->origin.x()) - inset.x();
            placed.y = qRound(text->origin.y()) - inset.y();
            // Both patterns match the whole text, so blanks around it would keep it from being
            // known.
            const QString shown = text->text.trimmed();
            if (const QRegularExpressionMatch match = tagged.match(shown); match.hasMatch()) {
                placed.tag = match.captured(1);
                placed.row = match.captured(2).toInt();
            } else if (const QRegularExpressionMatch match = line.match(shown); match.hasMatch()) {
                placed.tag = "~";
                placed.of = match.captured(1);
                placed.row = match.captured(2).toInt();
                placed.line = match.captured(3).toInt();
            }
        }
    }
    return pages;
}

} // namespace tessaly::test
