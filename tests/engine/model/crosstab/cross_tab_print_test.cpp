/*
 * Prints cross-tabs and checks their figures, totals, pages and messages. CrossTabPrint writes
 * small tables to a scratch folder and offers two ways to look at the result: Printed() makes a
 * whole run into a PDF, while FirstPageTexts() records one pass over page 1 of a run that the test
 * itself begins with PrintStart() and ends with PrintEnd(). SmallMatrix() and smallSums serve
 * tests with fixed figures. Sales makes larger data and works out the expected lines from the
 * single sales, apart from the engine, and the EachFunction tests compare with it for five summary
 * functions.
 */
#include "engine/datasources/crosstab/data_source_ct.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/language.h"
#include "engine/support/texts/crosstab.h"
#include "engine/support/texts/printing.h"
#include "harness/cross_tab_builder.h"
#include "harness/dbf_writer.h"
#include "harness/dialogs.h"
#include "harness/page_records.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "harness/sql_databases.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CrossTabPrint : public testing::Test {
protected:
    CrossTabPrint() { report.cDefaultDataPath = scratch.Path(); }

    void MakeData(const QString& structure, const std::vector<Row>& rows, const QString& file = "T.DBF")
    {
        MakeTable(scratch.Path(file), "DBFNTX", Structure(structure), rows);
    }

    /// Its columns are met out of order, and two cells are empty.
    CrossTabSpec SmallMatrix(SumFunction function = SumFunction::Sum)
    {
        MakeData("R C 3, C C 1, V N 3",
                 {{"C", "Y", 5}, {"A", "X", 1}, {"B", "X", 4}, {"A", "Y", 3}, {"A", "X", 2}});
        return {"T.DBF", "T.R", "T.C", "T.V", function, "99.99"};
    }

    /// A section that prints its body twice.
    tsSection& TwoRowSection()
    {
        MakeData("N N 1", {{1}, {2}}, "TWO.DBF");
        return AddSection(report, "TWO.DBF");
    }

    /// The lines of all pages of a PDF; none when the run fails.
    QStringList Printed()
    {
        const QString path = scratch.Path("printed.pdf");
        PtrDevice& device = *report.oPrinter;
        device.SetPrint2File(true);
        device.PromptForFile = false;
        report.cPrintFile = path;
        report.Print();
        // An empty list thus means a run that was not delivered, which the tests of failing runs
        // rely on.
        if (device.LastOutcome() != RunOutcome::Delivered)
            return {};

        const Pdf pdf(path);
        SaveImage(pdf.Render(1), testing::UnitTest::GetInstance()->current_test_info()->name());
        QStringList lines;
        for (int page = 1, pages = pdf.PageCount(); page <= pages; ++page)
            lines += pdf.Lines(page);
        return lines;
    }

    /// Starts a pass through a report that is running, and answers the texts drawn on its first page.
    QStringList FirstPageTexts(bool draw = true)
    {
        PtrDevice& device = *report.oPrinter;
        RecordedPage page;
        DeviceContext context(page);
        device.SetDeviceContext(&context);
        report.PrintSetPage(device, 1);
        report.PrintPageBody(device, draw);
        // Page and context are local to this call, so the device must let go of them before the
        // return.
        device.SetDeviceContext(nullptr);
        // Splitting at blanks gives single words, so expected lines have to be joined and split
        // the same way: "A 3.00 3.00 6.00" becomes four entries.
        return TextsOf(page).join(u' ').split(u' ', Qt::SkipEmptyParts);
    }

    ScratchDirectory scratch;
    ReportDocument report;
};

// Worked from SmallMatrix(): A is 1 + 2 = 3 and 3, B is 4, C is 5; the columns add up to 3 + 4 = 7
// and 3 + 5 = 8, together 15.
const QStringList smallSums{"X Y Sum", "A 3.00 3.00 6.00", "B 4.00 0.00 4.00", "C 0.00 5.00 5.00",
                            "Sum 7.00 8.00 15.00"};

/// Sales by customer and month, and what a cross-tab of them must print, worked out the long way.
class Sales {
public:
    Sales(int customers, int months) : customers_(customers), months_(months)
    {
        for (int i = 0; i < 7 * customers * months; ++i) {
            // Amounts run from -1000 to 3999.75 in quarters, which doubles hold exactly, so the
            // sums bring no rounding of their own. Months are met from the last down. With 6
            // customers and 3 months, i = 1 gives customer 6, month 3 and (7919 - 4000) / 4 =
            // 979.75.
            const Sale sale{i * 5 % customers + 1, months - i / 3 % months, (i * 7919 % 20000 - 4000) / 4.0};
            // Pairs whose numbers add up to a multiple of 5, such as customer 1 and month 4, get
            // no sale, which leaves empty cells.
            if ((sale.customer + sale.month) % 5 != 0)
                sales_.push_back(sale);
        }
    }

    CrossTabSpec Write(const ScratchDirectory& folder, SumFunction function) const
    {
        std::vector<Row> rows;
        for (const Sale& sale : sales_)
            rows.push_back({Customer(sale.customer), sale.month, sale.amount});
        MakeTable(folder.Path("SALES.DBF"), "DBFNTX", Structure("NAME C 6, MONTH N 2, AMOUNT N 8 2"), rows);
        // Str() pads the month to two places, so that " 2" sorts before "10"; bare text would put
        // 10 first.
        return {"SALES.DBF", "Sales.Name", "Str(Sales.Month, 2)", "Sales.Amount", function, "9999999.99"};
    }

    /// With fewer months shown than there are, the totals are beyond the margin too.
    QStringList Lines(SumFunction function, std::optional<int> shown = {}) const
    {
        const int months = shown.value_or(months_);
        const QString name = SumFunctionName(function);
        QString headings;
        for (int month = 1; month <= months; ++month)
            headings += QString::number(month) + u' ';
        QStringList lines{(months < months_ ? headings : headings + name).trimmed()};
        for (int customer = 1; customer <= customers_; ++customer)
            lines.append(Line(Customer(customer), customer, function, months));
        return lines << Line(name, all, function, months);
    }

private:
    struct Sale {
        int customer;
        int month;
        double amount;
    };
    // Customers and months count from 1, so 0 is free to mean the total over them.
    static constexpr int all = 0;

    static QString Customer(int number) { return QString::asprintf("C%03d", number); }

    QString Line(QString label, int customer, SumFunction function, int months) const
    {
        for (int month = 1; month <= months; ++month)
            label += u' ' + Figure(customer, month, function);
        if (months == months_)
            label += u' ' + Figure(customer, all, function);
        // An empty figure and the padding of Str() leave runs of blanks, which are made single
        // here for the comparison.
        return label.simplified();
    }

    QString Figure(int customer, int month, SumFunction function) const
    {
        // Totals too are worked out from the single sales, not from the cells, as an average of
        // averages would be wrong.
        std::vector<double> values;
        for (const Sale& sale : sales_) {
            if ((customer == all || sale.customer == customer) && (month == all || sale.month == month))
                values.push_back(sale.amount);
        }
        const auto shown = [](double value) { return Str(value, 10, 2); };
        const double sum = std::accumulate(values.begin(), values.end(), 0.0);
        const auto count = static_cast<double>(values.size());
        switch (function) {
        // Without sales an average, a count and a sum show 0.00, but a maximum or minimum shows
        // nothing.
        case SumFunction::Average: return shown(values.empty() ? 0 : sum / count);
        case SumFunction::Count: return shown(count);
        case SumFunction::Maximum: return values.empty() ? "" : shown(std::ranges::max(values));
        case SumFunction::Minimum: return values.empty() ? "" : shown(std::ranges::min(values));
        case SumFunction::Sum: break;
        }
        return shown(sum);
    }

    int customers_;
    int months_;
    std::vector<Sale> sales_;
};

class EachFunction : public CrossTabPrint, public testing::WithParamInterface<SumFunction> {};

INSTANTIATE_TEST_SUITE_P(, EachFunction,
                         testing::Values(SumFunction::Average, SumFunction::Count, SumFunction::Maximum,
                                         SumFunction::Minimum, SumFunction::Sum));

TEST_P(EachFunction, GivesTheRightFiguresOverSeveralPagesAndWhenPrintedTwice)
{
    const Sales sales(61, 4);
    AddCrossTab(report, sales.Write(scratch, GetParam()));

    QStringList expected = sales.Lines(GetParam());
    // The headings come again on each page, so they are taken out and counted apart: 2 pages are
    // expected. The second run must find nothing left of the first one's totals.
    const QString headings = expected.takeFirst();
    for (int run = 0; run < 2; ++run) {
        QStringList lines = Printed();
        EXPECT_EQ(lines.removeAll(headings), 2);
        EXPECT_EQ(lines, expected);
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_P(EachFunction, GivesTheRightFiguresInEveryPrintOfAFrame)
{
    const Sales sales(6, 3);
    tsBand& body = FixedBand(TwoRowSection(), BandType::Body, 300);
    AddEmbeddedCrossTab(body, {0, 0, 620, 280}, sales.Write(scratch, GetParam()));
    // The outer body prints for the rows 1 and 2, and the cross-tab must come out whole, with the
    // same totals, both times.
    EXPECT_EQ(Printed(), sales.Lines(GetParam()) + sales.Lines(GetParam()));
}

/// How many columns of the cross-tab fit between the margins, each whole.
int ColumnsInside(const tsCrossTabSection& section, const PtrDevice& device)
{
    // The last object of the body stands for the first column's cell; each further column lies its
    // width less 1 to the right. With a right edge of 160, a width of 61 and an area of 400, the
    // edges at 160, 220, 280 and 340 fit, but not the one at 400: 4 columns.
    const tsRectangle& cell = *Band(section, BandType::Body).aObjList.back();
    int columns = 0;
    while (cell.AbsRight() + columns * (cell.AbsWidth() - 1) < device.LogPrintAreaWidth())
        ++columns;
    return columns;
}

TEST_P(EachFunction, ShowsOnlyTheColumnsInsideTheMargin)
{
    const Sales sales(7, 12);
    const tsCrossTabSection& section = AddCrossTab(report, sales.Write(scratch, GetParam()));
    ASSERT_EQ(report.PrintStart(*report.oPrinter), PrintGoOn);
    const int inside = ColumnsInside(section, *report.oPrinter);
    // If the 12 months fitted, the test would prove nothing about cutting off.
    ASSERT_LT(inside, 12);
    EXPECT_EQ(FirstPageTexts(), sales.Lines(GetParam(), inside).join(u' ').split(u' '));
    report.PrintEnd(*report.oPrinter);
}

TEST_P(EachFunction, ShowsOnlyTheColumnsInsideTheMarginInAFrame)
{
    const Sales sales(7, 12);
    tsBand& body = FixedBand(TwoRowSection(), BandType::Body, 300);
    const tsCrossTabSection& section =
        AddEmbeddedCrossTab(body, {0, 0, 620, 280}, sales.Write(scratch, GetParam()));
    ASSERT_EQ(report.PrintStart(*report.oPrinter), PrintGoOn);
    const int inside = ColumnsInside(section, *report.oPrinter);
    ASSERT_LT(inside, 12);
    const QStringList once = sales.Lines(GetParam(), inside).join(u' ').split(u' ');
    EXPECT_EQ(FirstPageTexts(), once + once);
    report.PrintEnd(*report.oPrinter);
}

TEST_F(CrossTabPrint, ColumnsPastTheMarginCostOnlyTheCellsThatHoldAValue)
{
    // Every row has a column of its own. All pages are passed over, looking for one past the last, and that
    // takes the totals all the same; looking up each column of each line for them took time with the square
    // of the rows.
    constexpr int rows = 20'000;
    std::vector<Row> numbers;
    for (int row = 1; row <= rows; ++row)
        numbers.push_back({row});
    MakeData("N N 5", numbers);
    AddCrossTab(report, {"T.DBF", "T.N", "T.N", "1", SumFunction::Count, "9"});
    PtrDevice& device = *report.oPrinter;
    device.SetPageNums(true);
    device.SetFromPage(rows);
    device.SetToPage(rows);
    EXPECT_THAT(Printed(), IsEmpty());
    // The user hears once of the columns that the page has no room for.
    const QStringList told = Prompted().Shown();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[0].contains(QString(" of its %1 columns").arg(rows))) << told[0].toStdString();
    EXPECT_EQ(told[1], tsLangString(Text::RangeBeyondReport));
}

TEST_F(CrossTabPrint, TellsOnceARunHowManyColumnsThePageLeavesOut)
{
    constexpr int columns = 40;
    std::vector<Row> numbers;
    for (int row = 1; row <= columns; ++row)
        numbers.push_back({row});
    MakeData("N N 5", numbers);
    AddCrossTab(report, {"T.DBF", "'x'", "T.N", "1", SumFunction::Count, "9"});
    const QStringList lines = Printed();
    ASSERT_FALSE(lines.isEmpty());
    // One heading for each column shown, as the heading of the totals is cut off as well. If 12
    // fitted, the message would speak of 28 out of 40.
    const auto shown = lines.front().split(' ', Qt::SkipEmptyParts).size();
    ASSERT_LT(shown, columns);
    const QString told = tsLangString(Text::CrossTabColumnsLeftOut).arg(columns - shown).arg(columns);
    EXPECT_THAT(Prompted().Shown(), ElementsAre(told));
    // The next run tells again.
    Printed();
    EXPECT_THAT(Prompted().Shown(), ElementsAre(told, told));
}

TEST_F(CrossTabPrint, TotalsOfAveragesAreAveragesOfTheValues)
{
    AddCrossTab(report, SmallMatrix(SumFunction::Average));
    // A has 1, 2 and 3, which average 2.00, while its cells 1.50 and 3.00 would average 2.25.
    // Likewise X gives (1 + 4 + 2) / 3 = 2.33, and the whole 15 / 5 = 3.00.
    EXPECT_THAT(Printed(), ElementsAre("X Y Average", "A 1.50 3.00 2.00", "B 4.00 0.00 4.00",
                                       "C 0.00 5.00 5.00", "Average 2.33 4.00 3.00"));
}

TEST_F(CrossTabPrint, ATriggeredOnePrintsWholeEachTimeAlsoFromItsFile)
{
    AddTriggeredCrossTab(TwoRowSection(), "Two.N", SmallMatrix());
    const QByteArray saved = Saved(report);
    report.DestroySections();
    Load(report, saved);
    EXPECT_EQ(Saved(report), saved);
    EXPECT_EQ(Printed(), smallSums + smallSums);
}

TEST_F(CrossTabPrint, AFrameThatWasCutOffDoesNotInflateItsNextPrint)
{
    tsBand& body = FixedBand(TwoRowSection(), BandType::Body, 300);
    tsCrossTabSection& section = AddEmbeddedCrossTab(body, {0, 0, 620, 280}, SmallMatrix());
    Band(section, BandType::Body).cEjectWhen = "Two.N = 1 .and. Row.Row = 'B'";
    const QByteArray saved = Saved(report);
    report.DestroySections();
    Load(report, saved);
    EXPECT_EQ(Saved(report), saved);
    // The first print ends after B, without C and the totals. The second must start from zero:
    // with A and B counted twice, X would add up to 14.
    EXPECT_EQ(Printed(), smallSums.first(3) + smallSums);
}

TEST_F(CrossTabPrint, AReprintAddsNothingToTheTotals)
{
    tsCrossTabSection& section = AddCrossTab(report, SmallMatrix());
    // In row B the note has 90 lines, which takes the report to a second page with headings of its
    // own.
    tsField& note =
        AddField(Band(section, BandType::Body),
                 "iif(Row.Row = 'B', Replicate('note' + Chr(13) + Chr(10), 90), '')", {520, 0, 80, 20});
    note.VertShrink = true;

    QStringList lines = Printed();
    EXPECT_EQ(lines.removeAll(smallSums.first()), 2);
    // If B were counted again on the new page, the total of X would be 11 instead of 7.
    EXPECT_EQ(lines.last(), smallSums.last());
}

TEST_F(CrossTabPrint, StartingOverMidwayLeavesNothingInTheTotals)
{
    tsBand& body = Band(AddCrossTab(report, SmallMatrix()), BandType::Body);
    ASSERT_EQ(report.PrintStart(*report.oPrinter), PrintGoOn);
    body.lForceEject = true;
    FirstPageTexts(false);
    FirstPageTexts();
    body.lForceEject = false;
    // The two passes above ended early at a forced eject. Asking for page 1 starts over, and what
    // they had gathered must be gone.
    EXPECT_EQ(FirstPageTexts(), smallSums.join(u' ').split(u' '));
    report.PrintEnd(*report.oPrinter);
}

TEST_F(CrossTabPrint, FollowsFilterSortGroupsAndPrintWhen)
{
    tsCrossTabSection& section = AddCrossTab(report, SmallMatrix());
    section.DataSource()->cFilterExp = "T.V <> 2";
    section.DataSource()->lOptimizeSort = false;
    section.SetSortOrder("T.V DESC", false);
    Band(section, BandType::Body).cPrintWhen = "Row.Row <> 'B'";
    // The condition changes from false to true at C, so the first group closes after B, and its
    // footer reads B though that row is not printed.
    AddGroup(section, "Late", "Row.Row > 'B'");
    AddField(Band(section, GroupFooterType(0)), "'up to ' + Row.Row");

    // The 4 of the unprinted row B is missing from the totals: X adds up to 1, not 5.
    EXPECT_THAT(Printed(), ElementsAre("X Y Sum", "A 1.00 3.00 4.00", "up to B", "C 0.00 5.00 5.00",
                                       "up to C", "Sum 1.00 8.00 9.00"));
}

TEST_F(CrossTabPrint, SumsValuesAsTheirPictureShowsThem)
{
    MakeData("V N 7 2", {{1000.4}, {1000.4}, {-0.6}});
    AddCrossTab(report, {"T.DBF", "'A'", "'X'", "T.V", SumFunction::Sum, "@( 99,999"});
    // Shown without decimals the values are 1,000, 1,000 and -1, which make 1,999; the exact sum
    // 2000.2 would show 2,000.
    EXPECT_EQ(Printed().last(), "Sum 1,999 1,999");
}

TEST_F(CrossTabPrint, BinaryFractionsDoNotTipAnAverage)
{
    // In doubles, the first two add up to a little less than 0.05.
    MakeData("V N 10 2", {{100000.15}, {-100000.10}});
    AddCrossTab(report, {"T.DBF", "'A'", "'X'", "T.V", SumFunction::Average, "9999999.99"});
    // The exact average is 0.025, which rounds up to 0.03; from a sum a little below 0.05 it would
    // come out as 0.02.
    EXPECT_EQ(Printed().last(), "Average 0.03 0.03");
}

TEST_F(CrossTabPrint, ARowThatIsFilteredOutMayFailToGiveAValue)
{
    MakeData("AMOUNT N 3, QTY N 1", {{7, 0}, {9, 2}, {6, 3}});
    for (const auto& [function, totals] :
         {std::pair{SumFunction::Sum, "Sum 6.50 6.50"}, {SumFunction::Maximum, "Maximum 4.50 4.50"}}) {
        report.DestroySections();
        const tsCrossTabSection& section =
            AddCrossTab(report, {"T.DBF", "'A'", "'X'", "T.Amount / T.Qty", function, "99.99"});
        // Leaves out the row with 7 / 0, whose division must not end the run. The others give 9 /
        // 2 = 4.5 and 6 / 3 = 2.
        section.DataSource()->cFilterExp = "T.Qty > 0";
        EXPECT_EQ(Printed().value(2), totals);
    }
}

TEST_F(CrossTabPrint, AnEmptyCellShowsNothingOfItsPicture)
{
    // Each picture has signs of its own, such as a comma or a currency sign, that could show in
    // the cell of B and Y, which has no values.
    for (const char* picture : {"9,999.99", "@R $9,999.99", "@( 9,999.99"}) {
        report.DestroySections();
        CrossTabSpec spec = SmallMatrix(SumFunction::Minimum);
        spec.summaryPicture = picture;
        AddCrossTab(report, spec);
        EXPECT_EQ(Printed().value(2).remove("$ "), "B 4.00 4.00") << picture;
    }
}

TEST_F(CrossTabPrint, SummarisesAQuery)
{
    const SqliteDatabase database;
    // The NULL beside the 5 must add nothing, and the row Z is left to the filter; the rest add up
    // to smallSums, with 0.75 + 2.25 = 3 for A and X.
    database.Execute({"CREATE TABLE t (r VARCHAR(3), c VARCHAR(1), v DECIMAL(6, 2))",
                      "INSERT INTO t VALUES ('C', 'Y', NULL), ('C', 'Y', 5), ('A', 'X', 0.75), ('B', 'X', 4),"
                      "('A', 'Y', 3), ('A', 'X', 2.25), ('Z', 'Z', 50)"});
    tsDataSource& source = *AddCrossTab(report, SmallMatrix()).DataSource();
    auto query = std::make_unique<tsSQLQuery>(&source, database.DataSource(), QString(), nullptr);
    query->oPrimary = std::make_unique<tsSQLTable>(query.get());
    query->oPrimary->cTable = query->oPrimary->cAbsName = query->cSQLFrom = "t";
    source.SetPrimary(std::move(query));
    source.cFilterExp = "t.r <> 'Z'";

    const QByteArray saved = Saved(report);
    report.DestroySections();
    Load(report, saved);
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(Printed(), smallSums);
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(CrossTabPrint, SummarisesTextsAndDates)
{
    // A count goes through the picture of the values, unless that would garble it.
    MakeData("C C 1, NAME C 8, DAY D, V N 5 2", {{"X", "pear", Date(2024, 1, 31), 1.5},
                                                 {"X", "apple", Date(1999, 12, 1), 2.25},
                                                 {"Y", "fig", Date(2024, 2, 1), 0.5}});
    // The totals stand in the third line, after the headings and the single row A. Their last
    // figure covers both columns: apple is the least of the three names, and 02/01/24 the latest
    // day.
    for (const auto& [summary, function, totals] :
         {std::tuple{"T.Name", SumFunction::Minimum, "Minimum apple fig apple"},
          {"T.Day", SumFunction::Maximum, "Maximum 01/31/24 02/01/24 02/01/24"},
          {"T.C", SumFunction::Count, "Count 2 1 3"},
          {"T.Day", SumFunction::Count, "Count 2 1 3"},
          {"T.V", SumFunction::Count, "Count 2.00 1.00 3.00"}}) {
        report.DestroySections();
        AddCrossTab(report, {"T.DBF", "'A'", "T.C", summary, function});
        EXPECT_EQ(Printed().value(2), totals);
    }
}

TEST_F(CrossTabPrint, AnUnknownFunctionPrintsNoCells)
{
    // The run still starts and the row headings print, but the error text takes the place of the
    // figures.
    AddCrossTab(report, SmallMatrix(SumFunction{0}));
    ASSERT_EQ(report.PrintStart(*report.oPrinter), PrintGoOn);
    EXPECT_THAT(FirstPageTexts().join(u' ').toStdString(), HasSubstr("A B C Internal Error"));
    report.PrintEnd(*report.oPrinter);
}

TEST_F(CrossTabPrint, AbortsRatherThanPrintAWrongFigureAndRecovers)
{
    tsCrossTabSection& section = AddCrossTab(report, SmallMatrix());
    ASSERT_EQ(Printed(), smallSums);
    const QByteArray saved = Saved(report);

    // With 99.99 as the picture, 4 * 30 = 120 and 5 * 30 = 150 do not fit; T.R is text, which
    // cannot be summed; the third fails only at the value 3, in the midst of gathering the data.
    for (const auto& [summary, complaint] : {std::pair{"T.V * 30", "too large for its summary picture"},
                                             {"T.R", "only numbers"},
                                             {"iif(T.V = 3, T.V + 'x', T.V)", "preparing the data"}}) {
        section._SetValues({.cSumExp = summary, .bSumBlk = section.ExpBlk(summary)});
        EXPECT_THAT(Printed(), IsEmpty()) << summary;
        // Emptied at once, so that the next pass sees only its own complaints.
        EXPECT_THAT(std::exchange(Prompted().errors, {}).join(u'\n').toStdString(), HasSubstr(complaint));
    }

    section._SetValues({.cSumExp = "T.V", .bSumBlk = section.ExpBlk("T.V")});
    EXPECT_EQ(Printed(), smallSums);
    EXPECT_EQ(Saved(report), saved);
}

} // namespace
} // namespace tessaly::test
