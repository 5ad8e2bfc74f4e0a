/*
 * Checks how the group dialog builds, orders, renames and removes the groups of a section, and how
 * its definition dialog refuses bad names and expressions. The fixture relates customers to orders
 * and puts one group, Region, in the section before the dialog reads it. Tests then work the
 * controls and compare the result through Groups, which also holds the list box against the
 * dialog's own groups.
 */
#include "designer/sectiondialogs/group_dlg.h"

#include "designer/sectiondialogs/define_group_dlg.h"
#include "engine/datasources/data_source.h"
#include "engine/support/texts/structure.h"
#include "harness/controls.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"

#include <QListWidget>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Truly;

// The dialog member is built before the constructor's body runs, when the section has neither the
// relation nor the group. SetSection therefore comes after both, and after the connection to the
// tables.
class GroupDialog : public testing::Test {
protected:
    GroupDialog()
    {
        RelateTable(*section.DataSource()->oPrimary, "CUSTOMER.DBF", "CUSTOMER.CUSTNO", "ORDERS.CUSTNO");
        AddGroup(section, "Region", "CUSTOMER.REGION");
        EXPECT_TRUE(report.Connect2Source());
        dialog.SetSection(section);
        Open(dialog);
    }

    /// Each as "former name > name = expression". The list box must agree.
    QStringList Groups() const
    {
        // A new group has an empty former name, so its line starts with " > ". A renamed one keeps
        // the name it had in the section, which links the two.
        QStringList groups;
        QStringList names;
        for (const tsGroup& group : dialog.Group()) {
            groups.append(group.cOldName + " > " + group.cName + " = " + group.cExp);
            names.append(group.cName);
            EXPECT_TRUE(group.bBlk);
        }
        EXPECT_EQ(dialog.List("GroupListBox").Texts(), names);
        return groups;
    }

    ReportDocument report;
    tsSection& section = AddSection(report, "ORDERS.DBF");
    tsGroupDlg dialog{nullptr, &section};
};

TEST_F(GroupDialog, AddsOrdersAndRemovesCopiesOfTheGroups)
{
    const QStringList fields = dialog.List("FieldListBox").Texts();
    // The expected line for a group made from a field: made(0, "1") has the first field as its
    // expression and the same name with 1 added, as a second group from that field needs a name of
    // its own.
    const auto made = [&](int field, const char* number = "") {
        return " > " + fields[field] + number + " = " + fields[field];
    };
    Click(dialog, "AddBtn");
    Click(dialog, "AddBtn");
    DoubleClick(dialog, "FieldListBox", 0);
    // Before the drag the rows are Region, first field, second field, first field again. Moving
    // row 0 to 2 puts Region third.
    DragRow(dialog.Get<QListWidget>("GroupListBox"), 0, 2);
    EXPECT_THAT(Groups(), ElementsAre(made(0), made(1), "Region > Region = CUSTOMER.REGION", made(0, "1")));
    EXPECT_FALSE(dialog.Get("AddBtn").isEnabled());
    EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
    SaveImage(dialog, "groups");

    for (int left = 4; left > 0; --left)
        Click(dialog, "RemoveBtn");
    EXPECT_THAT(Groups(), IsEmpty());
    EXPECT_FALSE(dialog.Get("RemoveBtn").isEnabled() || dialog.Get("EditBtn").isEnabled());

    Choose(dialog, "Tables", "CUSTOMER");
    EXPECT_THAT(dialog.List("FieldListBox").Texts(),
                Each(Truly([](const QString& name) { return name.startsWith("CUSTOMER."); })));
    // The removals above were made in the dialog alone, so reading the section again brings Region
    // back.
    dialog.SetSection(section);
    EXPECT_THAT(Groups(), ElementsAre("Region > Region = CUSTOMER.REGION"));
}

TEST_F(GroupDialog, ADefinitionNeedsAFreeNameAndAnExpressionThatCompiles)
{
    const auto defining = Drive<tsDefineGroupDlg>([](DialogWindow& shown) {
        // The rows follow the order of the checks, name before expression. " REGION" is refused
        // beside Region, so blanks around a name and its case do not count.
        for (const auto& [name, expression, complaint, focus] :
             {std::tuple{"  ", "", Text::GroupNameMissing, "NameEdit"},
              {" REGION", "1", Text::GroupNameTaken, "NameEdit"},
              {"Year", " ", Text::GroupExpressionMissing, "ExpEdit"},
              {"Year", "Year(", Text::GroupExpressionInvalid, "ExpEdit"}}) {
            Type(shown, "NameEdit", name);
            Type(shown, "ExpEdit", expression);
            // Emptied in each round, so that the list holds the one complaint of this click.
            Prompted().messages.clear();
            Click(shown, "OkBtn");
            EXPECT_THAT(Prompted().Shown(), ElementsAre(tsLangString(complaint)));
            EXPECT_EQ(shown.focusWidget(), &shown.Get(focus));
        }
        // The name is still Year from the last row. The line break presses Return, which now
        // accepts, and the blank in front is cut off.
        Type(shown, "ExpEdit", " Year(Orders.Ordered)\n");
    });
    Click(dialog, "DefineBtn");

    // Changing just the case of the group's own name is allowed: a group does not clash with
    // itself.
    const auto editing =
        Drive<tsDefineGroupDlg>([](DialogWindow& shown) { Type(shown, "NameEdit", "REGION\n"); });
    Choose(dialog, "GroupListBox", 0);
    Click(dialog, "EditBtn");
    EXPECT_THAT(Groups(), ElementsAre("Region > REGION = CUSTOMER.REGION", " > Year = Year(Orders.Ordered)"));
}

} // namespace
} // namespace tessaly::test
