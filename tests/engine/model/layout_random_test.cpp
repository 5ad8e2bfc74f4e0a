// Random layouts, each printed and then checked page by page. Without settings CI's seeds run.
// TESSALY_LAYOUTS sets how many, and TESSALY_LAYOUT_SEED the first one's seed, and it stops after
// TESSALY_LAYOUT_FAULTY faulty ones; TESSALY_LAYOUT_REACH sets the reach that the checks hold the engine to.
// With TESSALY_LAYOUT_SHOW set, the bands of each page are listed as tag:row@x,y, and with
// TESSALY_LAYOUT_SAVE naming a folder, each report is written into a folder of its own in it with its tables,
// for other builds to print.

#include "engine/model/layout_random.h"
#include "harness/recording_prompts.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace tessaly::test {
namespace {

int FromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// Prints the layout of the seed, and answers its faults.
QStringList Faults(int seed)
{
    std::mt19937 random(static_cast<unsigned>(seed));
    const Layout layout = RandomLayout(random);
    LayoutRun run;
    run.Build(layout);
    SaveLayout(run.report, run.scratch, QString("layout-%1").arg(seed));
    run.Print(PageBound(layout));
    const auto pages = run.Pages();
    if (qEnvironmentVariableIsSet("TESSALY_LAYOUT_SHOW")) {
        std::cout << "seed " << seed << ": " << Describe(layout).toStdString() << "\n";
        for (const auto& page : pages) {
            QStringList texts;
            for (const Placed& band : page) {
                if (!band.tag.isEmpty())
                    texts += QString("%1:%2@%3,%4")
                                 .arg(band.tag == "~" ? band.of + "~" + QString::number(band.line) : band.tag)
                                 .arg(band.row)
                                 .arg(band.x)
                                 .arg(band.y);
            }
            std::cout << texts.join(' ').toStdString() << "\n";
        }
    }
    QStringList faults = Prompted().Shown();
    if (run.report.pages.size() >= static_cast<std::size_t>(PageBound(layout)))
        faults += QString("the run did not end before page %1").arg(PageBound(layout));
    faults += CheckLayout(layout, pages);
    if (!faults.isEmpty())
        faults.prepend(QString("seed %1: %2").arg(seed).arg(Describe(layout)));
    return faults;
}

/// Seeds beyond the first that found faults, one or two for each: rows begun below the paper (177, 224),
/// labels across over the footer (199), a post-body band into the footer (2224), a header apart from the row
/// that it fits with (482, 1232), labels across with groups (600, 672, 905), a first line below the footer
/// (294, 2800), a child section in labels across (1941, 1105296), runs that never ended (588, 615), headers
/// of the wrong group (1026, 2831, 1084627), a child section after rows that do not print (1044978), a row
/// over the footer that had room on the next page (1001539), a row that waited for the page for which one
/// before it was printed into the footer (4010550) or began it below headers that had filled the page before
/// (5044685), rows printed into the footer for the sake of one that had room on no page at all (5002907), a
/// row that waited for a page on which a header that would have filled it is not repeated (5019263), a row
/// printed into the footer below a head printed for an earlier row (5022439), a header left alone where its
/// row had no place below it (5025045, 5025471), texts that go on a line a page as no page within reach has
/// room below its head for more (5025853, 5792375), and texts that went on into the footer below a head that
/// left their next line no room while a later page had room, in one column (6519756), columns down (7588912)
/// and labels across (7497188), or that began in the footer (20101168) or below the edge of the paper
/// (11005393); an outer header left alone on the last page of a long head while the inner one went on with
/// the row (7548111), headers in columns that stood apart as their row was printed where it stood until the
/// page found for it (7537525) or left an outer header alone below a child's row for the room of that page
/// (8035172), a label across printed into the footer beside a header that crossed it while a later page had
/// room (30258600), a group footer that waited for the page for which it had been printed into the footer, as
/// an inner header was foreseen above it there (30475056), and rows across printed into the footer as the
/// first had been beside a header that crossed it (30510705); in columns down with a label format, a row
/// printed into the footer below a header taller than its label that does not repeat on the next page
/// (40030689), and a run that never ended as a header that grows was foreseen not to repeat (40028252); and
/// in columns down, a band that took the wait of the same band for a row that the page it waited for left
/// out, and was printed where it stood (100011251, 100067395). Some found the checks asking what the engine
/// need not do: a line of a row's text or a header's that no page lets begin on the paper (200451123,
/// 300176932), the head that a child section prints out of the columns (200073583, 200278349, 200320664), and
/// across, headers beside one that goes on from the page before (200318058) or beside an outer one that fits
/// where it stands (200379362), a row that fits beside a header that crosses the footer (200324111,
/// 200341697), a header that crossed it beside one that grows (200295478) and one printed beside a header
/// that keeps to a decision (200348616); and where the page decides, the checks now judge a group footer
/// after a row that it may refuse, as they did not (300152943, 300205441); and where the heights are not all
/// known, a row found to have room on no page within reach as its headers were placed (400075881), and a
/// header left alone by that decision while the header inside it went on to a later page (700420933,
/// 900133954) or decided as a row whose text grows was printed where it stood (800211426), and a line of a
/// header that repeats, below the least head that a page may have (800025534).
constexpr int foundSeeds[] = {
    177,       199,       224,       294,       482,       588,       600,       615,       672,
    905,       1026,      1232,      1941,      2224,      2800,      2831,      1001539,   1044978,
    1084627,   1105296,   4010550,   5002907,   5019263,   5022439,   5025045,   5025471,   5025853,
    5044685,   5792375,   6519756,   7497188,   7537525,   7548111,   7588912,   8035172,   11005393,
    20101168,  30258600,  30475056,  30510705,  40028252,  40030689,  100011251, 100067395, 200073583,
    200278349, 200295478, 200318058, 200320664, 200324111, 200341697, 200379362, 200451123, 200348616,
    300152943, 300205441, 300176932, 400075881, 700420933, 800025534, 800211426, 900133954};

/// Seeds whose layouts the engine does not print as it must yet, which only a run that names its seeds takes.
constexpr std::array<int, 0> openSeeds{};

void ExpectNoFaults(const std::vector<int>& seeds, int mostFaulty = 5)
{
    int faulty = 0;
    for (const int seed : seeds) {
        const QStringList faults = Faults(seed);
        if (!faults.isEmpty())
            ADD_FAILURE() << faults.join('\n').toStdString();
        if (!faults.isEmpty() && ++faulty == mostFaulty)
            return;
    }
}

TEST(RandomLayouts, KeepEveryRowWholeAndAboveTheFooterWhereAnyPageHasRoom)
{
    const bool named =
        qEnvironmentVariableIsSet("TESSALY_LAYOUTS") || qEnvironmentVariableIsSet("TESSALY_LAYOUT_SEED");
    const int count = FromEnvironment("TESSALY_LAYOUTS", 150);
    const int firstSeed = FromEnvironment("TESSALY_LAYOUT_SEED", 1);
    std::vector<int> seeds;
    for (int seed = firstSeed; seed < firstSeed + count; ++seed)
        seeds.push_back(seed);
    if (!named) {
        seeds.insert(seeds.end(), std::begin(foundSeeds), std::end(foundSeeds));
        std::erase_if(seeds, [](int seed) { return std::ranges::find(openSeeds, seed) != openSeeds.end(); });
    }
    ExpectNoFaults(seeds, FromEnvironment("TESSALY_LAYOUT_FAULTY", 5));
}

TEST(RandomLayoutChecks, FindAGroupHeaderOverTheFooterWhereTheNextPageHasRoom)
{
    // A layout that the generator makes: the header of 140 pixels has no room below the page header of 150
    // on the first page, 280 pixels high above the footer, but has on the second. Its row fits on no page.
    Layout layout;
    layout.length = 300;
    layout.footer = 20;
    layout.header = 150;
    layout.headerWhen = 1; // PgNo() == 1
    layout.groups.push_back({.header = 140});
    layout.body = 400;
    layout.columns = 2;
    layout.keys = "a";
    LayoutRun run;
    run.Build(layout);
    run.Print(PageBound(layout));
    auto pages = run.Pages();
    EXPECT_EQ(CheckLayout(layout, pages).join('\n').toStdString(), "");
    // The same pages with the header moved up below the page header of the first, over the footer.
    ASSERT_EQ(pages.size(), 2);
    const auto header = std::ranges::find(pages[1], QString("G0"), &Placed::tag);
    ASSERT_NE(header, pages[1].end());
    Placed moved = *header;
    moved.bounds.translate(0, layout.header - moved.y);
    moved.y = layout.header;
    pages[1].erase(header);
    pages[0].insert(pages[0].begin() + 1, moved);
    const QStringList faults = CheckLayout(layout, pages);
    EXPECT_TRUE(faults.contains("page 1: G0:1 crosses the footer, but page 2 has room"))
        << faults.join('\n').toStdString();
}

TEST(RandomLayoutShapes, AGroupFooterPrintedWhereItStandsHoldsThatDecisionTillThePageFoundForIt)
{
    // Three labels across. The footer of the outer group has no room below the page header, which prints on
    // the first twelve pages, and is printed where it stands on the second; the thirteenth has room for it,
    // as the header of the inner group, which repeats on every page, does not stand above a footer of the
    // group around it. The footers after it are printed where they stand too, up to the twelfth page.
    Layout layout;
    layout.length = 267;
    layout.footer = 57;
    layout.header = 116;
    layout.headerWhen = 10; // PgNo() <= 12 .or. ROWS.NO > 20
    layout.headerFixed = false;
    layout.groups.push_back({.header = 0, .footer = 101, .everyPage = true});
    layout.groups.push_back({.header = 127, .footer = 27, .everyPage = true});
    layout.body = 297;
    layout.bodyFixed = false;
    layout.columns = 3;
    layout.across = true;
    layout.keys = "ababababab";
    LayoutRun run;
    run.Build(layout);
    run.Print(PageBound(layout));
    // Before, the footer of the sixth row waited on the twelfth page, which held the page header alone.
    EXPECT_EQ(CheckLayout(layout, run.Pages()).join('\n').toStdString(), "");
}

TEST(RandomLayoutShapes, ARowAfterOneThatThePageLeavesOutWaitsForItsOwnPage)
{
    // Columns down in labels as high as the body, one row of them to a page, where the bands of a group of no
    // height take a label each. The rows whose numbers are divisible by three print on odd pages only, and a
    // row of the child section follows each change of key.
    // In two columns on pages of 316 pixels: row 12 has no room in the second column of page 13, below the
    // child rows of row 11, and waits for page 14, which leaves it out. Its own child rows begin page 14, and
    // the group's bands take the first column below them: row 13 has no room in the second either.
    Layout rowWaits;
    rowWaits.length = 316;
    rowWaits.groups.push_back({});
    rowWaits.body = 266;
    rowWaits.columns = 2;
    rowWaits.child = 77;
    rowWaits.keys = "abcabaabbbbab";
    // Three columns below a page header of 200 pixels: the header of 200 pixels that begins row 15's group
    // has no room in the second column of page 13, below row 14's child rows, and waits for page 14, which
    // leaves the row out; then the same header, for row 16's group, has no room there below row 15's.
    Layout headerWaits;
    headerWaits.length = 912;
    headerWaits.header = 200;
    headerWaits.groups = {{}, {.header = 200}};
    headerWaits.body = 1000;
    headerWaits.columns = 3;
    headerWaits.child = 300;
    headerWaits.keys = "bbbbcbbbbbaaacab";
    for (Layout* layout : {&rowWaits, &headerWaits}) {
        layout->bodyWhen = 2; // PgNo() % 2 == 1 .or. ROWS.NO % 3 != 0
        layout->labelFormat = true;
        LayoutRun run;
        run.Build(*layout);
        run.Print(PageBound(*layout));
        // Before, the second band to wait was printed where it stood, past the foot of the page, although the
        // page after had room.
        EXPECT_EQ(CheckLayout(*layout, run.Pages()).join('\n').toStdString(), "")
            << Describe(*layout).toStdString();
    }
}

} // namespace
} // namespace tessaly::test
