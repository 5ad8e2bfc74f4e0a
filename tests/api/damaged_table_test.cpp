/*
 * Damages a DBF table or its memo file in various ways, runs a report over it, and checks that the
 * run leaves no PDF and that the message names the file at fault. The fixture writes the table and
 * the report; a test then spoils the files, before the run or from a block that the run itself
 * calls.
 */
#include "api/tessaly.h"

#include "engine/datasources/data_source.h"
#include "harness/dbf_writer.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace tessaly::test {
namespace {

/// A list of 300 notes, whose files fail only once their fields are read.
struct DamagedTable : testing::Test {
    QString ListFile(const QString& shown, const QString& filter = {})
    {
        // Writes the table anew on each call, so a loop that spoils it starts its next pass with
        // sound files.
        MakeTable(table, "DBFCDX", Structure("TITLE C 200, NOTE M"),
                  std::vector<Row>(300, {"title", "note"}));
        ReportDocument list;
        tsSection& section = AddSection(list, table);
        section.DataSource()->oPrimary->cDriver = "DBFCDX";
        section.DataSource()->cFilterExp = filter;
        // A variable that prints nothing; a test can put a block in place of its update expression
        // and so act in the middle of a run.
        AddVariable(section, "Hook", ".T.", ".T.");
        AddField(Band(section, BandType::Body), shown);
        return scratch.Write("list.rpt", Saved(list));
    }

    void ExpectRunToFailNaming(TsReport& report, const char* file)
    {
        report.PrinterDevice().PromptForFile = false;
        report.Print({.printFile = scratch.Path("out.pdf")});
        EXPECT_FALSE(QFile::exists(scratch.Path("out.pdf")));
        // Empties the record too, so that the next pass of a loop sees its own errors alone.
        const QStringList errors = std::exchange(Prompted().errors, {});
        // The cause comes first, and nothing blames the report for it.
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_THAT(errors.front().toStdString(), testing::HasSubstr(file));
        EXPECT_THAT(errors.join('|').toStdString(), testing::Not(testing::HasSubstr("is not valid")));
    }

    ScratchDirectory scratch;
    const QString table = scratch.Path("notes.dbf");
};

// Even packed tightly, 300 notes of 4 characters with 8-byte block headers need 3600 bytes, so a
// file of 2048 has lost some. The filter is true for every whole note; if a lost one were read as
// blank, its row would drop out without a word.
TEST_F(DamagedTable, MemosThatAreCutOffAreNeitherPrintedBlankNorFilteredOut)
{
    for (const auto& [shown, filter] : {std::pair{"notes.note", ""}, {"notes.title", "'n' $ notes.note"}}) {
        const QString file = ListFile(shown, filter);
        QFile::resize(scratch.Path("notes.fpt"), 2048);
        TsReport report(nullptr, file);
        ExpectRunToFailNaming(report, "notes.fpt");
    }
}

TEST_F(DamagedTable, AMemoPointerThatIsNoBlockEndsTheRunNamingItsFileFirst)
{
    // A pointer is ten characters of text. 4294967296 is 2 to the 32nd and would become 0 if cut
    // to 32 bits, while 99999999 fits but lies far past the end. Those that are numbers of a block
    // blame the memo file; -1 and abc can be no block, so the table is named.
    for (const auto& [pointer, file] : {std::pair{"9999999999", "notes.fpt"},
                                        {"4294967296", "notes.fpt"},
                                        {"  99999999", "notes.fpt"},
                                        {"        -1", "notes.dbf"},
                                        {"abc       ", "notes.dbf"}}) {
        const QString report = ListFile("notes.note");
        QFile dbf(table);
        ASSERT_TRUE(dbf.open(QIODevice::ReadWrite));
        // Bytes 8 and 9 of a DBF header hold its length, which is also the offset of the first
        // record.
        const QByteArray header = dbf.read(10);
        // The note of the first record follows its deletion mark and its title.
        dbf.seek(qFromLittleEndian<std::uint16_t>(header.data() + 8) + 1 + 200);
        dbf.write(pointer);
        dbf.close();

        TsReport run(nullptr, report);
        ExpectRunToFailNaming(run, file);
    }
}

TEST_F(DamagedTable, OneThatShrinksDuringTheRunEndsIt)
{
    TsReport report(nullptr, ListFile("notes.title"));
    // A record takes 1 + 200 + 10 = 211 bytes, so 10,000 bytes hold at most 47 of the 300. The
    // table is whole when the run opens it, and the loss shows on a later read.
    const Block cutShort = [this] { return Value(QFile::resize(table, 10'000)); };
    report.SetVarUpdateExpression("Hook", Value(cutShort));
    ExpectRunToFailNaming(report, "notes.dbf");
}

TEST_F(DamagedTable, WhatStandsInPlaceOfATableIsSaid)
{
    const QString report = ListFile("notes.title");
    const auto folder = [&] { return QDir().mkdir(table); };
    const auto loop = [&] {
        // Two links that point at each other, so following either never reaches a file.
        return QFile::link(table + ".other", table) && QFile::link(table, table + ".other");
    };
    const auto device = [&] { return QFile::link("/dev/zero", table); };
    for (const auto& [make, said] : {std::pair<std::function<bool()>, const char*>{folder, "is a folder"},
                                     {loop, "is a link that leads round in a circle"},
                                     {device, "is a device"}}) {
        // Takes away the table or the link of the pass before; on a link it removes the link, not
        // what it points to.
        QFile::remove(table);
        ASSERT_TRUE(make()) << said;
        TsReport run(nullptr, report);
        run.PrinterDevice().PromptForFile = false;
        run.Print({.printFile = scratch.Path("out.pdf")});
        EXPECT_FALSE(QFile::exists(scratch.Path("out.pdf")));
        EXPECT_THAT(Prompted().Shown().join('|').toStdString(),
                    testing::HasSubstr("notes.dbf\" " + std::string(said)));
        Prompted().errors.clear();
        Prompted().messages.clear();
        QDir().rmdir(table);
        QFile::remove(table + ".other");
    }
}

} // namespace
} // namespace tessaly::test
