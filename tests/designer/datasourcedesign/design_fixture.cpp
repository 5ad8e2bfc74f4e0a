/*
 * Prepares the tables, the report and the scripted user that the design tests share. The
 * constructor writes the DBF files and lists them in `sources`; StartOn then creates the report,
 * and has to come before the other helpers because they dereference it. AddChild works through
 * Run, so tables are added by the same popup entry that a user would choose. PrintedAfterReload
 * takes the finished report through saving, loading and printing to a PDF file.
 */
#include "designer/datasourcedesign/design_fixture.h"

#include "designer/datasourcedesign/rdd_relationship_dlg.h"
#include "engine/printing/ptr_device.h"
#include "harness/dbf_writer.h"
#include "harness/pdf.h"
#include "harness/report_builder.h"
#include "ui/prompts/dialog_prompts.h"

namespace tessaly::test {

std::optional<QString> DesignPrompts::BuildExpression(QWidget* owner, const ExpressionRequest& request)
{
    // Noted before the base class answers, so that a test can ask afterwards whether the text was
    // to be validated.
    builderValidated = request.validate;
    return RecordingPrompts::BuildExpression(owner, request);
}

bool DesignPrompts::AskForLogin(QWidget* owner, tsSQLQuery& query)
{
    return DialogPrompts().AskForLogin(owner, query);
}

DesignTest::DesignTest()
{
    const QString clients = MakeTable(scratch.Path("clients.dbf"), "DBFCDX", Structure("NO N 3, NAME C 10"),
                                      {{1, "Cole"}, {2, "Abel"}, {3, "Bach"}});
    const QString orders =
        MakeTable(scratch.Path("orders.dbf"), "DBFCDX", Structure("ID N 3, NO N 3, SUM N 3"),
                  {{10, 3, 5}, {11, 1, 7}, {12, 3, 9}});
    // The base name it shares with orders.dbf makes this the production index.
    MakeIndex(scratch.Path("orders.cdx"), "DBFCDX", orders, {{"BYID", "ID", {}}, {"BYNO", "NO", {}}});
    const QString order = MakeTable(scratch.Path("order.dbf"), "DBFNTX", Structure("CODE C 1"), {{"x"}});
    // Tests refer to these rows by position, such as sources[1] for the orders, so further rows
    // belong at the end.
    sources = {{clients, "Clients", "DBFCDX"}, {orders, "Orders", "DBFCDX"}, {order, "Order", "DBFNTX"}};
}

bool DesignTest::StartOn(const QString& caption)
{
    report = std::make_unique<TsReport>(frame, sources);
    const auto user = Picks(caption);
    const bool started = report->NewRpt();
    // Creating the report may mark it as changed; without this, RptUpdated() would not tell what
    // the test itself did.
    report->SetRptUpdatedQuietly(false);
    return started;
}

bool DesignTest::Run(DesignObject object, TextId option)
{
    for (const MenuOption& entry : GetMenuOptions(object)) {
        if (entry.caption == tsLangString(option))
            return entry.command(*report->Window());
    }
    // Throwing keeps an absent entry apart from a command that answered false.
    throw Error("The popup has no entry " + tsLangString(option));
}

tsRDDTable& DesignTest::AddChild(tsRDDTable& parent, const QString& caption)
{
    const auto user = Picks(caption);
    // Tables without a field in common are asked about; the proposal will do here.
    auto relating = Drive<tsRDDRelationshipDlg>([](tsRDDRelationshipDlg& dialog) { Click(dialog, "OKBtn"); });
    // Clients and Orders share the field NO, so for them the dialog does not come, and the driver
    // must accept that.
    relating.MayNotCome();
    if (!Run(&parent, Text::AddTableOption))
        throw Error("Not added: " + caption + prompts.Shown().join('\n'));
    return *parent.aChildTables.back();
}

void DesignTest::ShowInBody(const QStringList& expressions)
{
    tsBand& body = FixedBand(Section(), BandType::Body, 20);
    int left = 0;
    for (const QString& expression : expressions) {
        AddField(body, expression, {left, 0, 140, 20});
        left += 150;
    }
    report->ValidateExpressions();
}

QStringList DesignTest::PrintedAfterReload()
{
    ReportDocument copy;
    copy.cDefaultDataPath = scratch.Path();
    Load(copy, Saved(*report));
    copy.oPrinter->SetPrint2File(true);
    copy.oPrinter->PromptForFile = false;
    copy.Print({.printFile = scratch.Path("out.pdf")});
    // Messages from earlier steps count too, so a test that expects some clears them before it
    // calls this.
    EXPECT_EQ(prompts.Shown().join('\n'), "");
    return Pdf(scratch.Path("out.pdf")).Lines(1);
}

} // namespace tessaly::test
