// Footers and triggers step back a row, which each kind of data source does in its own way.

#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/model/layout_fixture.h"
#include "harness/dbf_writer.h"
#include "harness/sql_databases.h"

namespace tessaly::test {
namespace {

using enum BandType;

enum class Source { Plain, Filtered, Sorted, Bounded, Related, Query, SortedQuery };

/// Every source delivers the keys "a" to "g".
struct SourceLayout : LayoutTest, testing::WithParamInterface<Source> {
    // Where a dash lies between a and b, or the records run g, c, f, the row before the current
    // one is not the record before it, so a step back has to go by the source's own rules.
    tsSection& Rows()
    {
        switch (GetParam()) {
        case Source::Filtered: return Filtered(Section("--a-bc--d-ef-g--"));
        case Source::Sorted: return Sorted(Filtered(Section("g-cfa-dbe-")));
        case Source::Bounded: return Bounded(Section("xabcdefg-h"));
        case Source::Related: return Related();
        case Source::Query: return Queried("abcdefg");
        case Source::SortedQuery: return Sorted(Filtered(Queried("g-cfa-dbe-")));
        default: return Section("abcdefg");
        }
    }

    static tsSection& Filtered(tsSection& section)
    {
        section.DataSource()->lOptimizeFilter = false;
        // A dash (45) sorts below 'a' (97), so the filter drops the dashes.
        section.SetFilterExpression("ROWS.KEY >= 'a'");
        return section;
    }

    static tsSection& Sorted(tsSection& section)
    {
        section.DataSource()->lOptimizeSort = false;
        section.SetSortOrder("ROWS.KEY", false);
        return section;
    }

    static tsSection& Bounded(tsSection& section)
    {
        // Of "xabcdefg-h", starting at record 2 leaves out x, and the condition stops at the dash
        // in record 9, before h.
        section.SetStartRecord(2);
        section.SetWhileExpression("ROWS.KEY != '-'");
        return section;
    }

    tsSection& Related()
    {
        tsSection& section = Plain(AddSection(report, Table("wxyz", "HEADS")));
        // The heads w, y and z find a to c, d to f, and g, while x finds none. The rows of one
        // head do not lie together in this table.
        MakeTable(scratch.Path("ROWS.DBF"), "DBFNTX", Structure("HEAD C 1, KEY C 1"),
                  {{"z", "g"}, {"w", "a"}, {"y", "d"}, {"w", "b"}, {"y", "e"}, {"w", "c"}, {"y", "f"}});
        RelateTable(*section.DataSource()->oPrimary, "ROWS.DBF", "ROWS.HEAD", "HEADS.KEY");
        return Filtered(section);
    }

    tsSection& Queried(const QString& keys)
    {
        // The database is a member because the section reads from it while printing, after this
        // method has returned.
        database.emplace().Execute({"CREATE TABLE \"ROWS\" (\"KEY\" VARCHAR(1))"});
        for (const QChar key : keys)
            database->Execute({QString("INSERT INTO \"ROWS\" VALUES ('%1')").arg(key)});

        // The one-row table made here is replaced by the query below, whose table is also called
        // ROWS so that the same expressions find their columns.
        tsSection& section = Section("a");
        auto query = std::make_unique<tsSQLQuery>(section.DataSource(), database->DataSource());
        query->cSQLColDelim = "\"";
        query->cSQLFrom = "\"ROWS\"";
        query->oPrimary = std::make_unique<tsSQLTable>(query.get());
        query->oPrimary->cTable = query->oPrimary->cAbsName = "ROWS";
        section.DataSource()->SetPrimary(std::move(query));
        return section;
    }

    std::optional<SqliteDatabase> database;
};

TEST_P(SourceLayout, FootersChildrenAndFramesSeeTheRowThatHasJustBeenPassed)
{
    tsSection& section = Rows();
    AddGroup(section, "Outer", "ROWS.KEY > 'c'", 0);
    // The halves cut to whole numbers are 49 for a and b, 50 for c and d, 51 for e and f, and 52
    // for g. The outer group parts c from d as well.
    AddGroup(section, "Inner", "Int((Asc(ROWS.KEY) + 1) / 2)", 0);
    AddVariable(section, "Seen", "''", "Seen + ROWS.KEY", "Outer");
    Show(section, GroupHeaderType(0), "'<' + ROWS.KEY").lPrintEveryPage = true;
    Show(section, Body, "ROWS.KEY");
    Show(section, GroupFooterType(1), "ROWS.KEY + ')'");
    // A group's end shows only at the next row, yet its footer must print the group just left:
    // Seen is abc, without d, and GroupMembers(1) counts the inner groups, 2 for ab and c, then 3
    // for d, ef and g.
    tsBand& footer = Show(section, GroupFooterType(0), "Seen + Str(GroupMembers(1), 1) + '>'");

    tsSection& framed = Plain(AddEmbeddedSection(footer, Table("gca", "FRAMED"), {100, 0, 100, 20}));
    // The outer footers stand on c and g, so the frame finds those two, and the a in its table
    // never shows.
    framed.SetFilterExpression("FRAMED.KEY == ROWS.KEY");
    Show(framed, Body, "'[' + FRAMED.KEY + ']'");
    tsSection& child = Plain(AddTriggeredSection(section, Table("gbbe", "CHILD"), "ROWS.KEY"));
    child.SetFilterExpression("CHILD.KEY == ROWS.KEY");
    Show(child, Body, "Upper(CHILD.KEY)");

    // The last page holds the footers of the groups of the last row, below the header that repeats.
    const QString expected =
        "<a a b B B | <b b) c c) abc2> [c] | <d d d) e E | <f f f) g G | <g g) defg3> [g]";
    EXPECT_EQ(Printed(), expected);
    report.lSupport1ofN = true;
    EXPECT_EQ(Printed(), expected);
}

INSTANTIATE_TEST_SUITE_P(EachKind, SourceLayout,
                         testing::Values(Source::Plain, Source::Filtered, Source::Sorted, Source::Bounded,
                                         Source::Related, Source::Query, Source::SortedQuery));

} // namespace
} // namespace tessaly::test
