/*
 * Builds complete reports by working the designer's own dialogs and menus, prints them to PDF
 * through the built-in printer, and compares the lines of text. The expected lines don't come from
 * the report engine: they are worked out here by reading the sample tables record by record.
 * Dialogs are answered by drivers, objects that must already exist when the command that opens the
 * dialog runs and must live until it returns. `Printed` ties it together: it prints the report,
 * saves it, reads it back, prints it again and demands the same pages.
 */
#include "structure_fixture.h"

#include "designer/datasourcedesign/data_source_tree.h"
#include "designer/datasourcedesign/sort_order_dlg.h"
#include "designer/sectiondialogs/col_setup_dlg.h"
#include "designer/sectiondialogs/cross_tab_dlg.h"
#include "designer/sectiondialogs/define_group_dlg.h"
#include "designer/sectiondialogs/group_dlg.h"
#include "designer/sectiondialogs/label_list_dlg.h"
#include "designer/sectiondialogs/variables_dlg.h"
#include "designer/structure/section_cfg_dlg.h"
#include "engine/printing/ptr_device.h"
#include "harness/locations.h"
#include "harness/pdf.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"

#include <QMenu>

#include <map>

// Reports that are built from nothing with the designer's commands alone, and then printed.

namespace tessaly::test {
namespace {

using testing::ElementsAreArray;
using testing::SizeIs;

// Opens the table read-through from its first position to the end of the file and closes its area
// again. The visitor gets the same work area each time, moved on by one record, so it must copy
// what it wants to keep. An empty table leads to no visit.
void ForEachRecord(const QString& table, const std::function<void(WorkArea&)>& visit)
{
    WorkArea& area = OpenTable("DBFNTX", SourcePath("samples/data/" + table), "REFERENCE");
    for (; !area.EoF(); area.Skip())
        visit(area);
    CloseArea(area.Number());
}

// Character fields of a DBF file are padded with blanks to their full width. Without the trimming,
// names would not match the printed words or serve as keys across tables.
QString TextIn(WorkArea& record, const char* field)
{
    return record.FieldGet(field).AsText().trimmed();
}

QString CurrentTestName()
{
    return testing::UnitTest::GetInstance()->current_test_info()->name();
}

QString Money(double amount)
{
    return QString::number(amount, 'f', 2);
}

// Adds to the designer fixture the dialog scripts, the PDF output and the expected lines that the
// tests below share.
class WholeReports : public Designing {
protected:
    WholeReports()
    {
        // The label tests need this list of formats, so it is written before a test can open the
        // label dialog.
        settings.Write("labels.sys", ReadFile(SourcePath("host/data/Labels.Sys")));
        report = &frame.AddReport();
        // Printer and paper are fixed here, since the default ones would differ between machines
        // and move the page breaks that some tests count on.
        report->oPrinter->SetPrinterByName(BuiltInPrinter().name);
        report->oPrinter->SetPaperSize(PaperLetter);
    }

    // Three drivers are nested here. The section dialog's script right-clicks the first row of the
    // tree, which opens a menu, and the menu item opens the table chooser. The two inner drivers
    // are therefore made before the click, and the outer one before the command.
    void RelateToPrimary(const QString& table)
    {
        const auto adding = Drive<tsSectionCfgDlg>([&](DialogWindow& dialog) {
            const MenuDriver choosing([](QMenu& menu) { ChooseItem(menu, "Add Table..."); });
            const auto picking = PickTable(table);
            RightClickRow(dialog.Get<DataSourceTree>("DSListBox"), 1);
        });
        RunCommand(Window(), Command::Sections);
    }

    /// Runs the sort dialog or the group dialog.
    void AddFields(Command command, const QStringList& fields)
    {
        // No dialog type is given, so one script serves both commands: the two dialogs share the
        // names of these controls.
        const auto adding = Drive([&](DialogWindow& dialog) {
            for (const QString& field : fields) {
                Choose(dialog, "FieldListBox", field);
                Click(dialog, "AddBtn");
            }
            Click(dialog, "OkBtn");
        });
        RunCommand(Window(), command);
    }

    /// Each is a name and a reset point.
    void AddSums(std::initializer_list<std::pair<QString, QString>> sums, const QString& field)
    {
        // Each sum is typed into the current entry, and "NewBtn" then starts the next one. After
        // the last sum this leaves an entry that nobody fills in, which "DeleteBtn" removes before
        // the dialog is accepted.
        const auto typing = Drive<tsVariablesDlg>([&](DialogWindow& dialog) {
            for (const auto& [name, reset] : sums) {
                Type(dialog, "NameEdit", name);
                Type(dialog, "InitialValueEdit", "0");
                Choose(dialog, "ResetLevel", reset);
                // The variable adds to itself: "PerCompany" with the field "Orders.Amount" gives
                // "PerCompany + Orders.Amount". It starts again from 0 at its reset point.
                Type(dialog, "ExpressionEdit", name + " + " + field);
                Click(dialog, "NewBtn");
            }
            Click(dialog, "DeleteBtn");
            Click(dialog, "OkBtn");
        });
        RunCommand(Window(), Command::Variables);
    }

    // Row 0 of the list is the outermost group. The line break after the name acts as the Enter
    // key and closes the inner dialog, for which no button is clicked.
    void RenameOuterGroup(const QString& name)
    {
        const auto editing = Drive<tsGroupDlg>([&](DialogWindow& dialog) {
            const auto typing = Drive<tsDefineGroupDlg>(
                [&](DialogWindow& definition) { Type(definition, "NameEdit", name + u'\n'); });
            Choose(dialog, "GroupListBox", 0);
            Click(dialog, "EditBtn");
            Click(dialog, "OkBtn");
        });
        RunCommand(Window(), Command::Group);
    }

    // The caller must hold on to the returned driver until the cross-tab dialog has been answered.
    // It uses the same fields and the same sum as `CrossedOrders`, so the two have to change
    // together.
    [[nodiscard]] static DialogDriver CrossOrdersByCarrierAndPayment()
    {
        return Drive<tsCrossTabDlg>([](DialogWindow& dialog) {
            Type(dialog, "RowExp", "Orders.Shipvia");
            Type(dialog, "ColumnExp", "If(Orders.Paid, 'Paid', 'Open')");
            Type(dialog, "SummaryExp", "Orders.Amount");
            Type(dialog, "SummaryPicture", "999999.99");
            Choose(dialog, "SummaryFunction", "Sum");
            Click(dialog, "OkBtn");
        });
    }

    /// The lines of that cross-tab below its headings, without the first word of the last.
    static QStringList CrossedOrders()
    {
        // The map keeps the carriers in alphabetical order, as the cross-tab lists its rows. A
        // carrier met for the first time starts with two zeros.
        std::map<QString, std::array<double, 2>> carriers;
        std::array<double, 2> totals{};
        ForEachRecord("ORDERS.DBF", [&](WorkArea& order) {
            const bool paid = order.FieldGet("PAID").AsLogical();
            // The flag serves as the index: 0 for open orders and 1 for paid ones. That is also
            // the order of the columns, since "Open" sorts before "Paid".
            carriers[TextIn(order, "SHIPVIA")][paid] += order.FieldGet("AMOUNT").AsDouble();
            totals[paid] += order.FieldGet("AMOUNT").AsDouble();
        });
        const auto line = [](const QString& name, const std::array<double, 2>& sums) {
            return QStringList{name, Money(sums[0]), Money(sums[1]), Money(sums[0] + sums[1])}.join(u' ');
        };
        QStringList lines;
        for (const auto& [carrier, sums] : carriers)
            lines.append(line(carrier, sums));
        return lines << line("Sum", totals);
    }

    /// The pages, which the report must also give once it has been saved and read again.
    QList<QStringList> Printed()
    {
        // The pages are held as plain text from here on, so the second print may overwrite the
        // same PDF file.
        const QList<QStringList> pages = PagesOf(*report);
        TsReport saved(nullptr, frame.files.Write("saved.rpt", Saved(*report)), report->cDefaultDataPath);
        EXPECT_EQ(PagesOf(saved), pages);
        return pages;
    }

    // Every call writes to the same path, so a later print replaces the file of an earlier one.
    // The prompt for a file name is switched off because no driver waits to answer it.
    Pdf PdfOf(TsReport& printed) const
    {
        const QString file = frame.files.Path("printed.pdf");
        printed.oPrinter->PromptForFile = false;
        printed.Print({.printFile = file});
        return Pdf(file);
    }

    // Pages count from 1 in the PDF. With TESSALY_IMAGES set in the environment, each page is also
    // saved as a picture named after the running test.
    QList<QStringList> PagesOf(TsReport& printed) const
    {
        const Pdf pdf = PdfOf(printed);
        QList<QStringList> pages;
        for (int page = 1, count = pdf.PageCount(); page <= count; ++page) {
            pages.append(pdf.Lines(page));
            if (qEnvironmentVariableIsSet("TESSALY_IMAGES"))
                SaveImage(pdf.Render(page), QString("%1 page %2").arg(CurrentTestName()).arg(page));
        }
        return pages;
    }

    static QStringList Joined(const QList<QStringList>& pages)
    {
        QStringList lines;
        for (const QStringList& page : pages)
            lines += page;
        return lines;
    }

    ScratchSettings settings;
};

// Checks grouping, running sums, a related table and extra sections in one report. The order of
// the steps matters: the sums name groups as their reset points, so the groups must exist first.
TEST_F(WholeReports, TwoLevelsOfSubtotalsOverRelatedTablesWithTitleAndSummary)
{
    const auto picking = PickTable("ORDERS");
    ASSERT_TRUE(report->NewRpt());
    RelateToPrimary("CUSTOMER");
    // Groups break where their value changes from one record to the next, so the records are
    // sorted by region and company before they are grouped by them. The order number fixes the
    // sequence within a company.
    AddFields(Command::Order, {"Customer.Region", "Customer.Company", "Orders.Orderno"});
    AddFields(Command::Group, {"Customer.Region", "Customer.Company"});
    AddSums({{"PerCompany", "Customer.Company"}, {"PerRegion", "Customer.Region"}, {"Overall", "Report"}},
            "Orders.Amount");

    for (const auto& [band, expression] :
         {std::pair{GroupHeaderType(0), "'Region ' + Customer.Region"},
          {BandType::Body, "Str(Orders.Orderno, 5) + Str(Orders.Amount, 12, 2)"},
          {GroupFooterType(1), "Customer.Company + Str(PerCompany, 16, 2)"},
          {GroupFooterType(0), "Customer.Region + Str(PerRegion, 16, 2)"}}) {
        SetHeight(band, "0.25");
        DrawField(band, expression);
    }
    // Comes after the sums have chosen "Customer.Region" as a reset point. The subtotals expected
    // below thus also show that a renamed group still resets its sum.
    RenameOuterGroup("Area");
    // `DrawField` draws in the current section, so each section's text is drawn right after the
    // section is added.
    Add(1, "Summary");
    DrawField(BandType::Body, "'All' + Str(Overall, 16, 2)");
    Add(1, "Title Page");
    DrawField(BandType::Body, "'Sales by region'");

    std::map<QString, std::pair<QString, QString>> customers;
    ForEachRecord("CUSTOMER.DBF", [&](WorkArea& customer) {
        customers[TextIn(customer, "CUSTNO")] = {TextIn(customer, "REGION"), TextIn(customer, "COMPANY")};
    });
    // The nested maps repeat the report's sort order: region, then company, then order number. The
    // number is kept as an int because as text "10" would come before "9".
    std::map<QString, std::map<QString, std::map<int, double>>> regions;
    ForEachRecord("ORDERS.DBF", [&](WorkArea& order) {
        const auto& [region, company] = customers.at(TextIn(order, "CUSTNO"));
        regions[region][company][order.FieldGet("ORDERNO").AsInt()] = order.FieldGet("AMOUNT").AsDouble();
    });
    QStringList expected{"Sales by region"};
    double overall = 0;
    for (const auto& [region, companies] : regions) {
        expected.append("Region " + region);
        // A subtotal is the growth of the grand total since the group began. If `overall` is
        // 100.00 here and 130.00 after the last company, the region's line shows 30.00.
        const double beforeRegion = overall;
        for (const auto& [company, orders] : companies) {
            const double beforeCompany = overall;
            for (const auto& [number, amount] : orders) {
                expected.append(QString::number(number) + u' ' + Money(amount));
                overall += amount;
            }
            expected.append(company + u' ' + Money(overall - beforeCompany));
        }
        expected.append(region + u' ' + Money(overall - beforeRegion));
    }
    expected.append("All " + Money(overall));

    const QList<QStringList> pages = Printed();
    // The title section must fill a page by itself, which the comparison of the joined lines could
    // not show.
    EXPECT_THAT(pages.front(), SizeIs(1));
    EXPECT_THAT(Joined(pages), ElementsAreArray(expected));
}

// Defines a cross-tab, changes its function from "Sum" to "Count" in the same dialog, and takes
// the change back.
TEST_F(WholeReports, ACrossTabThatIsThenRedefined)
{
    const auto picking = PickTable("ORDERS");
    const auto defining = CrossOrdersByCarrierAndPayment();
    ASSERT_TRUE(report->NewCrossTabRpt());
    const QStringList lines = Joined(Printed());
    // The first line holds the column headings, which `CrossedOrders` leaves out. It is checked
    // here and skipped below.
    EXPECT_THAT(lines.front().toStdString(), testing::HasSubstr("Open Paid"));
    EXPECT_THAT(lines.mid(1), ElementsAreArray(CrossedOrders()));

    report->SetRptUpdated(true);
    const QByteArray summed = Saved(*report);
    const auto counting = Drive<tsCrossTabDlg>([](DialogWindow& dialog) {
        Choose(dialog, "SummaryFunction", "Count");
        Click(dialog, "OkBtn");
    });
    ChooseOnTab(1, "Cross-Tab Definition...");
    EXPECT_THAT(Joined(Printed()).back().toStdString(), testing::ContainsRegex("^Count .* 120"));

    // All that the dialog changed must come back with a single Undo, down to the bytes of the
    // saved report.
    RunCommand(Window(), Command::Undo);
    EXPECT_EQ(Saved(*report), summed) << "one step";
}

// Nothing is drawn in the first section, so the printed lines are those of the cross-tab alone,
// and `mid(1)` drops its headings. The cross-tab's driver must be ready before `Add`, which opens
// that dialog on the way.
TEST_F(WholeReports, ACrossTabThatAnotherSectionTriggers)
{
    const auto picking = PickTable("CUSTOMER");
    ASSERT_TRUE(report->NewRpt());
    const auto defining = CrossOrdersByCarrierAndPayment();
    Add(1, "Cross-Tab", "ORDERS", "Empty(Customer.Custno)");
    ASSERT_THAT(Section(2).aGroups, SizeIs(1));
    EXPECT_EQ(Section(2).aGroups[0].cName, "Cross-Tab");
    EXPECT_THAT(Joined(Printed()).mid(1), ElementsAreArray(CrossedOrders()));
}

TEST_F(WholeReports, LabelsThreeAcross)
{
    const auto choosingFormat = Drive<tsLabelListDlg>([](DialogWindow& dialog) {
        EXPECT_EQ(dialog.List("LabelListBox").CurrentText(), "Letter, 3 across, 10 down: 2 5/8 x 1 in");
        DoubleClick(dialog, "LabelListBox", 0);
    });
    const auto picking = PickTable("CUSTOMER");
    ASSERT_TRUE(report->NewLabelRpt());
    DrawField(BandType::Body, "Customer.Custno + ' ' + Customer.Postcode");
    const auto across = Drive<tsColSetupDlg>([](DialogWindow& dialog) {
        Click(dialog, "Left2RightBtn");
        Click(dialog, "OkBtn");
    });
    ChooseOnTab(1, "Columns and Labels...");

    QStringList labels;
    ForEachRecord("CUSTOMER.DBF", [&](WorkArea& customer) {
        labels.append(TextIn(customer, "CUSTNO") + u' ' + TextIn(customer, "POSTCODE"));
    });
    QStringList rows;
    // Three labels side by side come out as one line of text. `mid` gives fewer at the end of the
    // list, so seven labels make rows of 3, 3 and 1.
    for (qsizetype first = 0; first < labels.size(); first += 3)
        rows.append(labels.mid(first, 3).join(u' '));
    // The format has ten labels down, so the first ten rows make the first page. With the rest as
    // a single page, this holds for 11 to 20 rows.
    EXPECT_EQ(Printed(), (QList{rows.mid(0, 10), rows.mid(10)}));
}

TEST_F(WholeReports, EachShippedLabelFormatFillsItsSheet)
{
    std::vector<LabelFormat> formats;
    ASSERT_TRUE(LoadLabelList(formats));
    // The last entry of the list takes no part in this test.
    formats.pop_back();
    for (const auto& [name, dims] : formats) {
        // Each format gets a fresh report, which needs its own printer and paper, as the
        // constructor sets up just the first one. The paper follows from the start of the format's
        // name.
        TsReport& sheet = frame.AddReport();
        sheet.oPrinter->SetPrinterByName(BuiltInPrinter().name);
        sheet.oPrinter->SetPaperSize(name.startsWith("A4") ? PaperA4 : PaperLetter);
        const auto choosingFormat = Drive<tsLabelListDlg>([&name = name](DialogWindow& dialog) {
            Choose(dialog, "LabelListBox", name);
            Click(dialog, "OkBtn");
        });
        const auto picking = PickTable("ORDERS");
        ASSERT_TRUE(sheet.NewLabelRpt());
        AddText(Band(*sheet.Section(), BandType::Body), "x", {0, 0, 20, 20});

        // Reads the number of rows from the name. For "Letter, 3 across, 10 down: 2 5/8 x 1 in",
        // the part from the third comma field on is " 10 down: 2 5/8 x 1 in". Its blank at the
        // front makes field 0 empty, so field 1 is "10".
        const int down = name.section(u',', 2).section(u' ', 1, 1).toInt();
        const QStringList firstPage = PdfOf(sheet).Lines(1);
        // A full sheet of that format is ten lines of "x x x". A label that slipped to the next
        // page or column would change the count or the line.
        EXPECT_EQ(firstPage, QStringList(down, QStringList(dims.columns, "x").join(u' '))) << name;
    }
}

} // namespace
} // namespace tessaly::test
