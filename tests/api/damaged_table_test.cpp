#include "api/tessaly.h"

#include "engine/datasources/data_source.h"
#include "harness/dbf_writer.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"

#include <QFile>
#include <gmock/gmock.h>

#include <utility>

namespace tessaly::test {
namespace {

/// A list of 300 notes, whose files fail only once their fields are read.
struct DamagedTable : testing::Test {
    QString ListFile(const QString& shown, const QString& filter = {})
    {
        MakeTable(table, "DBFCDX", Structure("TITLE C 200, NOTE M"),
                  std::vector<Row>(300, {"title", "note"}));
        ReportDocument list;
        tsSection& section = AddSection(list, table);
        section.DataSource()->oPrimary->cDriver = "DBFCDX";
        section.DataSource()->cFilterExp = filter;
        AddVariable(section, "Hook", ".T.", ".T.");
        AddField(Band(section, BandType::Body), shown);
        return scratch.Write("list.rpt", Saved(list));
    }

    void ExpectRunToFailNaming(TsReport& report, const char* file)
    {
        report.PrinterDevice().PromptForFile = false;
        report.Print({.printFile = scratch.Path("out.pdf")});
        EXPECT_FALSE(QFile::exists(scratch.Path("out.pdf")));
        EXPECT_THAT(std::exchange(Prompted().errors, {}).join('|').toStdString(), testing::HasSubstr(file));
    }

    ScratchDirectory scratch;
    const QString table = scratch.Path("notes.dbf");
};

TEST_F(DamagedTable, MemosThatAreCutOffAreNeitherPrintedBlankNorFilteredOut)
{
    for (const auto& [shown, filter] : {std::pair{"notes.note", ""}, {"notes.title", "'n' $ notes.note"}}) {
        const QString file = ListFile(shown, filter);
        QFile::resize(scratch.Path("notes.fpt"), 2048);
        TsReport report(nullptr, file);
        ExpectRunToFailNaming(report, "notes.fpt");
    }
}

TEST_F(DamagedTable, OneThatShrinksDuringTheRunEndsIt)
{
    TsReport report(nullptr, ListFile("notes.title"));
    const Block cutShort = [this] { return Value(QFile::resize(table, 10'000)); };
    report.SetVarUpdateExpression("Hook", Value(cutShort));
    ExpectRunToFailNaming(report, "notes.dbf");
}

} // namespace
} // namespace tessaly::test
