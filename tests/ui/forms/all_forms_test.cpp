/*
 * Builds a window from each registered form table and checks its layout, its title and how its
 * buttons react to Enter. A last test feeds LayoutFaults a deliberately faulty form, to show that
 * the checker behind the first test does find each kind of fault.
 */
#include "harness/dialogs.h"
#include "ui/forms/form_registry.h"

#include <QPushButton>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::IsEmpty;

// To look at the forms, run this with TESSALY_IMAGES set to a directory.
TEST(AllForms, HaveWholeCaptionsAndNoOverlaps)
{
    // With an empty registry the loop would check nothing and still pass.
    ASSERT_THAT(RegisteredForms(), testing::Not(IsEmpty()));
    for (const FormTable* table : RegisteredForms()) {
        DialogWindow dialog(*table, nullptr);
        dialog.show();
        SaveImage(dialog, table->name);
        EXPECT_THAT(LayoutFaults(dialog), IsEmpty()) << table->name;
        EXPECT_EQ(dialog.windowTitle().isEmpty(), !table->caption) << table->name;
    }
}

TEST(AllForms, MarkTheButtonsThatOpenADialog)
{
    // Whose captions end in an ellipsis, as every such button's does in English.
    for (const FormTable* table : RegisteredForms()) {
        const DialogWindow dialog(*table, nullptr);
        for (const forms::Control& row : table->controls) {
            if (row.kind != forms::Button || !dialog.HasControl(row.name))
                continue;
            const auto& button = dialog.Get<QPushButton>(row.name);
            const bool marked = row.options.Has(forms::OpensDialog);
            // Works one way only: a caption with an ellipsis needs the mark, but a marked button
            // may have any caption.
            EXPECT_TRUE(marked || !button.text().endsWith("...")) << table->name << ' ' << row.name;
            // In Qt, Enter presses a focused button that is autoDefault. Marked buttons must not
            // be, so that Enter goes to the form's default button.
            EXPECT_EQ(button.autoDefault(), !marked) << table->name << ' ' << row.name;
        }
    }
}

using namespace forms;

// Faults are expected in the order of these rows. Over covers x 30 to 44 of Bare, and Out ends at
// 90 + 20 = 110 in a form 100 wide. Spare lies where Over does but is hidden, so it must not be
// reported.
constexpr Control faultyControls[] = {
    {"Narrow", Label, {4, 4, 30, 9}, Text::SuppressErrors},
    {"Low", Label, {40, 4, 50, 17}, Text::NotAReportFile},
    {"Box", CheckBox, {4, 24, 26, 11}, Text::Cancel},
    {"Unworded", Label, {40, 24, 40, 9}, TextId(9999)},
    {"Bare", Button, {4, 40, 40, 13}},
    {"Over", Edit, {30, 44, 40, 13}},
    {"Spare", Edit, {30, 44, 40, 13}, Hidden},
    {"Out", Picture, {90, 40, 20, 20}, Image("error")},
    {"Blank", Picture, {74, 40, 10, 10}, Image("nothing")},
};
constexpr FormTable faultyForm{"Faulty", {100, 70}, Text::Test, faultyControls};

TEST(AllForms, AreCheckedForEachKindOfFault)
{
    using testing::StartsWith;
    std::vector<std::string> faults;
    for (const QString& fault : LayoutFaults(DialogWindow(faultyForm, nullptr)))
        faults.push_back(fault.toStdString());
    EXPECT_THAT(faults, testing::ElementsAre(StartsWith("Narrow is clipped"), StartsWith("Low is clipped"),
                                             StartsWith("Box is clipped"), "Unworded has no caption",
                                             "Bare has no caption", "Over overlaps Bare",
                                             "Out sticks out of the form", "Blank has no picture"));
}

} // namespace
} // namespace tessaly::test
