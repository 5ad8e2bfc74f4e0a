// Groups and triggered sections while a report prints.

#include "engine/model/layout_fixture.h"

namespace tessaly::test {
namespace {

using enum BandType;

// Gives each group a variable that counts printed rows, to be compared in the footer with
// GroupMembers. For an innermost group the members are its rows; for an outer one they are the
// groups directly inside it.
struct GroupLayout : LayoutTest {
    /// The header reads "<" and the key; the footer the last row's key, the members, the printed rows and
    /// ">".
    void Group(tsSection& section, const QString& key, int height = 1)
    {
        const int level = static_cast<int>(section.aGroups.size());
        const QString name = QString("Group%1").arg(level);
        const QString count = QString("Count%1").arg(level);
        AddGroup(section, name, key);
        AddVariable(section, count, "0", count + " + 1", name);
        Show(section, GroupHeaderType(level), "'<' + ROWS.KEY", height);
        // GroupMembers counts levels from 1, the bands from 0. "b23>" reads: last key b, 2
        // members, 3 printed rows. Both numbers are one digit wide, so groups must stay below ten.
        Show(section, GroupFooterType(level),
             QString("ROWS.KEY + Str(GroupMembers(%1), 1) + Str(%2, 1) + '>'").arg(level + 1).arg(count),
             height);
    }
};

// Rows 3 and 4 share the key b, so only the outer condition, which turns true at row 4, can end
// the inner group there.
TEST_F(GroupLayout, AnOuterBreakEndsTheInnerGroupToo)
{
    tsSection& section = Section("aabbb");
    Group(section, "ROWS.NO > 3");
    Group(section, "ROWS.KEY");
    Show(section, Body, rowNo, 1);
    EXPECT_EQ(Printed(), "<a <a 1 2 a22> <b 3 b11> b23> <b <b 4 5 b22> b12>");
}

// The header and four rows of 20 pixels fill the 100 of the page. The footer goes to the next page
// and must still read a and 4, not the values of row 5.
TEST_F(GroupLayout, AFooterThatWaitsForTheNextPageStillShowsItsLastRow)
{
    tsSection& section = Section("aaaabb");
    Group(section, "ROWS.KEY", 20);
    Show(section, Body, rowNo);
    EXPECT_EQ(Printed(), "<a 1 2 3 4 | a44> <b 5 6 b22>");
}

TEST_F(GroupLayout, ARepeatedHeaderIsPrintedOnceOnEachPage)
{
    tsSection& section = Section("aaaaaaabb");
    Group(section, "ROWS.KEY", 20);
    Band(section, GroupHeaderType(0)).lPrintEveryPage = true;
    Show(section, Body, rowNo);
    EXPECT_EQ(Printed(), "<a 1 2 3 4 | <a 5 6 7 a77> | <b 8 9 b22>");
}

// After a22> 20 pixels are left, while the header and its row need 40. With a body of 10 pixels
// they need 30 and have 40; the footer is not part of that sum and goes on alone.
TEST_F(GroupLayout, AHeaderAtTheFootOfAPageGoesWithItsFirstRow)
{
    tsSection& section = Section("aab");
    Group(section, "ROWS.KEY", 20);
    Show(section, Body, rowNo);
    EXPECT_EQ(Printed(), "<a 1 2 a22> | <b 3 b11>");
    // Where the row fits too, the header stays.
    FixedBand(section, Body, 10);
    EXPECT_EQ(Printed(), "<a 1 2 a22> <b 3 | b11>");
}

TEST_F(GroupLayout, AHeaderDoesNotEjectAtTheTopOfAPage)
{
    tsSection& section = Section("aab");
    Group(section, "ROWS.KEY", 20);
    Band(section, GroupHeaderType(0)).lPrintEveryPage = true;
    // The page header, 0 pixels high, and the repeated group header both ask for an eject, yet row
    // 1 stands at 20, right below <a.
    Band(section, GroupHeaderType(0)).lForceEject = true;
    Band(section, PageHeader).cEjectWhen = ".T.";
    Show(section, Body, rowNo);
    EXPECT_EQ(Placed(), "<a@0,0 1@0,20 2@0,40 a22>@0,60 | <b@0,0 3@0,20 b11>@0,40");
}

// Without the reset the count would run on from the two rows of a, and the last footer would read
// b35>.
TEST_F(GroupLayout, AFooterThatIsLeftOutStillResetsItsGroup)
{
    tsSection& section = Section("aabbb");
    Group(section, "ROWS.KEY");
    Band(section, GroupFooterType(0)).cPrintWhen = "ROWS.KEY != 'a'";
    Show(section, Body, rowNo, 1);
    EXPECT_EQ(Printed(), "<a 1 2 <b 3 4 5 b33>");
}

TEST_F(GroupLayout, AGroupWithoutPrintedRowsLeavesNoTraceInTheNext)
{
    tsSection& section = Section("--aa--bb--");
    // Yields 0, 0, 1, 1 and so on up to 4, so the rows with '-' form outer groups of their own,
    // which print neither header nor footer.
    Group(section, "Int((ROWS.NO - 1) / 2)");
    Group(section, "ROWS.KEY");
    Show(section, Body, rowNo, 1).cPrintWhen = "ROWS.KEY != '-'";
    EXPECT_EQ(Printed(), "<a <a 3 4 a22> a12> <b <b 7 8 b22> b12>");
}

TEST_F(GroupLayout, ChildrenPrintAfterEachRunOfRowsAndBeforeItsFooter)
{
    tsSection& section = Section("aab");
    Group(section, "ROWS.KEY");
    Show(section, Body, rowNo, 1);
    // The child's text includes the parent's row number: x2 shows that the parent still stands on
    // the last row of the run when the child prints. After row 2 both triggers fire, in the order
    // in which the sections were added.
    Show(Plain(AddTriggeredSection(section, Table("xy", "ONE"), "ROWS.KEY")), Body, "ONE.KEY + " + rowNo, 1);
    Show(Plain(AddTriggeredSection(section, Table("z", "TWO"), "ROWS.NO")), Body, "TWO.KEY + " + rowNo, 1);
    EXPECT_EQ(Printed(), "<a 1 z1 2 x2 y2 z2 a22> <b 3 x3 y3 z3 b11>");
}

TEST_F(GroupLayout, ATriggerThatDoesNotChangeAtTheEndDoesNotFire)
{
    tsSection& section = Section("ab");
    Show(section, Body, rowNo);
    // The condition turns from true to false after row 1 and fires there. It does not change again
    // after row 2, unlike a trigger on the key itself, which also fires after the last row.
    Show(Plain(AddTriggeredSection(section, Table("x", "ONE"), "ROWS.KEY == 'a'")), Body, "ONE.KEY");
    EXPECT_EQ(Printed(), "1 x 2");
}

TEST_F(GroupLayout, AParentsHeaderRepeatsOverItsChildsPages)
{
    tsSection& section = Section("a");
    Group(section, "ROWS.KEY", 20);
    Band(section, GroupHeaderType(0)).lPrintEveryPage = true;
    Show(section, Body, rowNo);
    // The header, row 1 and v, w, x fill the first page, so the break falls among the child's
    // rows.
    Show(Plain(AddTriggeredSection(section, Table("vwxyz", "ONE"), "ROWS.NO")), Body, "ONE.KEY");
    EXPECT_EQ(Printed(), "<a 1 v w x | <a y z a11>");
}

} // namespace
} // namespace tessaly::test
