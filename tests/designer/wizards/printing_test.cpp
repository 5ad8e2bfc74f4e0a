// What the wizards' reports print, as they come.

#include "designer/sectiondialogs/col_setup_dlg.h"
#include "designer/sectiondialogs/page_setup_dlg.h"
#include "designer/wizards/wizard_fixture.h"
#include "engine/datasources/data_source.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/model/band.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/support/language.h"
#include "engine/support/texts/common.h"
#include "harness/host.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/sql_databases.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "ui/controls/font_dlg.h"

#include <QImage>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <vector>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WizardReports = WizardTest;

/// The wizards over one table of an SQL database, the only source.
class SqlWizardReports : public WizardTest {
protected:
    /// Makes the table "sales" with these columns and rows.
    void Sell(const QString& columns, const QString& rows)
    {
        // The columns and rows go into the statements as they stand, so they must be written as
        // SQL, such as "('North', 1, 10.25)".
        database.Execute({"CREATE TABLE sales (" + columns + ")", "INSERT INTO sales VALUES " + rows});
        sources = {{"sales", "Sales", database.DataSource(), true}};
    }

    /// Runs the wizard once it has chosen the table, with the names of the fields that the page with the
    /// list `fieldsOn` offers.
    void RunOnSales(Wizard wizard, const char* fieldsOn,
                    const std::function<void(WizardUser&, const QStringList&)>& script)
    {
        // The script gets the field names from the list itself and can refer to them by position,
        // in the order of the table's columns.
        Run(wizard, [&](WizardUser& user) {
            user.SelectTable("Sales");
            script(user, user.GoToPageWith(fieldsOn).List("AvailableBox").Texts());
        });
    }

    // A member, so that the database outlives the wizard. The report still reads its rows when it
    // is printed after the run.
    const SqliteDatabase database;
};

// An entry of the filter page's "TypeBox". The tests pass it to `Filter` as the kind of
// comparison.
constexpr char startingWith[] = "equal to, or starting with";

/// Those of a page, without title, date and page number.
QStringList BelowHeader(const Pdf& pdf, int page = 1)
{
    // The title takes one line, and the date and page number share the second. A page with fewer
    // lines gives an empty list.
    return pdf.Lines(page).mid(2);
}

// Leaves the user on the page with the title, so a test must go to the next page it needs.
void Name(WizardUser& user, const QString& title, const QString& comments = {})
{
    Type(user.GoToPageWith("Comments"), "Title", title);
    Type(user.Page(), "Comments", comments);
}

/// The first rows, or columns, of the picture's runs of ink that lie at least `apart` from the run before.
std::vector<int> InkStarts(const QImage& image, Qt::Orientation along, int apart)
{
    // The transformation swaps x and y. Columns become rows, and one loop over rows serves both
    // directions.
    const QImage turned = along == Qt::Vertical ? image : image.transformed(QTransform(0, 1, 1, 0, 0, 0));
    std::vector<int> starts;
    // Starts far enough back for ink in the very first row to count as the start of a run.
    int last = -apart;
    for (int y = 0; y < turned.height(); ++y) {
        // One dark pixel is enough for a row. The second condition ends the search as soon as it
        // is found.
        for (int x = 0; x < turned.width() && last != y; ++x) {
            // Light pixels count as paper, so that the soft edges of letters don't stretch a run.
            if (qGray(turned.pixel(x, y)) > 200)
                continue;
            // With `apart` 16 and ink in rows 5 to 12, 18 to 25 and 45 to 50, the starts are 5 and
            // 45. Row 18 follows row 12 by 6 and belongs to the same run, while row 45 follows row
            // 25 by 20.
            if (y - last >= apart)
                starts.push_back(y);
            last = y;
        }
    }
    return starts;
}

// Combines sorting, grouping, a renamed heading and two filters. The region is sorted and grouped
// by but was not chosen as a field, so it shows up just through the breaks between groups.
TEST_F(WizardReports, ListSortedGroupedAndFilteredRows)
{
    Run(StandardReportWizard, [](WizardUser& user) {
        Name(user, "Best customers");
        user.SelectTable("CUSTOMER");
        user.ChooseFields({"Customer.Company", "Customer.City", "Customer.Credit", "Customer.Active"});
        Choose(user.Page(), "SelectedBox", 2);
        Type(user.Page(), "Heading", "Credit limit in force");
        user.SortBy("Customer.Region");
        user.SortBy("Customer.Company");
        user.GroupBy("Customer.Region");
        user.Filter("Customer.Contact", "\"Greta\"", startingWith);
        user.Filter("Customer.Credit", "7000", "greater than");
        user.Finish();
    });
    const Pdf pdf = Printed();
    const QString headings = "COMPANY CITY Credit limit in force ACTIVE";
    EXPECT_EQ(pdf.Lines(1).front(), "Best customers");
    // The headings are repeated for each of the three regions. In the last one the two customers
    // come in the order of their company names, which is the second sort field.
    EXPECT_THAT(BelowHeader(pdf), ElementsAre(headings, "Yarrowmere Supply Eastholm 11250.00 .T.", headings,
                                              "Rookwater Stores Norvale 10000.00 .T.", headings,
                                              "Alderwick Stores Sunmere 7500.00 .T.",
                                              "Fernhollow Market Palmquay 7750.00 .T."));
}

// Checks positions in the designed report and not just its text. It relies on the order in which
// the wizard adds the objects to each band.
TEST_F(WizardReports, LayOutThePageHeaderAndTheInnermostGroupHeader)
{
    Run(StandardReportWizard, [](WizardUser& user) {
        user.SelectTable("ORDERS");
        user.ChooseFields({"Orders.Orderno", "Orders.Custno", "Orders.Ordered", "Orders.Amount"});
        // The first pass makes the outer group and the second the inner one.
        for (const char* field : {"Orders.Paid", "Orders.Shipvia"}) {
            user.SortBy(field);
            user.GroupBy(field);
        }
        Click(user.GoToPageWith("GreenBar"), "GreenBar");
        user.Finish();
    });
    EXPECT_EQ(BelowHeader(Printed()).value(0), "ORDERNO CUSTNO ORDERED AMOUNT");

    const auto& items = Band(Section(), BandType::PageHeader).aObjList;
    ASSERT_EQ(items.size(), 3U);
    const tsRectangle &date = *items[0], &pageNumber = *items[1], &title = *items[2];
    const int width = Section().HPrintAreaExtent();
    EXPECT_EQ(date.WinLeft(), 0);
    // Flush with the right end: in an area of 720, a number 60 wide would start at 720 + 1 - 60 =
    // 661. It shares its top with the date, so both print as one line.
    EXPECT_EQ(pageNumber.Origin(), QPoint(width + 1 - pageNumber.AbsWidth(), date.WinTop()));
    // Centred means equal space on both sides. The comparison is doubled to stay in whole numbers,
    // and 1 is allowed for an odd remainder: a title 101 wide in 720 starts at 309, which gives
    // 719.
    EXPECT_NEAR(2 * title.WinLeft() + title.AbsWidth(), width, 1);

    // The outer header takes no room. The headings stand in the inner one, so they are not printed
    // twice where both groups begin together.
    EXPECT_EQ(Band(Section(), GroupHeaderType(0)).nCanvasHeight, 0);
    const tsBand& inner = Band(Section(), GroupHeaderType(1));
    const tsBand& body = Band(Section(), BandType::Body);
    ASSERT_EQ(inner.aObjList.size(), 4U);
    EXPECT_EQ(inner.nCanvasHeight, 9 + body.nCanvasHeight);
    // Object 0 of the body is the shading, so the columns start at index 1 there but at 0 in the
    // header.
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(inner.aObjList[column]->WinLeft(), body.aObjList[column + 1]->WinLeft()) << column;

    // The shading ends with the last column, short of the margin.
    const tsRectangle &bar = *body.aObjList[0], &last = *body.aObjList.back();
    EXPECT_EQ(bar.WinLeft() + bar.AbsWidth(), last.WinLeft() + last.AbsWidth());
    EXPECT_LT(bar.AbsWidth(), width);
}

// The title is too long for one line, so it must wrap on the title page and again in the header of
// the list. The comments typed with it must not appear.
TEST_F(WizardReports, ShadeEveryOtherRowOfAWideTableBehindATitlePage)
{
    const QString title = "All customers of the trading company, with their addresses and credit limits";
    Run(StandardReportWizard, [&](WizardUser& user) {
        Name(user, title, "Not to be printed.");
        user.SelectTable("CUSTOMER");
        Click(user.GoToPageWith("SelectAllBtn"), "SelectAllBtn");
        Click(user.GoToPageWith("GreenBar"), "GreenBar");
        Click(user.Page(), "TitlePage");
        user.Finish();
    });
    const Pdf pdf = Printed();
    // The title page is a section of its own in front, which makes the list section 2.
    EXPECT_EQ(report->SectionNo(), 2);
    EXPECT_EQ(pdf.Lines(1).join(u' '), title);
    EXPECT_THAT(pdf.Lines(2).mid(0, 2).join(u' '), title);

    // At the right end of the shading, which is that of the columns, there is nothing but the shading.
    const tsBand& body = Band(Section(), BandType::Body);
    const tsRectangle& bar = *body.aObjList[0];
    const int rowHeight = body.nCanvasHeight;
    // Cuts a strip one pixel wide out of the second page, 2 pixels inside the right end of the
    // shading. The 96 leads from the left edge of the paper to that of the print area, from which
    // the bar's position counts.
    const QImage edge = pdf.Render(2).copy(96 + bar.WinLeft() + bar.AbsWidth() - 2, 300, 1, 600);
    const std::vector<int> bars = InkStarts(edge, Qt::Vertical, 2);
    // The strip may begin in the middle of a bar, so the first ones are left out of the
    // measurement.
    ASSERT_GT(bars.size(), 4U);
    // Every other row is shaded, so two bars begin two rows apart: 32 pixels for rows of 16.
    EXPECT_NEAR(bars[3] - bars[2], 2 * rowHeight, 2);
}

// Many small groups spread over several pages make it likely that a group begins at the foot of
// one. Its headings must then move to the next page together with the first row.
TEST_F(WizardReports, NeverEndAPageWithTheHeadingsAlone)
{
    Run(StandardReportWizard, [](WizardUser& user) {
        user.SelectTable("CUSTOMER");
        const auto picks = Picks("ORDERS");
        user.ChooseInTree(1, "Add Table...");
        user.ChooseFields(
            {"Customer.Region", "Customer.Company", "Orders.Orderno", "Orders.Amount", "Orders.Shipvia"});
        for (const char* field : {"Customer.Region", "Customer.Company"}) {
            user.SortBy(field);
            user.GroupBy(field);
        }
        user.Finish();
    });
    const Pdf pdf = Printed();
    ASSERT_GT(pdf.PageCount(), 1);
    for (int page = 1; page <= pdf.PageCount(); ++page) {
        const QStringList lines = BelowHeader(pdf, page);
        // `value` gives an empty text for a page without lines, where taking the last element
        // directly would fail.
        EXPECT_NE(lines.value(lines.size() - 1), "REGION COMPANY ORDERNO AMOUNT SHIPVIA")
            << "page " << page << ":\n"
            << lines.join('\n').toStdString();
    }
}

// Prints one block per record instead of a table, in italics, with a long memo as the last field.
TEST_F(WizardReports, PrintFormsInTheChosenFontWithTheWholeOfALastMemo)
{
    Run(StandardReportWizard, [](WizardUser& user) {
        // An empty title falls back to "New Report", as the first line of the print shows.
        Name(user, "");
        user.SelectTable("PRODUCTS");
        user.ChooseFields({"Products.Name", "Products.Price", "Products.Stock", "Products.Notes"});
        const auto font = Drive<tsFontDlg>([](tsFontDlg& dialog) {
            Click(dialog, "ItalicBtn");
            Click(dialog, "OkBtn");
        });
        Click(user.Page(), "FontBtn");
        user.SortBy("Products.Category");
        user.GroupBy("Products.Category");
        // Shading is switched on before the form layout is chosen. That layout has no shaded rows,
        // so the box must become disabled, and the section must end up without variables.
        Click(user.GoToPageWith("GreenBar"), "GreenBar");
        Click(user.Page(), "FormView");
        EXPECT_FALSE(user.Page().Get("GreenBar").isEnabled());
        user.Finish();
    });
    const Pdf pdf = Printed();
    EXPECT_EQ(pdf.Lines(1).front(), "New Report");
    EXPECT_THAT(BelowHeader(pdf).mid(0, 3), ElementsAre("NAME: Ginger Loaf", "PRICE: 8.18", "STOCK: 674"));
    EXPECT_TRUE(Section().aVars.empty());
    // The cast to a reference throws if the first object has no font, so the test fails in that
    // case as well.
    EXPECT_TRUE(dynamic_cast<FontSettings&>(*Band(Section(), BandType::Body).aObjList.front()).FontItalic);

    // Line breaks and runs of blanks are folded in both texts, since the PDF wraps the memo at
    // other places. The check on the size makes sure that the memo is long enough to need several
    // lines.
    const QString note = Section().ExpBlk("Products.Notes")().AsText().simplified();
    EXPECT_GT(note.size(), 80);
    EXPECT_TRUE(pdf.PageTexts().join(u' ').simplified().contains(note));
}

// A heading far wider than its column must wrap, whichever layout is chosen, and must not push
// anything off the page.
TEST_F(WizardReports, WrapALongHeadingAndKeepEverythingOnThePage)
{
    const QString heading = "The full trading name under which the customer is registered, as printed on "
                            "every invoice, on every delivery note and on every statement of account";
    for (const char* layout : {"FormView", "TableView"}) {
        SCOPED_TRACE(layout);
        Run(StandardReportWizard, [&](WizardUser& user) {
            user.SelectTable("CUSTOMER");
            user.ChooseFields({"Customer.Company", "Customer.City"});
            Choose(user.Page(), "SelectedBox", 0);
            Type(user.Page(), "Heading", heading);
            Click(user.GoToPageWith(layout), layout);
            user.Finish();
        });
        const int width = Section().HPrintAreaExtent();
        const tsBand& header = Band(Section(), BandType::PageHeader);
        const tsBand& body = Band(Section(), BandType::Body);
        // Both bands are checked object by object against the right edge of the print area.
        for (const tsBand* band : {&header, &body}) {
            for (const auto& object : band->aObjList)
                EXPECT_LE(object->WinRight(), width + 1);
        }
        const QString printed = Printed().PageTexts().join(u' ').simplified();
        // The end of the long heading is among the words looked for. It would be missing if the
        // heading were cut off rather than wrapped.
        for (const char* words : {"Nettlecombe Cafe", "statement of account", "Dawnport"})
            EXPECT_TRUE(printed.contains(words)) << words;

        const tsRectangle& company = *body.aObjList.front();
        // The form layout puts two labels and two values in the body, hence four objects. The
        // table layout has just the two values there, with the headings in the page header.
        if (body.aObjList.size() == 4) {
            const tsRectangle &label = *body.aObjList[1], &city = *body.aObjList[2];
            // The wrapped label may take at most half the width and must leave a third for the
            // value. The next field starts below the label's last line, although the company name
            // itself is shorter.
            EXPECT_LE(label.AbsWidth(), width / 2);
            EXPECT_GE(width - company.WinLeft(), width / 3);
            EXPECT_GE(city.WinTop(), label.WinTop() + label.AbsHeight());
        } else {
            // The date, the page number and the title come first in the header, so index 3 is the
            // first heading.
            const tsRectangle& companyHeading = *header.aObjList[3];
            EXPECT_EQ(companyHeading.AbsWidth(), company.AbsWidth());
            // Says in whole numbers that the heading is more than one and a half times as high as
            // the value, and so has wrapped: above 24 for a value of 16.
            EXPECT_GT(2 * companyHeading.AbsHeight(), 3 * company.AbsHeight());
        }
    }
}

TEST_F(WizardReports, LetTheRowsOfATableGrowWithTheirMemos)
{
    Run(StandardReportWizard, [](WizardUser& user) {
        user.SelectTable("PRODUCTS");
        user.ChooseFields({"Products.Prodno", "Products.Price", "Products.Notes"});
        Click(user.GoToPageWith("GreenBar"), "GreenBar");
        user.Finish();
    });
    // Read before printing moves the table, so it is the memo of the first product, P001.
    const QString note = Section().ExpBlk("Products.Notes")().AsText().simplified();
    // The memo must follow the price without a break. Text of the next row in between would mean
    // that the row had not grown and the two overlapped.
    EXPECT_TRUE(Printed().Lines(1).join(u' ').contains("P001 17.53 " + note));
}

// The page and column dialogs are opened from the wizard, and what is set there must reach the
// finished report.
TEST_F(WizardReports, FollowThePageAndColumnsSetOnTheStylePage)
{
    Run(StandardReportWizard, [](WizardUser& user) {
        user.SelectTable("ORDERS");
        user.ChooseFields({"Orders.Orderno", "Orders.Ordered", "Orders.Amount"});
        const auto page = Drive<tsPageSetupDlg>([](tsPageSetupDlg& dialog) {
            Click(dialog, "LandscapeBtn");
            Click(dialog, "OkBtn");
        });
        Click(user.GoToPageWith("PageSetup"), "PageSetup");
        const auto columns = Drive<tsColSetupDlg>([](tsColSetupDlg& dialog) {
            // The last entry of the list is chosen first, and the column sizes are typed over it.
            // Three columns of 2.8 with two gaps of 0.3 come to 9 across.
            Choose(dialog, "LabelNameList", dialog.List("LabelNameList").Count() - 1);
            Type(dialog, "ColsEdit", "3");
            Type(dialog, "WidthEdit", "2.8");
            Type(dialog, "HGapEdit", "0.3");
            Click(dialog, "Left2RightBtn");
            Click(dialog, "OkBtn");
        });
        Click(user.Page(), "ColumnSetup");
        user.Finish();
    });
    const Pdf pdf = Printed();
    EXPECT_GT(pdf.PageSizes().front().width(), pdf.PageSizes().front().height());
    // The headings appear once, while the rows run from left to right: the next line holds three
    // orders side by side.
    EXPECT_EQ(BelowHeader(pdf).value(0), "ORDERNO ORDERED AMOUNT");
    EXPECT_THAT(BelowHeader(pdf).value(1).toStdString(),
                testing::MatchesRegex("10001 .* 10002 .* 10003 .* 930.60"));
}

TEST_F(SqlWizardReports, ApplyTwoConditionsToAnSqlSource)
{
    // Five rows chosen to test the limits of both conditions: one has exactly the amount of 100,
    // one is below it and one lies in the excluded region.
    Sell("region VARCHAR(8), seller VARCHAR(12), amount DOUBLE, remark TEXT",
         "('North', 'Cole', 1234567.5, 'By post'), ('South', 'Abel', 900, NULL), ('East', 'Dunn', 20, NULL), "
         "('North', 'Bach', 100, NULL), ('East', 'Egan', 450.25, NULL)");
    RunOnSales(StandardReportWizard, "SelectedBox", [](WizardUser& user, const QStringList& fields) {
        ASSERT_EQ(fields.size(), 4);
        user.ChooseFields(fields.mid(1));
        user.SortBy(fields[0]);
        user.SortBy(fields[1]);
        user.GroupBy(fields[0]);
        user.Filter(fields[0], "\"South\"", startingWith);
        // "is not" and "or equal to" act on the field whose condition was set last, so each
        // follows its own call of `Filter`.
        Choose(user.Page(), "IsBox", "is not");
        user.Filter(fields[2], "100", "greater than");
        Click(user.Page(), "OrEqualTo");
        user.Finish();
    });
    const QString headings = "seller amount remark";
    // Abel drops out for the region and Dunn for an amount of 20, while Bach stays with exactly
    // 100. East comes before North, and a remark that is NULL prints nothing.
    EXPECT_THAT(BelowHeader(Printed()),
                ElementsAre(headings, "Egan 450.25", headings, "Bach 100.00", "Cole 1234567.50 By post"));
}

// Compares the ink on the rendered page with the measures of two label formats, one for each paper
// size.
TEST_F(WizardReports, SpaceLabelsAsTheirFormatSays)
{
    struct Stock {
        const char* name;
        double paperLength, top, left, down, across; // inches
        int rows;
    };
    for (const Stock& stock :
         {Stock{"A4, 3 across, 7 down: 63.5 x 38.1 mm", 11.69, 0.596, 0.285, 1.5, 2.598, 7},
          {"Letter, 3 across, 10 down: 2 5/8 x 1 in", 11, 0.5, 0.188, 1, 2.75, 10}}) {
        SCOPED_TRACE(stock.name);
        Run(LabelReportWizard, [&](WizardUser& user) {
            user.SelectTable("CUSTOMER");
            Choose(user.GoToPageWith("LabelNameList"), "LabelNameList", stock.name);
            Click(user.Page(), "Left2RightBtn");
            user.ChooseFields({"Customer.Company", "Customer.Contact", "Customer.Street", "Customer.City"});
            EXPECT_FALSE(user.Page().Get("Heading").isVisible());
            user.SortBy("Customer.Custno");
            user.Finish();
        });
        const Pdf pdf = Printed();
        // The PDF gives its sizes in points, 72 to the inch.
        EXPECT_NEAR(pdf.PageSizes().front().height() / 72, stock.paperLength, 0.02);
        EXPECT_EQ(pdf.Lines(1).front(), "Nettlecombe Cafe Bramblewick Inn Harrowmead Traders");
        // Labels side by side share their lines of text, so a sheet has four lines per row of
        // labels: 28 for the first format and 40 for the second.
        EXPECT_EQ(pdf.Lines(1).size(), 4 * stock.rows);

        // The first letters lie a few pixels inside their labels.
        const std::vector<int> tops = InkStarts(pdf.Render(1), Qt::Vertical, 16);
        const std::vector<int> lefts = InkStarts(pdf.Render(1), Qt::Horizontal, 16);
        ASSERT_EQ(std::ssize(tops), stock.rows);
        ASSERT_EQ(lefts.size(), 3U);
        // The page is rendered at 96 pixels to the inch. Row 2 of the A4 format should start at 96
        // * (0.596 + 2 * 1.5) + 5, about 350, give or take 2.
        for (int row = 0; row < stock.rows; ++row)
            EXPECT_NEAR(tops[row], 96 * (stock.top + row * stock.down) + 5, 2) << row;
        // The same across: column 1 of the Letter format is expected at 96 * (0.188 + 2.75) + 3,
        // about 285.
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(lefts[column], 96 * (stock.left + column * stock.across) + 3, 2) << column;
    }
}

// Without any choice by the user, the page must come up with a real label format and keep it in
// the finished report.
TEST_F(WizardReports, OfferALabelFormatFirst)
{
    Run(LabelReportWizard, [&](WizardUser& user) {
        user.SelectTable("CUSTOMER");
        DialogWindow& page = user.GoToPageWith("LabelNameList");
        EXPECT_EQ(page.List("LabelNameList").CurrentRow(), 1);
        EXPECT_NE(page.TextValue("LabelNameList"), tsLangString(Text::StandardReportFormat));
        EXPECT_TRUE(page.Get("ColsPerRecEdit").isEnabled());
        user.ChooseFields({"Customer.Company"});
        user.Finish();
    });
    EXPECT_NE(Section().cColLabelName.trimmed(), tsLangString(Text::StandardReportFormat));
}

// Runs the same label with five lines and with eight. The eight do not fit on one inch in the
// usual font, and the label itself must not grow.
TEST_F(WizardReports, KeepEveryLineOnALabelOfOneInch)
{
    const QStringList address{"Customer.Company", "Customer.Contact", "Customer.Street", "Customer.City",
                              "Customer.Postcode"};
    const int chosenHeight = FontSettings().FontHeight;
    for (const QStringList& lines :
         {address, address + QStringList{"Customer.Phone", "Customer.Region", "Customer.Custno"}}) {
        SCOPED_TRACE(lines.size());
        Run(LabelReportWizard, [&](WizardUser& user) {
            user.SelectTable("CUSTOMER");
            Choose(user.GoToPageWith("LabelNameList"), "LabelNameList",
                   "Letter, 3 across, 10 down: 2 5/8 x 1 in");
            user.ChooseFields(lines);
            user.Finish();
        });
        // Ten labels down make 50 lines of text with five fields and 80 with eight. A missing line
        // would mean that something was cut off or moved to another page.
        EXPECT_EQ(Printed().Lines(1).size(), 10 * lines.size());
        const tsBand& body = Band(Section(), BandType::Body);
        // The band stays one inch high, 96 units, and its lowest object must end within it.
        EXPECT_EQ(body.nCanvasHeight, 96);
        EXPECT_LE(body.MaxObjectPos(), body.nCanvasBottom);
        // Only where the chosen letters cannot fit are they made smaller.
        const auto& line = dynamic_cast<const FontSettings&>(*body.aObjList.front());
        // Compares two truths: with five lines the height must be the usual one, and with eight it
        // must differ.
        EXPECT_EQ(line.FontHeight == chosenHeight, lines.size() == 5);
    }
}

TEST_F(WizardReports, StackGroupedLabelsWithoutAFormat)
{
    Run(LabelReportWizard, [](WizardUser& user) {
        user.SelectTable("CUSTOMER");
        user.ChooseFields({"Customer.Company", "Customer.City"});
        user.SortBy("Customer.Region");
        user.GroupBy("Customer.Region");
        user.Filter("Customer.Contact", "'Greta'", startingWith);
        user.Filter("Customer.Credit", "9000", "greater than");
        user.Finish();
    });
    // Each field has a line of its own, and no heading marks the change of region. Two of Greta's
    // customers have a credit of more than 9000, which leaves four lines.
    EXPECT_THAT(Printed().Lines(1),
                ElementsAre("Yarrowmere Supply", "Eastholm", "Rookwater Stores", "Norvale"));
}

// Checks the headings and the totals of the cross-tab against sums taken straight from the table.
// The rows for the months are not compared.
TEST_F(WizardReports, TotalACrossTabInLandscape)
{
    Run(CrossTabReportWizard, [](WizardUser& user) {
        user.SelectTable("ORDERS");
        user.CrossTab("Month(Orders.Ordered)", "Orders.ShipVia", "Orders.Amount", "Sum");
        user.Filter("Orders.Amount", "300", "greater than");
        Click(user.GoToPageWith("LandscapeBtn"), "LandscapeBtn");
        user.Finish();
    });
    const Pdf pdf = Printed();
    // In points, this is a Letter page of 11 by 8.5 inches lying on its side.
    EXPECT_EQ(pdf.PageSizes().front(), QSizeF(792, 612));

    std::map<QString, double> byCarrier;
    WorkArea& orders = OpenTable("DBFNTX", SampleData() + "/ORDERS.DBF", "CHECK");
    for (; !orders.EoF(); orders.Skip()) {
        const double amount = orders.FieldGet("AMOUNT").AsDouble();
        // The same limit as in the filter above. Smaller orders add 0, and the map keeps the
        // carriers in the order of the columns.
        byCarrier[orders.FieldGet("SHIPVIA").AsText()] += amount > 300 ? amount : 0;
    }
    CloseArea(orders.Number());
    QString totals = "Sum";
    double all = 0;
    for (const auto& [carrier, sum] : byCarrier) {
        totals += u' ' + QString::number(sum, 'f', 2);
        all += sum;
    }
    EXPECT_EQ(pdf.Lines(1).front(), "Air Courier Pickup Road Sum");
    EXPECT_EQ(pdf.Lines(1).back(), totals + u' ' + QString::number(all, 'f', 2));
}

TEST_F(SqlWizardReports, TotalACrossTabOfFilteredSqlRows)
{
    Sell("region VARCHAR(8), quarter INTEGER, amount DOUBLE",
         "('North', 1, 10.25), ('North', 2, 20), ('East', 1, 5), ('North', 1, 1000), ('South', 2, 7), "
         "('East', 3, 9)");
    RunOnSales(CrossTabReportWizard, "TypeBox", [](WizardUser& user, const QStringList& fields) {
        ASSERT_EQ(fields.size(), 3);
        user.Filter(fields[0], "'South'", startingWith);
        Choose(user.Page(), "IsBox", "is not");
        user.Filter(fields[1], "3", "less than");
        user.CrossTab(fields[0], fields[1], fields[2], "Sum");
        user.Finish();
    });
    // North, quarter 1, is 10.25 + 1000 = 1010.25. The rows for South and for quarter 3 are
    // filtered out and leave no row or column behind, and East shows 0.00 in quarter 2, where it
    // has no sale.
    EXPECT_THAT(Printed().Lines(1), ElementsAre("1 2 Sum", "East 5.00 0.00 5.00",
                                                "North 1010.25 20.00 1030.25", "Sum 1015.25 20.00 1035.25"));
}

TEST_F(SqlWizardReports, CountThroughThePictureOfTheValuesThatTheyCount)
{
    // North has two sales in quarter 1 and one in quarter 2, so its line counts 2, 1 and 3,
    // whatever the amounts are.
    Sell("region VARCHAR(8), quarter INTEGER, amount DOUBLE",
         "('North', 1, 10.25), ('North', 2, 20), ('East', 1, 5), ('North', 1, 1000)");
    RunOnSales(CrossTabReportWizard, "TypeBox", [](WizardUser& user, const QStringList& fields) {
        user.CrossTab(fields[0], fields[1], fields[2], "Count");
        user.Finish();
    });
    // The amounts have decimals, and so does every cell, as a stored cross-tab's widths are measured by them.
    EXPECT_THAT(Printed().Lines(1), ElementsAre("1 2 Count", "East 1.00 0.00 1.00", "North 2.00 1.00 3.00",
                                                "Count 3.00 1.00 4.00"));
}

// The row expression names a field of CUSTOMER, but just ORDERS was chosen. The wizard must notice
// this while the user can still correct it.
TEST_F(WizardReports, RefuseACrossTabOfATableThatWasNotChosenBeforeTheReportIsMade)
{
    Run(CrossTabReportWizard, [](WizardUser& user) {
        user.SelectTable("ORDERS");
        DialogWindow& page = user.CrossTab("Customer.Region", "Orders.ShipVia", "Orders.Amount");
        user.Finish();
        // The user stays on the page with the wrong expression, and the focus is in the field that
        // has to be changed.
        EXPECT_EQ(&user.Page(), &page);
        EXPECT_EQ(page.focusWidget(), &page.Get("RowExp"));
        ASSERT_EQ(Prompted().messages.size(), 1U);
        EXPECT_THAT(Prompted().messages[0].text.toStdString(), testing::HasSubstr("row expression"));

        // Emptied so that the check at the end sees nothing but messages from the second attempt.
        Prompted().messages.clear();
        Type(page, "RowExp", "Orders.Custno");
        user.Finish();
    });
    ASSERT_TRUE(report);
    EXPECT_EQ(dynamic_cast<tsCrossTabSection&>(Section()).cRowExp, "Orders.Custno");
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

// Empty expressions are accepted without a question, unlike wrong ones. The result is still a
// cross-tab section, which can be filled in later in the designer.
TEST_F(WizardReports, MayLeaveACrossTabToBeDefinedLater)
{
    Run(CrossTabReportWizard, [](WizardUser& user) {
        user.SelectTable("ORDERS");
        user.Finish();
    });
    ASSERT_TRUE(report);
    EXPECT_TRUE(Section().IsCrossTab());
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

} // namespace
} // namespace tessaly::test
