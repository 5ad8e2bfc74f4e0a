// Where a band goes when it does not fit below what a page holds.

#include "engine/drawobjects/rectangle.h"
#include "engine/model/layout_fixture.h"
#include "harness/page_records.h"

namespace tessaly::test {
namespace {

using enum BandType;

/// Letter with margins of 0.75 in: 912 pixels to print on, 892 of them above the footer of 20.
struct PageFit : LayoutTest, testing::WithParamInterface<bool> {
    static constexpr int rowHeight = 700;

    tsSection& Letter(const QString& keys = "abcdefghijkl", int bodyHeight = rowHeight)
    {
        tsSection& section = Section(keys);
        section.aMargins = {0.75, 0.75, 0.75, 0.75};
        Show(section, PageFooter, "'f'");
        Show(section, Body, "'r' + ROWS.KEY", bodyHeight).lFixedSize = GetParam();
        return section;
    }

    /// The rows of each page with their tops, as in "ra@0", and "-" for a page without rows.
    QString Rows()
    {
        Printed();
        QStringList pages;
        for (const auto& [number, page] : report.pages) {
            QStringList rows;
            for (const TextOutRecord& text : RecordsOf<TextOutRecord>(page)) {
                if (text.text.startsWith('r'))
                    rows += QString("%1@%2").arg(text.text.trimmed()).arg(text.origin.toPoint().y() - 15);
            }
            pages += rows.isEmpty() ? QString("-") : rows.join(' ');
        }
        return pages.join(" | ");
    }
};

/// Each row on a page of its own, at that top, after so many pages without rows.
QString OnePerPage(int top, int blankPages = 0, const QString& keys = "abcdefghijkl")
{
    QStringList pages(blankPages, "-");
    for (const QChar key : keys)
        pages += QString("r%1@%2").arg(key).arg(top);
    return pages.join(" | ");
}

TEST_P(PageFit, AHeaderThatIsTallerOnTheFirstPageSendsTheRowToTheSecond)
{
    tsSection& section = Letter();
    tsBand& header = Show(section, PageHeader, "'H'", 200);
    header.lFixedSize = false;
    AddObject<tsRectangle>(header, {0, 0, 640, 200}).PrintWhenExp = "PgNo() == 1";
    EXPECT_EQ(Rows(), OnePerPage(20, 1));
}

TEST_P(PageFit, AHeaderThatGrowsOnTheFirstPageSendsTheRowToTheSecond)
{
    tsSection& section = Letter();
    tsBand& header = Show(section, PageHeader, "iif(PgNo() == 1, Replicate('lorem ipsum ', 30), 'x')", 100);
    header.lFixedSize = false;
    static_cast<tsField&>(*header.aObjList.front()).VertShrink = true;
    EXPECT_EQ(Rows(), OnePerPage(98, 1));
}

TEST_P(PageFit, AFixedHeaderThatIsEmptyAfterTheFirstPageSendsTheRowToTheSecond)
{
    // A band that skips when empty takes no room on a page where nothing of it prints, fixed or not.
    tsBand& header = Show(Letter(), PageHeader, "'H'", 200);
    header.lFixedSize = true;
    header.lSkipIfEmpty = true;
    header.aObjList.front()->PrintWhenExp = "PgNo() == 1";
    EXPECT_EQ(Rows(), OnePerPage(0, 1));
}

TEST_P(PageFit, AHeaderThatAlwaysPrintsCostsNoBlankPage)
{
    // Whatever its condition, when no later page has room the row is printed below this header.
    Show(Letter(), PageHeader, "'H'", 200).cPrintWhen = "PgNo() > 0";
    EXPECT_EQ(Rows(), OnePerPage(200));
}

TEST_P(PageFit, AHeaderThatPrintsForTheFirstRowsCostsNoBlankPage)
{
    Show(Letter(), PageHeader, "'H'", 200).cPrintWhen = "ROWS.NO <= 3";
    EXPECT_EQ(Rows(), OnePerPage(200, 0, "abc") + " | " + OnePerPage(0, 0, "defghijkl"));
}

TEST_P(PageFit, AGroupHeaderOnEveryPageWithAConditionCostsNoBlankPage)
{
    tsSection& section = Letter();
    AddGroup(section, "All", "1", 0);
    tsBand& header = Show(section, GroupHeaderType(0), "'G'", 200);
    header.lPrintEveryPage = true;
    header.cPrintWhen = "ROWS.NO > 0";
    EXPECT_EQ(Rows(), OnePerPage(200));
}

TEST_P(PageFit, ARowWaitsForThePageWithRoomPastOneWithout)
{
    Show(Letter(), PageHeader, "'H'", 200).cPrintWhen = "PgNo() <= 2";
    EXPECT_EQ(Rows(), OnePerPage(0, 2));
}

TEST_P(PageFit, ABandTallerThanAnyPageGoesOnThePageItMeets)
{
    Show(Letter("abc", 1000), PageHeader, "'H'", 200).cPrintWhen = "PgNo() == 1";
    EXPECT_EQ(Rows(), "ra@200 | rb@0 | rc@0");
}

INSTANTIATE_TEST_SUITE_P(FixedAndMeasured, PageFit, testing::Bool());

} // namespace
} // namespace tessaly::test
